// Helpers shared by the enemies' behaviours: type tests, the mission lists kept in the game
// attributes ("EnemyList", "PickupList"), counts, the sound switch and switching named
// behaviours on an actor.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::enemies {

inline constexpr const char* kPlaySfx = "PlaySFX";
inline constexpr int kHeroGroup = 0;

// The actor's type is the actor type of that id.
bool isType(const ActorRef& actor, int typeId);
bool isAnyType(const ActorRef& actor, std::initializer_list<int> typeIds);

// The list in the game attribute holds an entry of equal number value (scanned from its end).
bool listHolds(const Script& self, const std::string& listName, double id);
// Pushes the id on the list in place. A saved value that is no list is logged and left alone:
// the id is then not remembered, and nothing else is lost.
void pushOnList(const Script& self, const std::string& listName, double id);

// A count held in a game attribute, as a number; no usable number reads as 0 with a trace.
double countAttribute(const Script& self, const std::string& name);
// Adds 1 to the count.
void raiseCount(const Script& self, const std::string& name);

// Plays the sound when it is set and the scene's sound switch "PlaySFX" is on.
void playEffect(Script& self, const Sound* sound);

// The last member of the hero's group that is neither dead nor recycled.
ActorRef findHero(const Script& self);

}  // namespace dx::enemies
