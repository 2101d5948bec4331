// "Enemy AI": the patrol walker. The walker's animation is its direction: it walks left or
// right at its speed by the walk animation it shows, and a bump on one of its sides turns it
// the other way. Walkers with two sets of walks pick one at random and keep to it. Every half
// second it tells its own behaviours whether it is on screen.
#pragma once

#include "platform/script/script.h"

namespace dx {

struct Collision;

class Design_682_682_EnemyAI : public ActorScript {
 public:
  explicit Design_682_682_EnemyAI(Engine& engine);
  void init() override;

  DX_ATTR(bool, _TwoWalks, "TwoWalks?", false);
  DX_ATTR(double, _Random, "Random", 0);  // the walk set in use, 1 or 2
  DX_ATTR(double, _WalkSpeed, "WalkSpeed", 10);

 private:
  void patrolStep();
  void turn(const Collision& c, int walkSet);
};

}  // namespace dx
