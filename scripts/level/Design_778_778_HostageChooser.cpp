/*
 * Runs once at the start, so a hostage created later keeps its own look.
 */
#include "scripts/level/Design_778_778_HostageChooser.h"

#include "platform/script/actor.h"

namespace dx {

namespace {
constexpr int kHostageType = 1235;
// Looks 1 to 4.
constexpr const char* kLooks[] = {"F1", "F2", "M1", "M2"};
}  // namespace

void Design_778_778_HostageChooser::init() {
  const char* look = nullptr;
  // The match is exact: 3 picks "M1", while 0, 5 or 2.5 picks nothing and leaves the hostages as
  // they are.
  for (int i = 1; i <= 4; ++i)
    if (_Hostage == i) look = kLooks[i - 1];
  if (!look) return;
  List hostages = getActorsOfType(getActorType(kHostageType));
  for (const Value& v : *hostages) {
    ActorRef a = v.isActor() ? v.actor() : ActorRef();
    if (a && a->isAlive()) a->setAnimation(look);
  }
}

}  // namespace dx
