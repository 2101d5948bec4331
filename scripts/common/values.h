// Reading actor values and game attributes the ways the game's scripts read them. The game
// tests truth in more than one way, and each way keeps its own helper, so two readers of
// one name agree only where the game means them to.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::game {

// An actor value counts as true when it is the boolean true or the text "true".
bool actorFlag(const ActorRef& actor, const std::string& name);
// A game attribute counts as true when it is the boolean true or the text "true".
bool gameFlag(const Script& self, const std::string& name);

// A switch in the game attributes ("IsPaused", "IsMobile") is on when it is set and neither
// false nor 0, so even the text "false" switches it on. The developers' mode is no such
// switch but a flag: "Debug" is on when it is true, and only the hero's start at the last
// checkpoint reads it as a switch.
bool isSwitchedOn(const Value& v);
// The game attribute of that name, read as such a switch.
bool gameSwitch(const Script& self, const std::string& name);

// The touch build, read the three ways the game's scripts read "IsMobile":
// present and true (boolean true or the text "true").
bool isMobileTrue(const Script& self);
// present and a number other than 0 (or true, or a text that parses to one).
bool isMobileNonZero(const Script& self);
// present and neither false nor 0.
bool isMobileSwitchedOn(const Script& self);

// A count held in a game attribute (rounds, grenades, flares, lives), as a number. A saved
// value that is no usable number (text, infinite, NaN) would poison every later sum and
// test, so it is logged and read as 0.
double countAttribute(const Script& self, const std::string& name);

// Empties a progress list ("EnemyList", "PickupList") in place; a saved value that is no
// list is left alone, with a trace line.
void emptyList(Script& self, const std::string& name);
// An attribute of another scene behaviour, read as a flag: the boolean true or the text
// "true"; a missing behaviour or attribute reads false. The menu pages read their tab bar's
// flags this way.
bool sceneFlag(const Script& self, const std::string& behaviour, const std::string& attribute);
// The pad has come into use, as "Gamepad Sensor" tells the pages that ask it after a pad press.
bool gamepadSensed(const Script& self);

// The i-th argument of an event or block, null when the caller gave fewer.
Value argument(const Args& args, size_t i);

}  // namespace dx::game
