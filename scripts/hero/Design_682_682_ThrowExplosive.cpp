/*
 * Turns key presses and touch events into thrown grenades and flares. grenadePress() and
 * flarePress() hear the same control, and _UseFlares decides which one acts; touch goes through
 * _GrenadeThrow to touchThrow(). A throw needs a count above zero, creates its actor in
 * throwOne(), then lowers the count and stores it. _Grenades is a copy renewed at init and on
 * pickup, while the flare count is read again before each throw.
 */
#include "scripts/hero/Design_682_682_ThrowExplosive.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

constexpr int kGrenadeType = 1067, kFlareType = 1001;
constexpr int kThrowSound = 1146, kDesktopFlareSound = 1275;
constexpr double kFlareCoolDownMs = 1000;

}  // namespace

Design_682_682_ThrowExplosive::Design_682_682_ThrowExplosive(Engine& engine) : ActorScript(engine) {
  event(game::ev::kUseFlares, [this](const Args&) { setAndNotify(_UseFlares, true); });
  event(game::ev::kGrenade, [this](const Args&) {
    if (_Mobile) setAndNotify(_GrenadeThrow, true);
  });
  event(game::ev::kGrenadePickup, [this](const Args&) {
    // Without this the next throw would store a count based on the old copy. With a copy of 2 and
    // a stored 5, it would write 1 instead of 4.
    setAndNotify(_Grenades, game::countAttribute(*this, game::ga::kGrenades));
    shoutToScene(game::ev::kUpdateGrenades);
  });
}

void Design_682_682_ThrowExplosive::init() {
  setAndNotify(_Mobile, game::isMobileSwitchedOn(*this));
  setAndNotify(_Flares, game::countAttribute(*this, game::ga::kFlares));
  setAndNotify(_Grenades, game::countAttribute(*this, game::ga::kGrenades));
  // True means a flare may be thrown; it is false during the cool-down.
  setAndNotify(_FlareTimer, true);
  addKeyStateListener("Grenades", [this](bool pressed, bool) { grenadePress(pressed); });
  addKeyStateListener("Grenades", [this](bool pressed, bool) { flarePress(pressed); });
  onChange(_GrenadeThrow, [this](const Value& v) { touchThrow(v); });
}

bool Design_682_682_ThrowExplosive::desktopPress(bool pressed) const {
  return isEnabled() && pressed && !_Mobile && !game::gameSwitch(*this, game::ga::kIsPaused);
}

void Design_682_682_ThrowExplosive::grenadePress(bool pressed) {
  if (!desktopPress(pressed) || _UseFlares || !(_Grenades > 0)) return;
  throwOne(Kind::Grenade);
  grenadeSpent();
  shoutToScene(game::ev::kUpdateGrenades);
}

void Design_682_682_ThrowExplosive::flarePress(bool pressed) {
  if (!desktopPress(pressed) || !_UseFlares) return;
  // Flares can be handed out during the mission (the mission's own pickups, the debug key),
  // so the count is taken afresh; a copy from the scene start would overwrite them.
  setAndNotify(_Flares, game::countAttribute(*this, game::ga::kFlares));
  if (!(_Flares > 0) || !_FlareTimer) return;
  // Cleared before the throw and set again 1000 ms later, which limits the key to one flare per
  // second.
  setAndNotify(_FlareTimer, false);
  throwOne(Kind::DesktopFlare);
  flareSpent();
  shoutToScene(game::ev::kUpdateGrenades);
  runLater(
      kFlareCoolDownMs, [this] { setAndNotify(_FlareTimer, true); }, actor);
}

void Design_682_682_ThrowExplosive::touchThrow(const Value& v) {
  if (!isEnabled() || !isTrue(v) || !_Mobile) return;
  // Cleared at once so that the next touch turns it true again; a handler run for this change
  // returns at the isTrue() test.
  setAndNotify(_GrenadeThrow, false);
  if (_UseFlares) {
    setAndNotify(_Flares, game::countAttribute(*this, game::ga::kFlares));
    if (_Flares > 0) {
      throwOne(Kind::TouchFlare);
      flareSpent();
    }
  } else if (_Grenades > 0) {
    throwOne(Kind::Grenade);
    grenadeSpent();
  }
  shoutToScene(game::ev::kUpdateGrenades);
}

void Design_682_682_ThrowExplosive::grenadeSpent() {
  setAndNotify(_Grenades, _Grenades - 1);
  setGameAttribute(game::ga::kGrenades, _Grenades.get());
}

void Design_682_682_ThrowExplosive::flareSpent() {
  setAndNotify(_Flares, _Flares - 1);
  setGameAttribute(game::ga::kFlares, _Flares.get());
}

// The kinds differ in start point and speed. Facing left, a touch flare starts 15 px to the left
// and 40 px up, with x speed -50. A desktop flare starts at the actor's own x, also 40 px up. A
// grenade starts at the actor's own y and gets an upward speed of 20 as well.
void Design_682_682_ThrowExplosive::throwOne(Kind kind) {
  const bool right = isTrue(actor->getActorValue(game::av::kFacingRight));
  game::playEffect(*this, getSound(kind == Kind::DesktopFlare ? kDesktopFlareSound : kThrowSound));
  const double side = right ? 1 : -1;
  const double x = actor->getX(true) + (kind == Kind::DesktopFlare ? 0 : 15 * side);
  const double y = actor->getY(true) - (kind == Kind::Grenade ? 0 : 40);
  createRecycledActor(getActorType(kind == Kind::Grenade ? kGrenadeType : kFlareType), x, y, FRONT);
  // Taken straight after the creation, before another new actor could become the last created one.
  setAndNotify(_Explosive, getLastCreatedActor());
  if (kind == Kind::Grenade) {
    _Explosive->setYVelocity(-20);
    _Explosive->setXVelocity(20 * side);
  } else {
    _Explosive->setXVelocity(50 * side);
  }
}

}  // namespace dx
