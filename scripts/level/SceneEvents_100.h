// Mission "25", the two-group gate: two pairs of guards, each pair holding a way shut until
// both of them are dead.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_100 : public LevelScript {
 public:
  explicit SceneEvents_100(Engine& engine) : LevelScript(engine) {}
  void init() override;

  DX_ATTR(double, _Bosses1, "Bosses1", 0);
  DX_ATTR(double, _Bosses2, "Bosses2", 0);
  DX_ATTR(bool, _BossCounter, "BossCounter", false);

 private:
  void countAlive(int placed, Attr<double>& count);
  void countDeath(int placed, Attr<double>& count);
  void openWhenGone(Attr<double>& count, int way);
};

}  // namespace dx
