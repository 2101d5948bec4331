// Small helpers shared by the hero's movement behaviours: the animation requests they make
// of "Animation Manager", the truth test of the hero's actor values, and argument access.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::hero {

inline constexpr const char* kAnimationManager = "Animation Manager";
inline constexpr const char* kWalking = "Walking";

// Looping request under a category; the manager decides whether it shows.
void loopAnimation(ActorScript& self, const std::string& animation, const std::string& category);
// Ends the category, if it is the manager's current one.
void clearAnimationCategory(ActorScript& self, const std::string& category);

// An actor value counts as true when it is the boolean true or the text "true".
bool actorFlag(const ActorRef& actor, const std::string& name);

// The i-th argument of an event or block, null when the caller gave fewer.
Value argument(const Args& args, size_t i);
// The text of a name argument; null gives the empty text (which names no animation).
std::string nameText(const Value& v);

}  // namespace dx::hero
