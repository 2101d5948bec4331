/*
 * Wraps a few tests around the engine's calls so that callers need not repeat them for a null
 * sound, a null actor or a bad count.
 */
#include "scripts/hero/hero_combat_common.h"

#include <cmath>

#include "platform/script/actor.h"

namespace dx::hero {

void playEffect(Script& self, const Sound* sound) {
  if (sound && self.isBehaviorEnabledForScene(kPlaySfx)) self.playSound(sound);
}

bool isTypeOrGroup(const ActorRef& actor, int id) {
  if (!actor) return false;
  const ActorType* type = actor->getType();
  return (type && type->id == id) || actor->getGroup().id == id;
}

bool isSwitchedOn(const Value& v) {
  // Text is neither null, bool nor number, so even "false" held as text counts as on.
  return !v.isNull() && !(v.isBool() && !v.boolean()) && !(v.isNumber() && v.number() == 0);
}

double countAttribute(const Script& self, const std::string& name) {
  const Value v = self.getGameAttribute(name);
  const double n = asNumber(v);
  if (std::isfinite(n)) return n;
  self.trace("\"" + name + "\" holds " + toText(v) + ", which is no count; reading it as 0");
  return 0;
}

}  // namespace dx::hero
