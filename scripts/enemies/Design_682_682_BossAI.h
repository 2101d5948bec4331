// "Boss_AI": the boss turns to face the hero and paces back and forth, towards him and away,
// in spans of random length; a bump on one of its sides sends it the other way. Every facing
// tick plans a change of walk of its own, so the changes pile up and the pacing is jittery:
// that is the boss's way.
#pragma once

#include "platform/script/script.h"

namespace dx {

struct Collision;

class Design_682_682_BossAI : public ActorScript {
 public:
  explicit Design_682_682_BossAI(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(bool, _Left, "Left", true);
  DX_ATTR(double, _Random, "Random", 0);
  DX_ATTR(double, _WalkSpeed, "Walk Speed", 15);
  DX_ATTR(bool, _FaceLeft, "Face Left", true);
  DX_ATTR(ActorRef, _Hero, "Hero");

 private:
  void facingTick();
  void speedTick();
  void collisionTurn(const Collision& c);
};

}  // namespace dx
