/*
 * Reads the engine's live state for the enemies' behaviours and keeps none of its own, so an
 * answer holds for the moment of the call.
 */
#include "scripts/enemies/enemy_common.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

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
  // An attribute that holds no list answers like an empty one: the id is not found.
  if (!list.isList()) return false;
  const ValueVector& items = list.list();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->isNumber() && it->number() == id) return true;
  return false;
}

void pushOnList(const Script& self, const std::string& listName, double id) {
  const Value list = self.getGameAttribute(listName);
  if (list.isList()) {
    // The fetched value shares its list with the game attribute, so the push needs no write back.
    // Duplicates are not filtered out; a caller that wants an id once asks listHolds first.
    list.list().push_back(id);
    return;
  }
  self.trace("\"" + listName + "\" holds " + toText(list) + ", not a list; " + numberToText(id) + " is not remembered");
}

void raiseCount(const Script& self, const std::string& name) {
  self.setGameAttribute(name, game::countAttribute(self, name) + 1);
}

ActorRef findHero(const Script& self) {
  ActorRef hero;
  const List members = self.getGroupMembers(self.getActorGroup(game::kHeroGroup));
  if (!members) return hero;
  // The loop runs on after a match, so a later living member wins; with none the returned
  // reference is empty.
  for (const Value& m : *members)
    if (m.isActor() && m.actor().alive()) hero = m.actor();
  return hero;
}

}  // namespace dx::enemies
