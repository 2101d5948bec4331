/*
 * Two checks repeat every 200 ms, one on the actor's screen position and one on the health held in
 * the game attributes. Both can set _HealthDepleted, whose change handler resets the tutorial's
 * stored progress. Neither check acts while a scene transition is running, so a restart under way
 * is not begun again.
 */
#include "scripts/hero/Design_519_519_DieinPit2.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"

namespace dx {

void Design_519_519_DieinPit2::init() {
  runPeriodically(
      200, [this] { pitCheck(); }, actor);
  runPeriodically(
      200, [this] { healthCheck(); }, actor);
  onChange(_HealthDepleted, [this](const Value& v) {
    if (isTrue(v)) tutorialReset();
  });
}

void Design_519_519_DieinPit2::pitCheck() {
  if (!isEnabled()) return;
  if (actor->getScreenY() > getScreenHeight() && !isTransitioning()) {
    reloadCurrentScene(createFadeOut(_FadeTime), createFadeIn(1.0));
    setAndNotify(_HealthDepleted, true);
  }
}

void Design_519_519_DieinPit2::healthCheck() {
  if (!isEnabled()) return;
  const Value health = getGameAttribute(game::ga::kPlayerHealth);
  // A value that is not a number is ignored rather than read as zero health.
  if (!health.isNumber()) return;
  if (health.number() < 0.1 && !isTransitioning()) setAndNotify(_HealthDepleted, true);
}

void Design_519_519_DieinPit2::tutorialReset() {
  // Other scenes keep their stored checkpoint and weapon.
  if (!isEnabled() || getCurrentSceneName() != game::scene::nameOf(game::scene::kTutorial)) return;
  game::emptyList(*this, game::ga::kEnemyList);
  game::emptyList(*this, game::ga::kPickupList);
  setGameAttribute(game::ga::kTutorialIndex, 0);
  setGameAttribute(game::ga::kCheckpoint, 1);
  setGameAttribute(game::ga::kWeaponArmed, 1);
}

}  // namespace dx
