// Small helpers shared by the hero's movement behaviours: the animation requests they make
// of "Animation Manager" and the reading of animation names.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::hero {

// Looping request under a category; the manager decides whether it shows.
void loopAnimation(ActorScript& self, const std::string& animation, const std::string& category);
// Ends the category, if it is the manager's current one.
void clearAnimationCategory(ActorScript& self, const std::string& category);

// The text of a name argument; null gives the empty text (which names no animation).
std::string nameText(const Value& v);

}  // namespace dx::hero
