// Helpers shared by the enemies' behaviours: type tests, the mission lists kept in the game
// attributes ("EnemyList", "PickupList"), the kill count and finding the hero.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::enemies {

// The actor's type is the actor type of that id.
bool isType(const ActorRef& actor, int typeId);
bool isAnyType(const ActorRef& actor, std::initializer_list<int> typeIds);

// The list in the game attribute holds an entry of equal number value (scanned from its end).
bool listHolds(const Script& self, const std::string& listName, double id);
// Pushes the id on the list in place. A saved value that is no list is logged and left alone:
// the id is then not remembered, and nothing else is lost.
void pushOnList(const Script& self, const std::string& listName, double id);

// Adds 1 to the count in the game attribute.
void raiseCount(const Script& self, const std::string& name);

// The last member of the hero's group that is neither dead nor recycled.
ActorRef findHero(const Script& self);

}  // namespace dx::enemies
