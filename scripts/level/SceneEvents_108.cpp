/*
 * Winning takes two steps joined by _BossesDead: the countdown's callback lights the flare and
 * sets it, and the gate listener ignores the hero until then.
 */
#include "scripts/level/SceneEvents_108.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr int kBoss = 725, kFlare = 1001, kGate = 6;
constexpr double kFlareX = 510, kFlareY = 4264;
constexpr double kGoalAfterGateMs = 500;
}  // namespace

void SceneEvents_108::init() {
  countDown(kBoss, _Bosses, _BossCounter, nullptr, [this] { lightFlare(); });
  addActorEntersRegionListener(getRegion(kGate), [this](ActorRef a) {
    if (isEnabled()) heroAtGate(a);
  });
}

void SceneEvents_108::lightFlare() {
  createRecycledActor(getActorType(kFlare), kFlareX, kFlareY, FRONT);
  // The new actor is fetched as the last one created, so no other creation may come in between.
  ActorRef flare = getLastCreatedActor();
  _Flare = flare;
  propertyChanged(_Flare.field(), flare);
  setAndNotify(_BossesDead, true);
}

void SceneEvents_108::heroAtGate(const ActorRef& actor) {
  // An early visit is not remembered; the hero must enter again once the bosses are gone.
  if (!actor || actor->getGroup() != getActorGroup(game::kHeroGroup) || !_BossesDead) return;
  if (_Flare.get()) _Flare->disableActorDrawing();
  if (_Bosses <= 0) runLater(kGoalAfterGateMs, [this] { sayGoal(); });
}

}  // namespace dx
