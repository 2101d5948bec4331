// How the Ops hub's tab bar and its tabs talk. The tab owner "OpsMatrix" keeps one flag per
// tab, "t1" to "t6". It shouts the tab event once 200 ms after the hub opens and each time a
// tab is chosen: the chosen flag is set and announced first, and its announcement shouts, so
// the shout goes out before the other flags are cleared. Every tab therefore waits 20 ms after
// the shout before it reads its own flag, stores it and announces it; its own listeners on that
// copy then show its actors or park them. The hub's store tab follows the same contract.
#pragma once

#include <functional>

#include "platform/script/script.h"

namespace dx::game::opstab {

enum Tab { kStatistics = 1, kCharacter, kWeapons, kStore, kLevels, kContinue };
inline constexpr int kTabs = 6;
// The owner's first shout after the hub opens, and each tab's wait after every shout.
inline constexpr double kFirstShoutMs = 200;
inline constexpr double kReadDelayMs = 20;
// A tab that reads the pad flag again after a pad button waits this long.
inline constexpr double kPadCheckMs = 100;

// The display name of a tab's flag on the owner: "t1" … "t6".
const char* flagName(int tab);
// The owner's flag for the tab as the tabs read it: the boolean true or the text "true"; a
// missing owner or flag reads as false.
bool readFlag(const Script& self, int tab);
// A tab's answer to the shout: after the wait, `flag` takes the owner's flag for `tab` and is
// announced (its listeners run even when it did not change); then `then` runs, when given.
void answer(Script& self, Attr<bool>& flag, int tab, std::function<void()> then = {});
// The tabs' pad wake-up: 100 ms after any pad button, `pad` is set true and announced when the
// source reads true. The source is the game attribute "Gamepad" or, for the tabs that ask the
// sensor behaviour itself, its attribute "_Gamepad". Nothing here ever sets `pad` false.
enum class PadSource { GameAttribute, Sensor };
void wakePadLater(Script& self, Attr<bool>& pad, PadSource source);

}  // namespace dx::game::opstab
