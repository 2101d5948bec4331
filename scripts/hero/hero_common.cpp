#include "scripts/hero/hero_common.h"

#include "platform/script/actor.h"

namespace dx::hero {

void loopAnimation(ActorScript& self, const std::string& animation, const std::string& category) {
  self.say(kAnimationManager, "_customBlock_LoopAnim", {Value(animation), Value(category)});
}

void clearAnimationCategory(ActorScript& self, const std::string& category) {
  self.say(kAnimationManager, "_customBlock_ClearAnimCat", {Value(category)});
}

bool actorFlag(const ActorRef& actor, const std::string& name) { return isTrue(actor->getActorValue(name)); }

Value argument(const Args& args, size_t i) { return i < args.size() ? args[i] : Value(); }

std::string nameText(const Value& v) { return v.isNull() ? std::string() : toText(v); }

}  // namespace dx::hero
