// Helpers shared by the hero's gun, health, grenade, pickup and recon behaviours: the sound
// switch, the any-of actor test, and the reading of counts the player owns.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::hero {

inline constexpr const char* kPlaySfx = "PlaySFX";
inline constexpr int kHeroGroup = 0;

// Plays the sound when it is set and the scene's sound switch "PlaySFX" is on.
void playEffect(Script& self, const Sound* sound);

// The actor's type id or its collision group equals id (the game's type-or-group test).
bool isTypeOrGroup(const ActorRef& actor, int id);

// A switch in the game attributes ("Debug", "IsPaused", "IsMobile") is on when it is set
// and neither false nor 0.
bool isSwitchedOn(const Value& v);

// A count held in a game attribute (rounds, grenades, flares), as a number. A saved value
// that is no usable number (text, infinite, NaN) would poison every later sum and test, so
// it is logged and read as 0.
double countAttribute(const Script& self, const std::string& name);

}  // namespace dx::hero
