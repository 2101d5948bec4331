/*
 * Runs step 7 around a barrier, a cage and a hostage. The start removes all three if the index is
 * 6 or more, then listens for the barrier's death, which raises the step, and for the hero
 * touching the cage. That touch only sets _OpenCage; the change of this attribute starts the fade,
 * and a timer ends it.
 */
#include "scripts/tutorial/Design_827_827_Tutorial07.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

namespace {

void recycleIfAlive(Script& self, const ActorRef& a) {
  if (a.alive()) self.recycleActor(a);
}

}  // namespace

Design_827_827_Tutorial07::Design_827_827_Tutorial07(Engine& engine)
    : TwoLineStep(engine, 7, "Hostages are locked in these cages.", "Rescue them and you will be a hero!"),
      cageSound_(getSound(1224)),
      freedSound_(getSound(1240)) {}

void Design_827_827_Tutorial07::init() {
  beginStep();
  clearPassedScenery();
  drawWhenShowing([this](Graphics& g) { drawLines(g); });
  whenKilled(_Barrier, [this] { raiseTo(7); });
  watchCage();
  whenTrue(_OpenCage, [this] { openCage(); });
}

void Design_827_827_Tutorial07::clearPassedScenery() {
  if (tutorial::tutorialIndex(*this) < 6) return;
  recycleIfAlive(*this, _Barrier);
  recycleIfAlive(*this, _Cage);
  recycleIfAlive(*this, _Hostage);
}

void Design_827_827_Tutorial07::watchCage() {
  if (!_Cage.get()) {
    trace("Error in " + behaviourName() + ": Cannot add listener function to null actor.");
    return;
  }
  addCollisionListener(_Cage, [this](Collision& c) {
    // Contact can be reported repeatedly, so an _OpenCage that is already true stops a second
    // opening.
    if (!isEnabled() || !game::isTypeOrGroup(c.otherActor, game::kHeroGroup) || _OpenCage) return;
    setAndNotify(_OpenCage, true);
  });
}

void Design_827_827_Tutorial07::openCage() {
  game::playEffect(*this, cageSound_);
  _Cage->fadeTo(0, 2.0);
  // The 2000 ms match the 2.0 s fade, so the cage is recycled only once invisible; a hostage who
  // died meanwhile gives no sound.
  runLater(2000, [this] {
    if (_Hostage.get().alive()) {
      recycleActor(_Hostage);
      game::playEffect(*this, freedSound_);
    }
    recycleIfAlive(*this, _Cage);
  });
}

}  // namespace dx
