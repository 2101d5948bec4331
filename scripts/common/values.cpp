/*
 * Fetches a stored value and reduces it to a flag, a switch or a number. The scripts' different
 * truth tests stay apart, so one attribute can read true through one helper and false through
 * another. Values of the wrong kind are traced where a count or a list is expected.
 */
#include "scripts/common/values.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx::game {

bool actorFlag(const ActorRef& actor, const std::string& name) { return isTrue(actor->getActorValue(name)); }

bool gameFlag(const Script& self, const std::string& name) { return isTrue(self.getGameAttribute(name)); }

bool isSwitchedOn(const Value& v) {
  // Each type is checked before its value is read; -1 and NaN both count as on, since neither
  // equals 0.
  return !v.isNull() && !(v.isBool() && !v.boolean()) && !(v.isNumber() && v.number() == 0);
}

bool gameSwitch(const Script& self, const std::string& name) { return isSwitchedOn(self.getGameAttribute(name)); }

bool isMobileTrue(const Script& self) { return gameFlag(self, ga::kIsMobile); }

bool isMobileNonZero(const Script& self) { return isNonZero(self.getGameAttribute(ga::kIsMobile)); }

bool isMobileSwitchedOn(const Script& self) { return gameSwitch(self, ga::kIsMobile); }

double countAttribute(const Script& self, const std::string& name) {
  const Value v = self.getGameAttribute(name);
  const double n = self.asNumber(v);
  // Only NaN and the infinities are refused; negative and fractional numbers pass unchanged.
  if (std::isfinite(n)) return n;
  self.trace("\"" + name + "\" holds " + toText(v) + ", which is no count; reading it as 0");
  return 0;
}

void emptyList(Script& self, const std::string& name) {
  const Value v = self.getGameAttribute(name);
  // Clearing through this local value empties the stored list, so nothing is written back.
  if (v.isList())
    v.list().clear();
  else
    self.trace("\"" + name + "\" holds " + toText(v) + ", not a list; nothing to empty");
}

bool sceneFlag(const Script& self, const std::string& behaviour, const std::string& attribute) {
  return isTrue(self.getValueForScene(behaviour, attribute));
}

bool gamepadSensed(const Script& self) { return sceneFlag(self, bh::kGamepadSensor, "_Gamepad"); }

Value argument(const Args& args, size_t i) { return i < args.size() ? args[i] : Value(); }

}  // namespace dx::game
