#include "scripts/sound/Design_725_725_EnemySound.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/sound/sound_gate.h"

namespace dx {

namespace {

constexpr double kQuietStartMs = 2000;
constexpr double kActivityPollMs = 500;
constexpr double kHitGapMs = 200;

// The lengths of the game's own enemy sounds, by name: a walk loop starts its next copy as
// the last one ends, and the death latch holds as long as the death sound lasts.
struct Length {
  Attr<const Sound*> Design_725_725_EnemySound::*sound;
  Attr<double> Design_725_725_EnemySound::*length;
  const char* name;
  double seconds;
};
using S = Design_725_725_EnemySound;
const Length kLengths[] = {
    {&S::_WalkSound, &S::_WalkSoundLength, "s_AlienPod", 5.89},
    {&S::_WalkSound, &S::_WalkSoundLength, "BossWalk", 0.79},
    {&S::_WalkSound, &S::_WalkSoundLength, "s_RatRun", 4.69},
    {&S::_WalkSound, &S::_WalkSoundLength, "s_SkeletonWalk", 0.87},
    {&S::_WalkSound, &S::_WalkSoundLength, "s_SpiderWalk", 1.75},
    {&S::_WalkSound, &S::_WalkSoundLength, "z_Snarl_2", 4.45},
    {&S::_WalkSound, &S::_WalkSoundLength, "z_Snarl_1", 4.88},
    {&S::_GrowlSound, &S::_GrowlLoopSpeed, "BossGrowl", 3.56},
    {&S::_GrowlSound, &S::_GrowlLoopSpeed, "s_Ghost1", 5.73},
    {&S::_GrowlSound, &S::_GrowlLoopSpeed, "s_Ghost2", 6.03},
    {&S::_DeathSound, &S::_DeathSoundLength, "s_BossDeath", 2.31},
    {&S::_DeathSound, &S::_DeathSoundLength, "s_RatDie", 0.92},
    {&S::_DeathSound, &S::_DeathSoundLength, "Boss_Explodes", 3.0},
    {&S::_DeathSound, &S::_DeathSoundLength, "z_ZF1_death", 1.98},
    {&S::_DeathSound, &S::_DeathSoundLength, "z_ZF2_death", 1.48},
    {&S::_DeathSound, &S::_DeathSoundLength, "z_ZM1_death", 1.9},
};

}  // namespace

Design_725_725_EnemySound::Design_725_725_EnemySound(Engine& engine) : ActorScript(engine) {
  event(game::ev::kBossRange, [this](const Args&) { setAndNotify(_InRange, true); });
  event(game::ev::kFollow, [this](const Args&) {
    setAndNotify(_InRange, true);
    setAndNotify(_Walking, true);
  });
  event(game::ev::kStatic, [this](const Args&) { setAndNotify(_Walking, false); });
  event(game::ev::kDamaged, [this](const Args&) {
    if (!_Hit) setAndNotify(_Hit, true);
  });
  event(game::ev::kBossDeath, [this](const Args&) { dying(); });
  event(game::ev::kHealthDepleted, [this](const Args&) { dying(); });
}

void Design_725_725_EnemySound::init() {
  applyLengthTable();
  setAndNotify(_IsAlive, false);
  // The quiet start ends even for an enemy that went off screen meanwhile; otherwise an
  // enemy switched off in its first two seconds would stay mute for good.
  runLater(
      kQuietStartMs, [this] { setAndNotify(_IsAlive, true); }, actor);
  runPeriodically(
      kActivityPollMs,
      [this] {
        if (isEnabled() && _InRange) setAndNotify(_Walking, actor->isOnScreen());
      },
      actor);
  // The periods are read once, after the length table.
  repeat(_WalkSound, _WalkSoundLength);
  repeat(_GrowlSound, _GrowlLoopSpeed);
  addPropertyChangeListener("_Hit", [this](const Value& v) { hit(v); });
  addPropertyChangeListener("_Death", [this](const Value& v) { death(v); });
}

// Every row is tried, with no early exit; an unset sound matches a name the content lacks,
// which stores a length that nothing plays.
void Design_725_725_EnemySound::applyLengthTable() {
  for (const Length& row : kLengths)
    if ((this->*row.sound).get() == getSoundByName(row.name)) setAndNotify(this->*row.length, row.seconds);
}

void Design_725_725_EnemySound::repeat(const Attr<const Sound*>& sound, double seconds) {
  if (!(seconds > 0)) {
    // No period: the loop never sounds. Say so only when there is a sound to loop.
    if (sound.get()) trace("EnemySound: " + sound.get()->name + " has no loop length; it does not repeat");
    return;
  }
  runPeriodically(
      seconds * 1000,
      [this, &sound] {
        if (isEnabled() && _IsAlive && _Walking) game::playEffect(*this, sound);
      },
      actor);
}

void Design_725_725_EnemySound::hit(const Value& v) {
  if (!isEnabled() || !isStrictTrue(v)) return;
  if (!_IsAlive || !_DamageSound.get()) {
    // No sound started, so nothing to space out: the next hit may sound. (Left set, the
    // latch would keep an enemy hit in its quiet start mute for the rest of its life.)
    setAndNotify(_Hit, false);
    return;
  }
  game::playEffect(*this, _DamageSound);
  runLater(
      kHitGapMs, [this] { setAndNotify(_Hit, false); }, actor);
}

void Design_725_725_EnemySound::dying() {
  if (!_Death) setAndNotify(_Death, true);
}

void Design_725_725_EnemySound::death(const Value& v) {
  if (!isEnabled() || !isStrictTrue(v) || !_IsAlive) return;
  game::playEffect(*this, _DeathSound);
  runLater(
      _DeathSoundLength * 1000, [this] { setAndNotify(_Death, false); }, actor);
}

}  // namespace dx
