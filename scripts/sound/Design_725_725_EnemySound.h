// "EnemySound": an ordinary enemy's voice. While the enemy is active and on screen its walk
// and growl sounds repeat; a hit plays the damage sound (at most once per 200 ms) and the
// death one death sound. Nothing sounds in the first two seconds after the behaviour starts.
// The enemy's own behaviours drive it with Follow, Static, Damaged, healthDepleted and the
// boss sensor's BossRange and BossDeath; the off-screen switch turns it off by name.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_725_725_EnemySound : public ActorScript {
 public:
  explicit Design_725_725_EnemySound(Engine& engine);
  void init() override;

  DX_ATTR(const Sound*, _WalkSound, "Walk Sound", nullptr);
  DX_ATTR(double, _WalkSoundLength, "Walk Sound Length", 0);
  DX_ATTR(const Sound*, _GrowlSound, "Growl Sound", nullptr);
  DX_ATTR(double, _GrowlLoopSpeed, "Growl Loop Speed", 2.0);
  DX_ATTR(const Sound*, _DamageSound, "Damage Sound", nullptr);
  DX_ATTR(const Sound*, _DeathSound, "Death Sound", nullptr);
  DX_ATTR(double, _DeathSoundLength, "Death Sound Length", 0);
  DX_ATTR(bool, _Walking, "Walking", false);
  DX_ATTR(bool, _InRange, "InRange?", false);  // activated once, for good
  DX_ATTR(bool, _IsAlive, "IsAlive", false);   // the quiet start is over
  DX_ATTR(bool, _Hit, "Hit", false);           // a hit sound started less than 200 ms ago
  DX_ATTR(bool, _Death, "Death", false);       // the death sound is playing
  DX_ATTR(bool, _PlayWalker, "PlayWalker", false);

 private:
  void applyLengthTable();
  void repeat(const Attr<const Sound*>& sound, double seconds);
  void hit(const Value& v);
  void death(const Value& v);
  void dying();
};

}  // namespace dx
