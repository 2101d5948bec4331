// The mission's pause keys. When the scene starts it records where the player is
// ("SceneName", "CentralStationReferrer"), so that the settings know where to return. ESC
// and the pad's back buttons leave for the settings scene "Prefs", once per visit; "P" and
// the pad's start buttons toggle "IsPaused". Neither acts in the scene's first second. It
// freezes nothing itself: the pause-aware behaviours re-read "IsPaused".
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_854_854_EscSwitch : public SceneScript {
 public:
  explicit Design_854_854_EscSwitch(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _SceneStarted, "SceneStarted", false);
  DX_ATTR(bool, _ESC, "ESC", true);  // cleared by the first leave: one leave per visit

 private:
  void leave();
  void togglePause();
  bool isPauseKey(int keyCode) const;
};

}  // namespace dx
