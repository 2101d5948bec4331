// The short screens in front of the hub, the title menu and the tutorial: they leave at the
// first key press, real or simulated, and simulate "SPACE" themselves after a while.
#pragma once

#include <functional>

#include "platform/script/script.h"

namespace dx::game::flow {

inline constexpr const char* kSpace = "SPACE";
inline constexpr double kPreScreenFade = 0.1;

// On every key press while the script is enabled: first, then stop every sound and switch.
void leaveOnAnyKey(Script& self, int sceneId, std::function<void()> first = {});

}  // namespace dx::game::flow
