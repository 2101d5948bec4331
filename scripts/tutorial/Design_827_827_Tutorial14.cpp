#include "scripts/tutorial/Design_827_827_Tutorial14.h"

#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

void Design_827_827_Tutorial14::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) { drawLine(g, _Text1, _Y1); });
  whenTrue(_14, [this] { armTimer(_Timer); });
  whenTrue(_Timer, [this] {
    if (!_14) return;
    setAndNotify(_Text1, _TextAlt.get());
    // One check is enough; a second would only repeat the end.
    if (checking_) return;
    checking_ = true;
    runPeriodically(1000, [this] { endCheck(); });
  });
  watchEndRegion();
}

// As every region step, and one thing more: a hero who reached the region while the prompts
// were held (an empty magazine) makes the step current on coming back to it.
void Design_827_827_Tutorial14::watchEndRegion() {
  if (!_RegionTrigger.get()) {
    trace("Error in " + behaviourName() + ": Cannot add listener function to null region.");
    return;
  }
  addActorEntersRegionListener(_RegionTrigger, [this](ActorRef a) {
    if (!isEnabled() || !game::isTypeOrGroup(a, game::kHeroGroup)) return;
    if (tutorial::indexIs(*this, 14) && !_14 && _ShowText)
      setAndNotify(_14, true);
    else
      raiseTo(14);
  });
}

void Design_827_827_Tutorial14::endCheck() {
  const double left =
      asNumber(getGameAttribute(game::ga::kEnemyCount)) - asNumber(getGameAttribute(game::ga::kEnemyKill));
  if (!(left == 0)) return;
  // The touch walker's joystick does not belong on the result screen.
  if (_Mobile) removeJoystick(game::kHeroJoystick);
  // Hidden while the counters still say no enemy is left: a reset kill count would bring it back.
  shoutToScene(tutorial::kTextBox);
  setGameAttribute(game::ga::kSceneScore, 100);
  setGameAttribute(game::ga::kTutorialIndex, 0);
  setGameAttribute(game::ga::kCheckpoint, 1);
  setGameAttribute(game::ga::kWeaponArmed, 1);
  setGameAttribute(game::ga::kEnemyKill, 0);
  game::emptyList(*this, game::ga::kEnemyList);
  game::emptyList(*this, game::ga::kPickupList);
  runLater(200, [this] { tutorial::leaveForResult(*this); });
}

}  // namespace dx
