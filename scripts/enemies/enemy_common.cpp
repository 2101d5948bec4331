#include "scripts/enemies/enemy_common.h"

#include <cmath>

#include "platform/script/actor.h"

namespace dx::enemies {

bool isType(const ActorRef& actor, int typeId) {
  if (!actor) return false;
  const ActorType* type = actor->getType();
  return type && type->id == typeId;
}

bool isAnyType(const ActorRef& actor, std::initializer_list<int> typeIds) {
  for (int id : typeIds)
    if (isType(actor, id)) return true;
  return false;
}

bool listHolds(const Script& self, const std::string& listName, double id) {
  const Value list = self.getGameAttribute(listName);
  if (!list.isList()) return false;
  const ValueVector& items = list.list();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->isNumber() && it->number() == id) return true;
  return false;
}

void pushOnList(const Script& self, const std::string& listName, double id) {
  const Value list = self.getGameAttribute(listName);
  if (list.isList()) {
    list.list().push_back(id);
    return;
  }
  self.trace("\"" + listName + "\" holds " + toText(list) + ", not a list; " + numberToText(id) +
             " is not remembered");
}

double countAttribute(const Script& self, const std::string& name) {
  const Value v = self.getGameAttribute(name);
  const double n = asNumber(v);
  if (std::isfinite(n)) return n;
  self.trace("\"" + name + "\" holds " + toText(v) + ", which is no count; reading it as 0");
  return 0;
}

void raiseCount(const Script& self, const std::string& name) {
  self.setGameAttribute(name, countAttribute(self, name) + 1);
}

void playEffect(Script& self, const Sound* sound) {
  if (sound && self.isBehaviorEnabledForScene(kPlaySfx)) self.playSound(sound);
}

ActorRef findHero(const Script& self) {
  ActorRef hero;
  const List members = self.getGroupMembers(self.getActorGroup(kHeroGroup));
  if (!members) return hero;
  for (const Value& m : *members)
    if (m.isActor() && m.actor().alive()) hero = m.actor();
  return hero;
}

}  // namespace dx::enemies
