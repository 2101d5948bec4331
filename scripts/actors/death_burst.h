// The bursts that dying enemies break into: the boss explosion sound, an explosion, debris
// and particles placed around the enemy as it was at its death. Each enemy type's burst is
// one row of numbers.
#pragma once

#include "platform/script/script.h"

namespace dx {

struct DeathBurst {
  bool bossSound;             // the boss explosion on channel 3, whatever the sound switch
  bool explosion;             // one explosion above the enemy
  bool explosionDesktopOnly;  // on the touch build: the debris alone
  int debrisTouch, debrisDesktop;
  Layer debrisLayer;
  int particlesTouch, particlesDesktop;
  int spread;            // particles start up to this many pixels off the centre, each way
  int slowest, fastest;  // particle speed range
};

// Bursts the script's actor; touch picks the touch build's counts.
void burstApart(ActorScript& self, const DeathBurst& burst, bool touch);

}  // namespace dx
