// A clickable screen button. It stays fixed to the screen, shows a normal and a pressed
// animation, holds a named control down while pressed, and when released over the actor
// saves the game and switches to its scene with a fade out and in. Mouse handlers carry
// touches too, so the same code serves both.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_413_413_MenuButton : public ActorScript {
 public:
  // The mouse-over states the engine reports.
  static constexpr int kEntered = 1, kPressed = 3, kReleased = 5, kExited = -1;
  // The music stop of a menu button is on its own channel, not the music channel 0.
  static constexpr int kStopChannel = 5;
  static constexpr int kNoScene = -1;
  static constexpr double kDefaultFadeTime = 0.2, kMaxFadeTime = 60;

  explicit Design_413_413_MenuButton(Engine& engine);
  void init() override;

  DX_ATTR(std::string, _NormalAnimation, "Normal Animation");
  DX_ATTR(std::string, _PressedAnimation, "Pressed Animation");
  DX_ATTR(std::string, _Control, "Control");
  DX_ATTR(bool, _KillActorinFlash, "Kill Actor in Flash", false);
  DX_ATTR(bool, _Down, "Down", false);
  DX_ATTR(bool, _AllowSlide, "Allow Slide", true);
  DX_ATTR(std::string, _HoverAnimation, "Hover Animation");
  DX_ATTR(bool, _WasTouching, "Was Touching", false);
  DX_ATTR(bool, _Touching, "Touching", false);
  DX_ATTR(double, _SceneSwitcher, "Scene Switcher", kNoScene);
  DX_ATTR(double, _FadeTime, "Fade Time", kDefaultFadeTime);
  DX_ATTR(bool, _StopMusic, "Stop Music", false);

 private:
  void press();
  void release();
  void enter();
  void exit();
  void saveAndSwitch();
  void checkFadeTime();
  void showAnimation(const std::string& name);
};

}  // namespace dx
