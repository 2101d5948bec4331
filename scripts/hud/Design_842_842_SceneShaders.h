// The optional full-screen effects, film grain and scanlines, switched by the game attributes
// "FilmGrain" and "Scanlines". The scene starts with the ones switched on (the scanlines win
// when both are); while the game is paused after ESC or a back button, every key press and
// pad button reads the switches again and rebuilds the effects.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_842_842_SceneShaders : public SceneScript {
 public:
  explicit Design_842_842_SceneShaders(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _FilmGrain, "FilmGrain", false);
  DX_ATTR(bool, _Scanlines, "Scanlines", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _Paused, "Paused", false);

 private:
  using Show = void (Design_842_842_SceneShaders::*)();
  void watch(const char* field, const Attr<bool>& other, Show show, Show showOther);
  void showGrain();
  void showScanlines();
  void refreshPaused();
  void rereadSwitches();
};

}  // namespace dx
