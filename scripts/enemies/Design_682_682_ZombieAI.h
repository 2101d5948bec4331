// "Zombie AI": five times a second the zombie measures how far the hero is and picks its mode:
// beyond its detection range it stands idle, within it it walks towards him, and within its
// attack range it lunges at him. It deals no damage itself; it tells its own behaviours each
// tick whether it follows, for its sounds.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_ZombieAI : public ActorScript {
 public:
  explicit Design_682_682_ZombieAI(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _TargetActor, "TargetActor");
  DX_ATTR(double, _WalkingSpeed, "WalkingSpeed", 7);
  DX_ATTR(double, _Distance, "Distance", 0);
  DX_ATTR(double, _AttackRange, "AttackRange", 20);
  DX_ATTR(double, _DetectRange, "DetectRange", 170);
  DX_ATTR(double, _Health, "Health", 2);
  DX_ATTR(double, _InitialHealth, "Initial Health", 2);
  DX_ATTR(double, _DamageGiven, "Damage Given", 0.5);  // kept for the content
  DX_ATTR(double, _AddKill, "AddKill", 0);             // kept for the content
  DX_ATTR(bool, _Alive, "Alive", true);

 private:
  void chase();
  // Turns towards the target by the left edges: the walk or the lunge of that side.
  struct Move {
    const char* left;
    const char* right;
    double speed;
  };
  void head(const Move& move);
};

}  // namespace dx
