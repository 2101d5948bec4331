// The SKIP tab of the preferences: MAIN MENU above RETURN. Both end the pause, keep the
// player's bindings and settings in the save slot and leave after a short wait: RETURN to
// where the player came from ("CentralStationReferrer"), MAIN MENU through "PreMain". The
// mouse (or a touch) presses a button; on the pad "0, 3" and "0, 0" choose and a start
// button confirms.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_799_799_PrefsContinue : public SceneScript {
 public:
  explicit Design_799_799_PrefsContinue(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _mContinue, "m_Continue");
  DX_ATTR(bool, _tabContinue, "tab_Continue", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _IsPaused, "Is Paused", false);
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(double, _Load, "Load", 0);
  DX_ATTR(ActorRef, _mMainMenu, "m_MainMenu");
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  // The pad's choice: true RETURN, false MAIN MENU.
  DX_ATTR(bool, _GamepadContinue, "GamepadContinue", true);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);

  // Where RETURN leads from a referrer, and MAIN MENU always.
  static int returnScene(const Value& referrer);

 private:
  void place();
  void park();
  // Unpauses, keeps the bindings and settings, and switches after the wait.
  void leave(int scene, double waitMs);
  void highlight();
};

}  // namespace dx
