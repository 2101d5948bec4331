// The preferences scene's passive companion: it holds the pause and menu state the scene's
// data gives it and does nothing of its own.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_798_798_PrefsMain : public SceneScript {
 public:
  explicit Design_798_798_PrefsMain(Engine& engine) : SceneScript(engine) {}

  DX_ATTR(ActorRef, _mMainMenu, "m_MainMenu");
  DX_ATTR(bool, _tabMainMenu, "tab_MainMenu", false);
  DX_ATTR(bool, _IsPaused, "Is Paused", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
};

}  // namespace dx
