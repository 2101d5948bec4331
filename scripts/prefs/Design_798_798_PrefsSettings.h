// The SETTINGS tab of the preferences: five on/off switches on three pages (music and sound
// effects; easy or hard; film grain and scanlines), turned with two arrows. Each switch
// writes its game attribute at once; the two sound switches also turn the scene's sound
// switch behaviours on or off. The mouse (and touches) work the switches and arrows; on the
// pad "0, 3" and "0, 0" move a focus between a page's two switches, a start button toggles
// the one in focus, and the shoulder buttons and triggers turn the pages.
#pragma once

#include <array>

#include "platform/script/script.h"

namespace dx {

class Design_798_798_PrefsSettings : public SceneScript {
 public:
  explicit Design_798_798_PrefsSettings(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _sDifficulty, "s_Difficulty");
  DX_ATTR(ActorRef, _sMusic, "s_Music");
  DX_ATTR(ActorRef, _sSoundEffects, "s_SoundEffects");
  DX_ATTR(double, _ButtonY1, "Button Y1", 70);
  DX_ATTR(double, _ButtonY2, "Button Y2", 100);
  DX_ATTR(double, _ButtonY3, "Button Y3", 130);
  DX_ATTR(bool, _tabSettings, "tab_Settings", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  // The pad's focus on the open page: 1 the upper switch, 2 the lower one.
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(ActorRef, _sFilmGrain, "s_FilmGrain");
  DX_ATTR(ActorRef, _sScanlines, "s_Scanlines");
  DX_ATTR(bool, _bDifficulty, "b_Difficulty", false);
  DX_ATTR(bool, _bMusic, "b_Music", false);
  DX_ATTR(bool, _bFilmGrain, "b_FilmGrain", false);
  DX_ATTR(bool, _bScanlines, "b_Scanlines", false);
  DX_ATTR(bool, _bSFX, "b_SFX", false);
  // The screen-effects page can be reached.
  DX_ATTR(bool, _ShowShaders, "ShowShaders", true);
  DX_ATTR(ActorRef, _back, "back");
  DX_ATTR(ActorRef, _forward, "forward");
  DX_ATTR(double, _ButtonXoffset, "Button X offset", 170);
  DX_ATTR(double, _ButtonY, "Button Y", 30);
  DX_ATTR(double, _SettingsIndex, "SettingsIndex", 1);
  DX_ATTR(bool, _recalc, "recalc", false);
  DX_ATTR(ActorRef, _HeaderText, "HeaderText");
  DX_ATTR(double, _SceneIndex, "SceneIndex", 1);
  DX_ATTR(double, _UISoundChannel, "UI Sound Channel", 2);

  using Self = Design_798_798_PrefsSettings;
  struct Switch {
    Attr<ActorRef> Self::*actor;
    const char* setting;  // the game attribute it writes
    Attr<bool> Self::*copy;
    const char* behaviour;  // the scene behaviour it turns on and off, or null
  };
  // In the order they are created.
  static const std::array<Switch, 5> kSwitches;
  // A setting is on when its value, as a whole number, is not 0 (the boolean true is 1).
  bool settingOn(const Value& v) const;

 private:
  const Switch* upper() const;  // of the open page, or null
  const Switch* lower() const;
  void placeColumn();
  void layOutPage();
  void parkAll();
  void placeArrows();
  void toggle(const Switch& s);
  void markFocus();
  void turnPage(int by);
  void traceSettings();
  void tracePage();
};

}  // namespace dx
