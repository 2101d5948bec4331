// "Spider Jump": the spider's attack, on top of its patrol walk. It hops at random now and
// then; once the hero comes within its attack range it leaps onto him after a delay and holds
// on there, striking again and again while he stays in range. On hard it strikes sooner and
// from closer in.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_SpiderJump : public ActorScript {
 public:
  explicit Design_682_682_SpiderJump(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _Random, "Random", 0);
  DX_ATTR(bool, _Jump, "Jump", false);
  DX_ATTR(ActorRef, _TargetActor, "TargetActor");
  DX_ATTR(double, _Distance, "Distance", 0);
  DX_ATTR(bool, _Attack, "Attack", false);  // it has struck; stays true
  DX_ATTR(double, _AttackDelay, "Attack Delay", 1.0);
  DX_ATTR(double, _AttackRange, "Attack Range", 80);

 private:
  void distanceTick();
  void hopTick();
  void jumpStart();
  void jumpEnd();
  void strike();
};

}  // namespace dx
