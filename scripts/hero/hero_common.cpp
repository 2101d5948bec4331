/*
 * Passes animation requests on by block name to the animation manager behavior, with the animation
 * before the category in the arguments, and turns a null name into empty text.
 */
#include "scripts/hero/hero_common.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx::hero {

void loopAnimation(ActorScript& self, const std::string& animation, const std::string& category) {
  self.say(game::bh::kAnimationManager, "_customBlock_LoopAnim", {Value(animation), Value(category)});
}

void clearAnimationCategory(ActorScript& self, const std::string& category) {
  self.say(game::bh::kAnimationManager, "_customBlock_ClearAnimCat", {Value(category)});
}

std::string nameText(const Value& v) { return v.isNull() ? std::string() : toText(v); }

}  // namespace dx::hero
