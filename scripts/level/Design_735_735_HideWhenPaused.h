// "Hide When Paused": freezes its actor while the game is paused. A moment after the pause
// key or a pad start button it reads "IsPaused" again; while paused it keeps its actor's
// movement, AI and shooting switched off, and the scene's music and sound switches with them.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_735_735_HideWhenPaused : public ActorScript {
 public:
  explicit Design_735_735_HideWhenPaused(Engine& engine);
  void init() override;

  DX_ATTR(bool, _IsPaused, "IsPaused?", false);
  DX_ATTR(ActorRef, _HidingActor, "HidingActor");
  DX_ATTR(bool, _PauseGame, "PauseGame", false);

 private:
  void rereadSoon();
  void syncIsPaused();
  void pause();
  void resume();
};

}  // namespace dx
