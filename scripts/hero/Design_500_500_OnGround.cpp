/*
 * Collects ground contact in _HitGround from collision callbacks; the update listener copies it to
 * the actor value and clears it. Without a new contact, the next publish therefore reports the
 * actor as off the ground.
 */
#include "scripts/hero/Design_500_500_OnGround.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/keys.h"

namespace dx {

void Design_500_500_OnGround::init() {
  addWhenUpdatedListener({}, [this](double, List) { publish(); });
  addCollisionListener(actor, [this](Collision& c) { onCollision(c); });
}

// Compares groups by their text form; a null or empty list excludes nothing.
bool Design_500_500_OnGround::excluded(const Collision& c) const {
  const List& groups = _ExcludedGroups.get();
  if (!groups || groups->empty()) return false;
  const std::string other = toText(Value(internalGetGroup(c.otherActor, c.otherShape, c)));
  for (const Value& entry : *groups)
    if (toText(entry) == other) return true;
  return false;
}

void Design_500_500_OnGround::onCollision(const Collision& c) {
  if (!isEnabled()) return;
  if (c.thisCollidedWithSensor) return;
  if (_LimitToTiles && !c.thisCollidedWithTile) return;
  if (excluded(c)) return;
  // One qualifying point is enough, whatever the other points say.
  for (const ContactPoint& p : c.points) {
    // A normal y of at least 0.05 either way counts, once scaled to pixels and rounded.
    if (std::abs(roundHalfUp(toPixelUnits(p.normalY))) > 0.1) {
      setAndNotify(_HitGround, true);
      return;
    }
  }
  // Fallback for contacts whose normals all failed the test above.
  if (c.thisFromBottom) setAndNotify(_HitGround, true);
}

void Design_500_500_OnGround::publish() {
  if (!isEnabled()) return;
  actor->setActorValue(game::av::kOnGround, _HitGround.get());
  // Cleared only after publishing, or the contact would be lost.
  setAndNotify(_HitGround, false);
}

}  // namespace dx
