/*
 * Contacts and events mainly set boolean attributes, and the change handlers of those flags do the
 * damage or start a death. _WasHit also serves as the invulnerable spell: takeHit() refuses a new
 * hit until clearHit() releases the flag. Health is kept in _Health and copied to the game
 * attribute after each change. The deaths meet in deathReload(), which restarts the scene.
 */
#include "scripts/hero/Design_682_682_HealthManagerHero.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

// Groups and actor types are both passed to onContact() through one parameter, which is matched
// against either.
constexpr int kHealthKitGroup = 24, kSawGroup = 25, kProjectileGroup = 18;
constexpr int kEnemyGroup = 4, kEnemyGroup2 = 27, kHazardGroup = 21;
constexpr int kExplosionType = 979, kWaterType = 634, kBloodDropType = 1082;
constexpr int kLowHealthSound = 1144, kSawSound = 1178, kWaterSound = 1226;
constexpr double kUsedUp = 0.1;  // health at or below this is used up
constexpr double kFullKit = 5;   // a kit is left in place from this health up
constexpr double kWarningHealth = 1.0;

}  // namespace

Design_682_682_HealthManagerHero::Design_682_682_HealthManagerHero(Engine& engine) : ActorScript(engine) {
  _SpiderAttackSound = getSound(1145);
  _KickSound = getSound(1155);
  _ReloadSound = getSound(1154);
  event(game::ev::kElevatorKill, [this](const Args&) {
    // Setting the flag again would run its change handler again, so a repeated event is dropped.
    if (!_ElevatorKill) setAndNotify(_ElevatorKill, true);
  });
  event(game::ev::kSpiderAttack, [this](const Args&) {
    if (!_SpiderAttack) setAndNotify(_SpiderAttack, true);
  });
}

void Design_682_682_HealthManagerHero::onContact(int typeOrGroup,
                                                 void (Design_682_682_HealthManagerHero::*effect)(const ActorRef&)) {
  addCollisionListener(actor, [this, typeOrGroup, effect](Collision& c) {
    // The enabled test is made at each contact, so disabling the behaviour silences listeners
    // already added.
    if (isEnabled() && game::isTypeOrGroup(c.otherActor, typeOrGroup)) (this->*effect)(c.otherActor);
  });
}

// Change handlers of the state flags act only when the flag turns (or is set again) true.
void Design_682_682_HealthManagerHero::onFlag(const Attr<bool>& flag,
                                              void (Design_682_682_HealthManagerHero::*effect)()) {
  onChange(flag, [this, effect](const Value& v) {
    if (isEnabled() && isTrue(v)) (this->*effect)();
  });
}

void Design_682_682_HealthManagerHero::init() {
  // Each scene start refills the health; the old game attribute is overwritten, not read.
  setAndNotify(_Health, _InitialHealth.get());
  setAndNotify(_HealthDepleted, false);
  setGameAttribute(game::ga::kPlayerHealth, _Health.get());

  using Self = Design_682_682_HealthManagerHero;
  onContact(kHealthKitGroup, &Self::healthKit);
  onContact(kEnemyGroup, &Self::hit);
  onContact(kEnemyGroup2, &Self::hit);
  onContact(kProjectileGroup, &Self::projectileHit);
  onContact(kHazardGroup, &Self::hit);
  onContact(kSawGroup, &Self::sawContact);
  onContact(kExplosionType, &Self::hit);
  onContact(kWaterType, &Self::waterContact);

  onFlag(_SawKill, &Self::sawDeath);
  onFlag(_SpiderAttack, &Self::spiderAttack);
  onChange(_WasHit, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) settleHit(false);
  });
  onChange(_WasHit, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) settleHit(true);
  });
  onFlag(_ElevatorKill, &Self::elevatorDeath);
  // Water counts its lost life here, when the flag is set, so its delayed restart calls
  // deathReload() without counting.
  onFlag(_WaterHit, &Self::countLostLife);
  runPeriodically(
      500, [this] { lowHealthWarning(); }, actor);
  onChange(_SpiderAttack, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) game::playEffect(*this, _SpiderAttackSound);
  });
  onChange(_WaterHit, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) game::playEffect(*this, getSound(kWaterSound));
  });
}

// The result tells projectileHit() whether the hit was taken. A projectile that arrives while
// _WasHit is still set does no damage and is not recycled.
bool Design_682_682_HealthManagerHero::takeHit() {
  if (_WasHit) return false;
  setAndNotify(_WasHit, true);
  return true;
}

void Design_682_682_HealthManagerHero::projectileHit(const ActorRef& projectile) {
  if (takeHit()) recycleActor(projectile);
}

void Design_682_682_HealthManagerHero::sawContact(const ActorRef&) {
  // Each setting of the flag would start another sawDeath(), with its own spray and restart
  // timers.
  if (!_SawKill) setAndNotify(_SawKill, true);
}

double Design_682_682_HealthManagerHero::damage() const {
  const bool vest = game::gameFlag(*this, game::ga::kVestX);
  const bool easy = game::gameFlag(*this, game::ga::kDifficultyEasy);
  // With the default 0.5, a hit on easy costs 0.5, or 0.25 with the vest; otherwise it costs 1, or
  // 0.5 with the vest.
  return _DamageGiven * (easy ? 1 : 2) * (vest ? 0.5 : 1);
}

// Runs once for each of the two `_WasHit` handlers; the one that matches "VestX" acts.
void Design_682_682_HealthManagerHero::settleHit(bool armoured) {
  if (game::gameFlag(*this, game::ga::kVestX) != armoured) return;
  // Death comes with the next hit after the health is used up. From 5 health at 1 per hit, the
  // fifth hit leaves 0 and the sixth goes past this block. That path schedules no clearHit(), so
  // _WasHit stays set and later hits are refused.
  if (_Health > kUsedUp) {
    setAndNotify(_Health, _Health - damage());
    setGameAttribute(game::ga::kPlayerHealth, _Health.get());
    game::playEffect(*this, _DamageSound);
    runLater(
        200, [this] { clearHit(); }, actor);
    return;
  }
  // Used-up health. The armour changes only the damage: an armoured hero dies like any
  // other instead of standing on, unhittable, with the mission never restarting.
  if (isTransitioning()) return;
  countLostLife();
  deathReload();
}

void Design_682_682_HealthManagerHero::clearHit() {
  setAndNotify(_WasHit, false);
  shoutToScene(game::ev::kUpdatePlayer);
}

void Design_682_682_HealthManagerHero::countLostLife() {
  setGameAttribute(game::ga::kLivesLost, game::countAttribute(*this, game::ga::kLivesLost) + 1);
}

// Callers count the lost life themselves, because water has already done so by this point. The
// shout goes out first, while the actor still exists; the actor is recycled 200 ms later.
void Design_682_682_HealthManagerHero::deathReload() {
  actor->shout(game::ev::kHealthDepleted);
  reloadCurrentScene(createFadeOut(_TimeBeforeReload), createFadeIn(0.5));
  runLater(
      200,
      [this] {
        shoutToScene(game::ev::kUpdatePlayer);
        recycleActor(actor);
      },
      actor);
}

void Design_682_682_HealthManagerHero::elevatorDeath() {
  if (isTransitioning()) return;
  countLostLife();
  deathReload();
}

// The spray repeats every 200 ms until the restart, which waits 2000 ms; the life is counted only
// when that wait ends. The movement behaviours are disabled at the start, while this one stays
// enabled.
void Design_682_682_HealthManagerHero::sawDeath() {
  if (isTransitioning()) return;
  for (const char* name :
       {game::bh::kWalking, game::bh::kWalkingMobile, game::bh::kJumping, game::bh::kJumpingMobile, game::bh::kRecon})
    actor->disableBehavior(name);
  actor->setAnimation("Death");
  shoutToScene(game::ev::kUpdatePlayer);
  game::playEffect(*this, getSound(kSawSound));
  runPeriodically(
      200, [this] { bloodSpray(); }, actor);
  runLater(
      2000,
      [this] {
        countLostLife();
        deathReload();
      },
      actor);
}

void Design_682_682_HealthManagerHero::bloodSpray() {
  // Used-up health stops the spray; otherwise each run adds eight drops within 50 px of the hero's
  // centre on both axes.
  if (_Health <= kUsedUp) return;
  for (int i = 0; i < 8; ++i) {
    const double x = actor->getXCenter() + randomInt(-50, 50);
    const double y = actor->getYCenter() - randomInt(-50, 50);
    createRecycledActor(getActorType(kBloodDropType), x, y, BACK);
    getLastCreatedActor()->setVelocity(randomInt(3, 90), randomInt(8, 40));
  }
}

// Every report of the contact hides the hero and starts a restart timer; the first timer
// restarts the scene and the later ones find the transition running.
void Design_682_682_HealthManagerHero::waterContact(const ActorRef&) {
  actor->disableActorDrawing();
  // Set once only, since each setting would count another lost life.
  if (!_WaterHit) setAndNotify(_WaterHit, true);
  runLater(
      1000,
      [this] {
        if (!isTransitioning()) deathReload();
      },
      actor);
}

void Design_682_682_HealthManagerHero::spiderAttack() {
  // The attack keeps trying for a hit every 200 ms, and one lands whenever clearHit() has released
  // the last.
  runPeriodically(
      200, [this] { takeHit(); }, actor);
}

void Design_682_682_HealthManagerHero::healthKit(const ActorRef&) {
  // Below 5 the kit restores _InitialHealth in full, however little was missing: with the
  // defaults, 4.5 becomes 5 and the kit is spent.
  if (_Health >= kFullKit) return;
  setAndNotify(_Health, _InitialHealth.get());
  setGameAttribute(game::ga::kPlayerHealth, _Health.get());
  shoutToScene(game::ev::kUpdatePlayer);
  recycleActor(actor->getLastCollidedActor());
  game::playEffect(*this, _HealthKitSound);
}

void Design_682_682_HealthManagerHero::lowHealthWarning() {
  // Runs every 500 ms, so the sound repeats for as long as health stays at 1 or less.
  if (isEnabled() && _Health <= kWarningHealth) game::playEffect(*this, getSound(kLowHealthSound));
}

}  // namespace dx
