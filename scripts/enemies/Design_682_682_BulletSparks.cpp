/*
 * Contacts arrive through scene listeners on pairs of groups, and contact() stores side, type and
 * position in the attributes before it raises _Hit. The change listener on _Hit runs burst(),
 * which reads them back. While _Hit is true contact() ignores further strikes, until a 200 ms
 * timer lowers it. The trail runs apart from this, on its own timer.
 */
#include "scripts/enemies/Design_682_682_BulletSparks.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/enemies/enemy_common.h"

namespace dx {

namespace {

constexpr int kShotGroup = 20, kSceneryGroup = 1, kArmouredGroup = 4, kBleedingGroup = 27;
constexpr int kSpark = 999, kBlood = 1082, kAnimal = 961;
// The animal is low: its blood starts this much further down.
constexpr double kAnimalBloodDrop = 25;

}  // namespace

void Design_682_682_BulletSparks::init() {
  runPeriodically(
      100, [this] { trail(); }, actor);
  addCollisionListener(actor, [this](Collision&) {
    if (isEnabled()) actor->disableActorDrawing();
  });
  for (int group : {kSceneryGroup, kArmouredGroup, kBleedingGroup})
    for (bool rightSide : {true, false})
      addSceneCollisionListener(kShotGroup + GROUP_OFFSET, group + GROUP_OFFSET,
                                [this, group, rightSide](Collision& c) { contact(c, group, rightSide); });
  onChange(_Hit, [this](const Value& v) { burst(v); });
}

void Design_682_682_BulletSparks::contact(const Collision& c, int group, bool rightSide) {
  if (!isEnabled() || _Hit) return;
  // Each group has a listener per side, and one whose side was not struck drops out. When neither
  // side was struck, only the rightSide one recycles the shot, so it goes back once.
  if (!(rightSide ? c.otherFromRight : c.otherFromLeft)) {
    // A strike from above or below makes no burst, but the shot ends there all the same:
    // it must not fly on unseen and strike again.
    if (rightSide && !c.otherFromLeft && !c.otherFromRight) recycleActor(c.thisActor);
    return;
  }
  for (const ContactPoint& p : c.points) {
    setAndNotify(_goRight, rightSide);
    setAndNotify(_CollisionType, std::string(group == kBleedingGroup ? "blood" : "sparks"));
    setAndNotify(_CollisionX, roundHalfUp(toPixelUnits(p.x)));
    double y = roundHalfUp(toPixelUnits(p.y));
    if (group == kBleedingGroup && enemies::isType(c.otherActor, kAnimal)) y += kAnimalBloodDrop;
    setAndNotify(_CollisionY, y);
    // Raised last, so that burst() finds the side, type and position already stored.
    setAndNotify(_Hit, true);
  }
  recycleActor(c.thisActor);
}

void Design_682_682_BulletSparks::burst(const Value& v) {
  // Lowering _Hit notifies this listener too; the test on v keeps that from making a second burst.
  if (!isEnabled() || !v.boolean()) return;
  const int n = randomInt(2, 4);
  for (int i = 0; i < n; ++i) {
    int type = 0;
    if (_CollisionType.get() == "sparks")
      type = kSpark;
    else if (_CollisionType.get() == "blood")
      type = kBlood;
    if (!type) continue;
    ActorRef p = createRecycledActor(getActorType(type), _CollisionX, _CollisionY, FRONT);
    const double speed = randomInt(3, 16);
    p->setXVelocity(_goRight ? speed : -speed);
    p->setYVelocity(randomInt(3, 16));
    p->setAngle(randomInt(0, 360) * kRadiansPerDegree);
  }
  runLater(
      200, [this] { setAndNotify(_Hit, false); }, actor);
}

void Design_682_682_BulletSparks::trail() {
  if (!isEnabled()) return;
  const double vx = actor->getXVelocity();
  // Speeds from -2 to 2 leave no trail, so below this line a vx not above 2 means flight to the
  // left: at -30 the sparks start at x - 14.
  if (vx >= -2 && vx <= 2) return;
  const double x = actor->getX(true) + (vx > 2 ? 14 : -14), y = actor->getY(true) + 36;
  for (int i = 0; i < 3; ++i) {
    ActorRef p = createRecycledActor(getActorType(kSpark), x, y, FRONT);
    p->setXVelocity(randomInt(3, 16));
    p->setYVelocity(randomInt(3, 16));
    p->setAngle(randomInt(180, 360) * kRadiansPerDegree);
  }
}

}  // namespace dx
