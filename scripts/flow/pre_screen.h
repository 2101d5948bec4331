// The short screens in front of the hub, the title menu and the tutorial: they leave at the
// first key press, real or simulated, and simulate "SPACE" themselves after a while.
#pragma once

#include <functional>

#include "platform/script/script.h"

namespace dx::game::flow {

inline constexpr const char* kSpace = "SPACE";
inline constexpr double kPreScreenFade = 0.1;

// A simulated tap of "SPACE": down and straight up again. A press left down would stay down
// into the next scenes, and the next pre-screen's own press of a key already down would
// come to nothing, so the second visit to one of these screens in a session would never lead on.
void tapSpace(Script& self);

// On every key press while the script is enabled: first, then stop every sound and switch.
void leaveOnAnyKey(Script& self, int sceneId, std::function<void()> first = {});

}  // namespace dx::game::flow
