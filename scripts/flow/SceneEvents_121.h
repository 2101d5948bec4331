// The Ops hub's set-up: on every arrival it clears what a mission leaves behind (the kills,
// the mission's lists, the clock, the pause, the checkpoint), records the display's size and
// forgets the review request. The hub's tabs are behaviours of their own.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_121 : public SceneScript {
 public:
  // The developers' supplies, set (not added) on every visit while "Debug" is on.
  static constexpr double kDebugScore = 50000000, kDebugAmmunition = 500, kDebugGrenades = 50;

  explicit SceneEvents_121(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
