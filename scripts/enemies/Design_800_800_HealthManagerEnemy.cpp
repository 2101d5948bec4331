/*
 * Turns contacts and events into health loss or death, mostly in two stages. A bullet, or a flare
 * on the weak spot, only sets a flag such as _hit or _BeastFlare; the property listeners on that
 * flag work out the damage and set _Kill when the health does not exceed it, and the listeners on
 * _Kill run the death steps for the type. Water and blasts skip the flags and call their death
 * steps directly. init() registers all of these listeners, and one contact may satisfy several of
 * them. Pausing is a separate path that switches the behaviours named in kPauseSwitched.
 */
#include "scripts/enemies/Design_800_800_HealthManagerEnemy.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/enemies/enemy_common.h"

namespace dx {

namespace {

using enemies::isAnyType;
using enemies::isType;

constexpr int kBeast = 1213, kUncounted = 1094, kBullet = 435, kFlare = 1001, kBlast = 979, kWater = 634;
constexpr int kCorpse = 1282;
constexpr int kShieldGroup = 4, kWeakSpotGroup = 27;

// The types whose live actors make up game::ga::kEnemyCount, in counting order. The spider
// (1003), the drone (1008) and the follower (1018) close the list: their kills raise
// "EnemyKill" like any other, so left out of the count they would drive the HUD's enemies
// left below zero and take misses off the career's tally.
constexpr int kCountedTypes[] = {1213, 1092, 725, 514, 516, 533, 539, 961, 963, 967, 537, 1070, 1072, 1003, 1008, 1018};

// A zombie's corpse shows the zombie's look, facing the way it faced.
struct CorpseLook {
  int zombie;
  const char* right;
  const char* left;
};
constexpr CorpseLook kCorpseLooks[] = {{537, "ZF1_R", "ZF1_L"}, {1070, "ZF2_R", "ZF2_L"}, {1072, "ZM1_R", "ZM1_L"}};

// What the pause freezes on an enemy, in switching order.
constexpr const char* kPauseSwitched[] = {"Walking",   "Walking_Mobile", "Jumping",     "Jumping_Mobile",
                                          "Animal_AI", "Beast_AI",       "Boss_AI",     "Drone_AI",
                                          "Enemy AI",  "Zombie AI",      "Spider Jump", "Enemy Fire Projectile"};

constexpr const char* kKillBeast = "_customEvent_KillBeast";

}  // namespace

Design_800_800_HealthManagerEnemy::Design_800_800_HealthManagerEnemy(Engine& engine) : ActorScript(engine) {
  // The elevator crushes an enemy once.
  event(game::ev::kElevatorKill, [this](const Args&) {
    // Nothing in this class sets the flag back to false, so a repeated elevator event does not
    // start a second kill.
    if (!_ElevatorKill) setAndNotify(_ElevatorKill, true);
  });
}

bool Design_800_800_HealthManagerEnemy::ownType(int typeId) const { return isType(actor, typeId); }

// Looks up the group of this enemy's own shape in the contact, not the other actor's, which tells
// which part of it was struck.
Group Design_800_800_HealthManagerEnemy::ownShapeGroup(const Collision& c) const {
  return internalGetGroup(c.thisActor, c.thisShape, c);
}

void Design_800_800_HealthManagerEnemy::init() {
  setAndNotify(_Health, _InitialHealth.get());
  setAndNotify(_EnemyID, static_cast<double>(actor->getID()));
  // Killed earlier in this mission: it stays dead across the reload.
  if (enemies::listHolds(*this, game::ga::kEnemyList, _EnemyID)) recycleActor(actor);
  countEnemies();
  const Value kills = getGameAttribute(game::ga::kEnemyKill);
  // The count is published only while the kill attribute is a number equal to 0; after a kill, or
  // with a value that is not a number, the stored count stays.
  if (kills.isNumber() && kills.number() == 0) setGameAttribute(game::ga::kEnemyCount, _EnemyCounter.get());
  if (ownType(kBeast)) setGameAttribute("EnemyHealth", _InitialHealth.get());
  // Both flags are read once here, so the damage factors keep these values even if the game
  // attributes change later.
  setAndNotify(_HitX, game::gameFlag(*this, game::ga::kHitX));
  setAndNotify(_DiffEasy, game::gameFlag(*this, game::ga::kDifficultyEasy));

  // Wraps a rule so that it runs only while this behaviour is enabled, for the given type of other
  // actor, and when the predicate holds. The predicate is evaluated at each contact, so one that
  // reads _Health or _BeastBullet sees the current value, while the type flags captured below are
  // fixed at the start.
  auto onContact = [this](int otherType, auto applies,
                          void (Design_800_800_HealthManagerEnemy::*rule)(const Collision&)) {
    addCollisionListener(actor, [this, otherType, applies, rule](Collision& c) {
      if (isEnabled() && isType(c.otherActor, otherType) && applies(c)) (this->*rule)(c);
    });
  };
  auto always = [](const Collision&) { return true; };
  auto onChange = [this](const char* field, void (Design_800_800_HealthManagerEnemy::*handler)(const Value&)) {
    addPropertyChangeListener(field, [this, handler](const Value& v) {
      if (isEnabled()) (this->*handler)(v);
    });
  };
  const bool beast = ownType(kBeast);
  // These types are exempt from blastKill(). Of them, 1094 has a blast rule of its own, and the
  // others die by a blast only once their health is low enough for blastAfterDamage().
  const bool tough = isAnyType(actor, {1092, kUncounted, kBeast, 725});
  const bool uncounted = ownType(kUncounted);
  // Every bullet hurts, the beast's armour included; what the struck part adds comes after.
  onContact(kBullet, always, &Design_800_800_HealthManagerEnemy::bulletHit);
  onContact(kWater, always, &Design_800_800_HealthManagerEnemy::drowning);
  onContact(
      kBlast, [tough](const Collision&) { return !tough; }, &Design_800_800_HealthManagerEnemy::blastKill);
  onContact(
      kBlast, [uncounted](const Collision&) { return uncounted; },
      &Design_800_800_HealthManagerEnemy::uncountedBlastKill);
  // With the default damage of 1, a health of 4 meets this condition and a health of 5 does not.
  onContact(
      kBlast, [this](const Collision&) { return _Health <= 4 * _DamageGiven; },
      &Design_800_800_HealthManagerEnemy::blastAfterDamage);
  // Both handlers hear each change of _hit and split the work by type: one returns for kUncounted,
  // the other for everything else. The two on _Kill divide the zombies from the rest in the same
  // way.
  onChange("_hit", &Design_800_800_HealthManagerEnemy::resolveHit);
  onChange("_hit", &Design_800_800_HealthManagerEnemy::resolveUncountedHit);
  onChange("_Kill", &Design_800_800_HealthManagerEnemy::standardKill);
  onChange("_Kill", &Design_800_800_HealthManagerEnemy::zombieKill);
  onChange("_ElevatorKill", &Design_800_800_HealthManagerEnemy::elevatorKill);
  // Builds a test for one part of the beast. For other types it is false before any group is
  // looked up, so the shield and weak spot rules cannot apply to them.
  auto onPart = [this, beast](int group) {
    return [this, beast, group](const Collision& c) { return beast && ownShapeGroup(c).id == group; };
  };
  addCollisionListener(actor, [this, onPart](Collision& c) {
    if (isEnabled() && isType(c.otherActor, kBullet) && onPart(kShieldGroup)(c)) shieldHit(c, kBullet);
  });
  addCollisionListener(actor, [this, onPart](Collision& c) {
    if (isEnabled() && isType(c.otherActor, kFlare) && onPart(kShieldGroup)(c)) shieldHit(c, kFlare);
  });
  // The flag doubles as a cooldown: while _BeastBullet is still set, another bullet on the weak
  // spot gets no extra damage, only its ordinary hit.
  onContact(
      kBullet, [this, onPart](const Collision& c) { return onPart(kWeakSpotGroup)(c) && !_BeastBullet; },
      &Design_800_800_HealthManagerEnemy::weakSpotBullet);
  onContact(
      kFlare, [this, onPart](const Collision& c) { return onPart(kWeakSpotGroup)(c) && !_BeastFlare; },
      &Design_800_800_HealthManagerEnemy::weakSpotFlare);
  onChange("_BeastBullet", &Design_800_800_HealthManagerEnemy::weakSpotBulletDamage);
  onChange("_BeastFlare", &Design_800_800_HealthManagerEnemy::weakSpotFlareDamage);

  // Developer keys, only while "Debug" is on.
  addKeyStateListener("0", [this](bool pressed, bool) {
    if (isEnabled() && pressed && game::gameFlag(*this, game::ga::kDebug) && !ownType(kUncounted)) debugKill();
  });
  // Sets the same flag as a flare on the weak spot, so the damage and the cooldown are those of a
  // real flare.
  addKeyStateListener("5", [this, beast](bool pressed, bool) {
    if (isEnabled() && pressed && game::gameFlag(*this, game::ga::kDebug) && beast && !_BeastFlare)
      setAndNotify(_BeastFlare, true);
  });
  // The pause toggles on "P" and the pad's start buttons; the flag is read once it has.
  addKeyStateListener("P", [this](bool pressed, bool) {
    if (isEnabled() && pressed && !game::isMobileTrue(*this))
      runLater(
          100, [this] { pauseReRead(); }, actor);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && game::isPadStart(button))
      runLater(
          100, [this] { pauseReRead(); }, actor);
  });
  // Two listeners share the flag, one for each direction; switchForPause() returns at once in the
  // one whose direction does not match the new value.
  addPropertyChangeListener("_IsPaused", [this](const Value& v) {
    if (isEnabled()) switchForPause(v, true);
  });
  addPropertyChangeListener("_IsPaused", [this](const Value& v) {
    if (isEnabled()) switchForPause(v, false);
  });
}

// Every enemy counts every live counted enemy at its own start; the last count stands.
void Design_800_800_HealthManagerEnemy::countEnemies() {
  // The total is added to this enemy's own _EnemyCounter, which is not reset here, so this must
  // run once, starting from 0. Types that are not found or have no list are skipped.
  for (int typeId : kCountedTypes) {
    const ActorType* type = getActorType(typeId);
    if (!type) continue;
    const List live = getActorsOfType(type);
    if (!live) continue;
    for (const Value& a : *live)
      if (a.isActor() && a.actor().alive()) setAndNotify(_EnemyCounter, _EnemyCounter + 1);
  }
}

// --- Contact rules ------------------------------------------------------------------------

void Design_800_800_HealthManagerEnemy::bulletHit(const Collision&) {
  setAndNotify(_EnemyType, actor.get());
  // Only marks the hit; resolveHit() or resolveUncountedHit() takes the health and then clears the
  // flag.
  setAndNotify(_hit, true);
}

void Design_800_800_HealthManagerEnemy::drowning(const Collision&) { countedDeath(); }

void Design_800_800_HealthManagerEnemy::blastKill(const Collision&) { countedDeath(); }

// Takes the steps of countedDeath() without raising the kill count, in keeping with 1094 being
// absent from kCountedTypes. The enemy still goes on the list, which init() checks to keep it
// dead.
void Design_800_800_HealthManagerEnemy::uncountedBlastKill(const Collision&) {
  shout(game::ev::kHealthDepleted);
  enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
  shoutToScene(game::ev::kUpdateEnemies);
  recycleActor(actor);
}

// A tough enemy worn down far enough: the blast hurts it, then finishes it.
void Design_800_800_HealthManagerEnemy::blastAfterDamage(const Collision&) {
  shout(game::ev::kDamaged);
  recycleActor(actor->getLastCollidedActor());
  // The death below follows whatever health is left: with health 4 and damage 1, this leaves 2, or
  // 0 on easy, and the enemy dies either way.
  setAndNotify(_Health, _Health - 4 * _DamageGiven * difficultyFactor());
  shoutToScene(game::ev::kUpdateEnemies);
  countedDeath();
}

// A shot on the beast's armour rings off it once the hit has been dealt.
void Design_800_800_HealthManagerEnemy::shieldHit(const Collision&, int) {
  // No health is taken here: a bullet has already set _hit through its own rule, while a flare on
  // this part does no damage in this class.
  shout("_customEvent_Shield");
  recycleActor(actor->getLastCollidedActor());
}

void Design_800_800_HealthManagerEnemy::weakSpotBullet(const Collision&) {
  setAndNotify(_BeastBullet, true);
  recycleActor(actor->getLastCollidedActor());
}

void Design_800_800_HealthManagerEnemy::weakSpotFlare(const Collision&) {
  setAndNotify(_BeastFlare, true);
  recycleActor(actor->getLastCollidedActor());
}

// --- Hits -------------------------------------------------------------------------------------

void Design_800_800_HealthManagerEnemy::damageOrKill(double damage, bool tellDamaged) {
  // Health equal to the damage already kills. With the defaults and neither flag set, a bullet
  // does 1 * 0.5 * 1 = 0.5, so health goes 2, 1.5, 1, 0.5 and the fourth bullet kills; on easy a
  // bullet does 1 and the second one kills.
  if (_Health > damage) {
    setAndNotify(_Health, _Health - damage);
    if (tellDamaged) shout(game::ev::kDamaged);
  } else {
    // The killing hit leaves the health as it was.
    setAndNotify(_Kill, true);
  }
}

void Design_800_800_HealthManagerEnemy::resolveHit(const Value& v) {
  // Clearing _hit below may notify this listener again; the test for true ends that round at once.
  if (!isTrue(v) || ownType(kUncounted)) return;
  damageOrKill(hitDamage(), true);
  shoutToScene(game::ev::kUpdateEnemies);
  setAndNotify(_hit, false);
}

// The uncounted enemy goes without a kill being counted.
void Design_800_800_HealthManagerEnemy::resolveUncountedHit(const Value& v) {
  if (!isTrue(v) || !ownType(kUncounted)) return;
  // Held in a local because the bullet is needed in both branches: it is hidden first and recycled
  // whether or not the enemy survives.
  ActorRef bullet = actor->getLastCollidedActor();
  bullet->disableActorDrawing();
  if (_Health > _DamageGiven) {
    shout(game::ev::kDamaged);
    setAndNotify(_Health, _Health - hitDamage());
    recycleActor(bullet);
  } else {
    shout(game::ev::kHealthDepleted);
    enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
    recycleActor(bullet);
    recycleActor(actor);
  }
  setAndNotify(_hit, false);
}

void Design_800_800_HealthManagerEnemy::weakSpotBulletDamage(const Value& v) {
  if (!isTrue(v)) return;
  // Ends the cooldown after 200 ms. It is scheduled before the type test, so the flag is released
  // whatever the type.
  runLater(
      200, [this] { setAndNotify(_BeastBullet, false); }, actor);
  if (!ownType(kBeast)) return;
  // This comes on top of the ordinary hit. With the defaults and neither flag set it is 1 * 2 *
  // 0.5 * 1 = 1, which with the bullet's own 0.5 makes 1.5. The damage event is left out here,
  // since the ordinary hit sends it when the enemy survives.
  damageOrKill(_DamageGiven * 2 * difficultyFactor() * hitPowerFactor(), false);
  shoutToScene(game::ev::kUpdateEnemies);
}

void Design_800_800_HealthManagerEnemy::weakSpotFlareDamage(const Value& v) {
  if (!isTrue(v)) return;
  runLater(
      100, [this] { setAndNotify(_BeastFlare, false); }, actor);
  if (!ownType(kBeast)) return;
  // Five times the base damage, or ten on easy, keeps the same one to two ratio as
  // difficultyFactor(); _HitX plays no part. A flare has no ordinary hit, so the damage event is
  // sent from here.
  damageOrKill(_DamageGiven * (_DiffEasy ? 10 : 5), true);
  shoutToScene(game::ev::kUpdateEnemies);
}

// --- Kills ------------------------------------------------------------------------------------

void Design_800_800_HealthManagerEnemy::standardKill(const Value& v) {
  // These three types must match kCorpseLooks. A type listed only there would go through both kill
  // sequences and count twice; one excluded only here would go through neither and not die from
  // _Kill.
  if (!isTrue(v) || isAnyType(actor, {537, 1070, 1072})) return;
  if (ownType(kBeast)) shoutToScene(kKillBeast);
  enemies::raiseCount(*this, game::ga::kEnemyKill);
  shout(game::ev::kHealthDepleted);
  enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
  shoutToScene(game::ev::kUpdateEnemies);
  // The bullet or flare that struck; never the hero or anything else the enemy touched last.
  ActorRef struck = actor->getLastCollidedActor();
  if (isAnyType(struck, {kBullet, kFlare})) recycleActor(struck);
  // Recycling comes last because the steps above still shout to this actor's behaviours and ask it
  // what it touched.
  recycleActor(actor);
}

void Design_800_800_HealthManagerEnemy::zombieKill(const Value& v) {
  if (!isTrue(v)) return;
  for (const CorpseLook& look : kCorpseLooks) {
    if (!ownType(look.zombie)) continue;
    // The corpse is made while the zombie is still in place, since its position and facing are
    // read from it. getLastCreatedActor() must follow directly, before anything else is created.
    createRecycledActor(getActorType(kCorpse), actor->getX(true), actor->getY(true), FRONT);
    setAndNotify(_ZombieDeath, getLastCreatedActor());
    // Any value other than true, such as one never set, gives the left look.
    const bool right = actor->getActorValue(game::av::kFacingRight) == Value(true);
    _ZombieDeath->setAnimation(right ? look.right : look.left);
    enemies::raiseCount(*this, game::ga::kEnemyKill);
    shout(game::ev::kHealthDepleted);
    enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
    shoutToScene(game::ev::kUpdateEnemies);
    recycleActor(actor);
    return;
  }
}

void Design_800_800_HealthManagerEnemy::elevatorKill(const Value& v) {
  if (!isTrue(v)) return;
  if (ownType(kBeast)) shoutToScene(kKillBeast);
  shout(game::ev::kHealthDepleted);
  shoutToScene(game::ev::kUpdateEnemies);
  enemies::raiseCount(*this, game::ga::kEnemyKill);
  enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
  recycleActor(actor);
}

// Drowning, a blast, and the end of a blast after damage. The beast's death by any of these
// is announced like its standard kill, so that its mission can end.
void Design_800_800_HealthManagerEnemy::countedDeath() {
  // Announced before the count is raised and the actor recycled, in the same place as in
  // standardKill().
  if (ownType(kBeast)) shoutToScene(kKillBeast);
  shout(game::ev::kHealthDepleted);
  enemies::raiseCount(*this, game::ga::kEnemyKill);
  enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
  shoutToScene(game::ev::kUpdateEnemies);
  recycleActor(actor);
}

// Records and counts the kill but sends neither the health-depleted event nor the scene update
// itself, so behaviours that wait for those are not told from here.
void Design_800_800_HealthManagerEnemy::debugKill() {
  enemies::pushOnList(*this, game::ga::kEnemyList, _EnemyID);
  enemies::raiseCount(*this, game::ga::kEnemyKill);
  recycleActor(actor);
}

// --- Pause ------------------------------------------------------------------------------------

void Design_800_800_HealthManagerEnemy::pauseReRead() {
  if (isEnabled()) setAndNotify(_IsPaused, game::gameFlag(*this, game::ga::kIsPaused));
}

void Design_800_800_HealthManagerEnemy::switchForPause(const Value& v, bool pausing) {
  if (isTrue(v) != pausing) return;
  // This behaviour is not in the list itself, so it stays enabled during the pause and can hear
  // the change that ends it. Testing the state first avoids switching a behaviour that is already
  // as wanted.
  for (const char* name : kPauseSwitched) {
    if (pausing && actor->isBehaviorEnabled(name)) actor->disableBehavior(name);
    if (!pausing && !actor->isBehaviorEnabled(name)) actor->enableBehavior(name);
  }
}

}  // namespace dx
