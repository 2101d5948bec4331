/*
 * Provides the building blocks that a mission's init puts together. Most of them only register
 * listeners and return; the work happens later, when the engine reports a death, a creation, a key
 * press or a changed attribute. Each listener checks isEnabled as it fires, so a disabled script
 * ignores the report, while timers already started run on without that check.
 */
#include "scripts/level/level_script.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr double kArmingMs = 1000;
constexpr double kGoalAfterKillMs = 1000;
constexpr double kAmmunitionEchoMs = 100;
constexpr int kPickupSound = 925;
constexpr double kDebugRounds = 100;
}  // namespace

void forgetMissionList(Script& self, const char* list) {
  Value v = self.getGameAttribute(list);
  if (v.isList()) {
    v.list().clear();
    return;
  }
  self.trace(self.behaviourName() + ": \"" + list + "\" is not a list (" + toText(v) + "); it starts again empty");
  self.setGameAttribute(list, makeList());
}

void LevelScript::countDown(int type, Attr<double>& count, Attr<bool>& armed, const char* label,
                            std::function<void()> outcome) {
  const ActorType* counted = getActorType(type);
  List alive = getActorsOfType(counted);
  for (const Value& v : *alive) {
    ActorRef a = v.isActor() ? v.actor() : ActorRef();
    // Actors already gone will report no further death, so counting them would keep the count from
    // reaching zero.
    if (!a || a->isDead() || a->isRecycled()) continue;
    setAndNotify(count, count + 1);
  }
  // The timer and the kill listener share this flag after countDown has returned, hence the shared
  // pointer.
  auto heard = std::make_shared<bool>(false);
  // The count and armed attributes are captured by reference, so they must be members of the
  // script, not locals.
  runLater(kArmingMs, [this, &count, &armed, label, outcome, heard] {
    setAndNotify(armed, true);
    if (label && game::gameFlag(*this, game::ga::kDebug)) trace(label + numberToText(std::trunc(count)));
    // With no actors of the type and no early death, the count is 0 but nothing was heard, so the
    // outcome does not run.
    if (*heard && count < 1) outcome();
  });
  addWhenTypeGroupKilledListener(counted, [this, &count, &armed, heard](ActorRef) {
    if (!isEnabled()) return;
    // With two alive, both dying before arming leave 0 and the timer ends it; if one dies later,
    // the change listener does.
    if (!armed) *heard = true;
    setAndNotify(count, count - 1);
  });
  addPropertyChangeListener(count.field(), [this, &armed, outcome](const Value& v) {
    if (isEnabled() && v.number() < 1 && armed) outcome();
  });
}

void LevelScript::removeWhenKilled(int watched, std::vector<int> targets) {
  addWhenKilledListener(getActor(watched), [this, targets] {
    if (!isEnabled()) return;
    for (int t : targets) remove(t);
  });
}

void LevelScript::goalAfterKilled(int watched) {
  addWhenKilledListener(getActor(watched), [this] {
    if (isEnabled()) runLater(kGoalAfterKillMs, [this] { sayGoal(); });
  });
}

void LevelScript::removeWhenCreated(int watched, int target) {
  addWhenCreatedListener(getActor(watched), [this, target] {
    if (isEnabled()) remove(target);
  });
}

void LevelScript::clearFlag(const char* flag) { setGameAttribute(flag, false); }

void LevelScript::setLook(int placed, const char* look) {
  if (ActorRef a = getActor(placed)) a->setAnimation(look);
}

void LevelScript::debugAmmunitionKey() {
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (!isEnabled() || !isKeyDown("Screengrab") || !game::gameFlag(*this, game::ga::kDebug)) return;
    setGameAttribute(game::ga::kAmmunition, asNumber(getGameAttribute(game::ga::kAmmunition)) + kDebugRounds);
    runLater(kAmmunitionEchoMs, [this] {
      shoutToScene(game::ev::kUpdateLoad);
      game::playEffect(*this, getSound(kPickupSound));
    });
  });
}

void LevelScript::remove(int placed) { recycleActor(getActor(placed)); }

void LevelScript::sayGoal() { sayToScene(game::bh::kSceneLogic, game::ev::kFoundGoal); }

}  // namespace dx
