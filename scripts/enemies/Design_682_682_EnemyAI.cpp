#include "scripts/enemies/Design_682_682_EnemyAI.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/keys.h"
#include "scripts/common/presence_shout.h"

namespace dx {

namespace {

// The four walk animations, in the order the patrol step tests them: the way each one walks.
struct Walk {
  const char* animation;
  double direction;  // times the walking speed
  bool facingRight;
};
constexpr Walk kWalks[] = {{"Left", -1, false}, {"Right", 1, true}, {"Left_2", -1, false}, {"Right_2", 1, true}};

// Each set's walks to the left and to the right.
struct WalkSet {
  const char* left;
  const char* right;
};
constexpr WalkSet kSets[] = {{"Left", "Right"}, {"Left_2", "Right_2"}};

}  // namespace

Design_682_682_EnemyAI::Design_682_682_EnemyAI(Engine& engine) : ActorScript(engine) {
  event("_customEvent_Attack", [this](const Args&) { actor->setXVelocity(0); });
}

void Design_682_682_EnemyAI::init() {
  actor->setAnimation(kSets[0].left);
  actor->setActorValue(game::av::kFacingRight, false);
  if (_TwoWalks) {
    _Random = randomInt(1, 2);
    actor->setAnimation(kSets[_Random == 2 ? 1 : 0].left);
  }
  runPeriodically(
      200, [this] { patrolStep(); }, actor);
  addCollisionListener(actor, [this](Collision& c) {
    if (isEnabled() && !_TwoWalks) turn(c, 1);
  });
  addCollisionListener(actor, [this](Collision& c) {
    if (isEnabled() && _TwoWalks) turn(c, _Random == 2 ? 2 : 1);
  });
  addPresenceShout(*this);
}

// Another behaviour's animation (an attack, a death) leaves the walker's speed as it is.
void Design_682_682_EnemyAI::patrolStep() {
  if (!isEnabled()) return;
  for (const Walk& w : kWalks) {
    if (actor->getAnimation() != w.animation) continue;
    actor->setXVelocity(w.direction * _WalkSpeed);
    actor->setActorValue(game::av::kFacingRight, w.facingRight);
    return;
  }
}

// A bump on the right sends it left, one on the left sends it right; the left test comes
// second, so a bump on both sides ends facing right.
void Design_682_682_EnemyAI::turn(const Collision& c, int walkSet) {
  const WalkSet& set = kSets[walkSet - 1];
  if (c.thisFromRight) {
    actor->setActorValue(game::av::kFacingRight, false);
    actor->setAnimation(set.left);
  }
  if (c.thisFromLeft) {
    actor->setActorValue(game::av::kFacingRight, true);
    actor->setAnimation(set.right);
  }
}

}  // namespace dx
