// Mission "13", the flare gate: when every boss is destroyed a flare lights the way out,
// and the mission is won when the hero then reaches the gate.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_108 : public LevelScript {
 public:
  explicit SceneEvents_108(Engine& engine) : LevelScript(engine) {}
  void init() override;

  DX_ATTR(double, _Bosses, "Bosses", 0);
  DX_ATTR(bool, _BossesDead, "BossesDead", false);
  DX_ATTR(ActorRef, _Flare, "Flare");
  DX_ATTR(bool, _BossCounter, "BossCounter", false);

 private:
  void lightFlare();
  void heroAtGate(const ActorRef& actor);
};

}  // namespace dx
