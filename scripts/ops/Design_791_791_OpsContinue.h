// The hub's CONTINUE tab: one CONFIRM button that leaves for the routing scene, which sends
// the player on to the next mission. On entry it makes sure "SceneName" names a mission (and
// clears the campaign briefing's flag before mission 1); opening the tab arms the weapon
// chosen on the weapons tab, never above the highest unlocked one.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_791_791_OpsContinue : public SceneScript {
 public:
  explicit Design_791_791_OpsContinue(Engine& engine);
  void init() override;

  DX_ATTR(bool, _t6, "t6", false);
  DX_ATTR(ActorRef, _Continue, "Continue");
  DX_ATTR(double, _WeaponSelector, "WeaponSelector", 1);
  DX_ATTR(double, _NextScene, "NextScene", 0);
  DX_ATTR(double, _SceneSwitchIndex, "SceneSwitchIndex", 1);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(ActorRef, _TextArrow, "TextArrow");

 private:
  void place(bool shown);
  void carryOn();
  void traceState();
};

}  // namespace dx
