// "PrefsMatrix", the tab bar of the preferences: four tabs along the bottom of the screen
// (CONTROLS, SETTINGS, STORE and SKIP, the way back to the game). Exactly one of its four
// tab flags is true; every page of the scene shows itself while its flag is, and re-reads
// the flag when the bar shouts _customEvent_PREFSTAB. Tabs are chosen with the mouse (and
// touches) or the pad's left and right hat. On entry it also brings back the player's
// bindings and sets the scene's music and effect switches from the settings.
#pragma once

#include <array>

#include "platform/script/script.h"

namespace dx {

class Design_801_801_PrefsMatrix : public SceneScript {
 public:
  explicit Design_801_801_PrefsMatrix(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  // The bar is built (300 ms after the start; never reset): labels and pad steps wait for it.
  DX_ATTR(bool, _recalc, "recalc", false);
  DX_ATTR(bool, _tabControls, "tab_Controls", false);
  DX_ATTR(bool, _tabSettings, "tab_Settings", false);
  DX_ATTR(bool, _tabStore, "tab_Store", false);
  DX_ATTR(bool, _tabContinue, "tab_Continue", false);
  DX_ATTR(ActorRef, _Background, "Background");
  DX_ATTR(ActorRef, _TabControls, "Tab_Controls");
  DX_ATTR(ActorRef, _TabSettings, "Tab_Settings");
  DX_ATTR(ActorRef, _TabStore, "Tab_Store");
  DX_ATTR(ActorRef, _TabContinue, "Tab_Continue");
  DX_ATTR(ActorRef, _IconControls, "Icon_Controls");
  DX_ATTR(ActorRef, _IconSettings, "Icon_Settings");
  DX_ATTR(ActorRef, _IconStore, "Icon_Store");
  DX_ATTR(ActorRef, _IconContinue, "Icon_Continue");
  // The tab the pad has stepped to, 1 to 4, and the pulse that opens it.
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(double, _Load, "Load", 0);
  DX_ATTR(ActorRef, _TabB1, "Tab_B1");
  DX_ATTR(ActorRef, _TabB2, "Tab_B2");
  DX_ATTR(ActorRef, _BlueBkgd, "BlueBkgd");

  struct Tab {
    Attr<bool> Design_801_801_PrefsMatrix::*flag;
    Attr<ActorRef> Design_801_801_PrefsMatrix::*button;
    Attr<ActorRef> Design_801_801_PrefsMatrix::*icon;
    const char* iconLook;
    const char* label;
    double labelCentre;  // from the screen's centre
    double leftEdge;     // from the screen's centre
  };
  static const std::array<Tab, 4> kTabs;

 private:
  void setUp();
  void placeIcons();
  void placeBackground();
  void placeTabs();
  // Opens tab k (1 to 4): its flag alone true, its button "on".
  void open(size_t k);
  // Shows tab k as the open one.
  void light(size_t k);
  void step(const std::string& button);
  void applyPadStep();
  void applySettingSwitch(const char* setting, const char* behaviour);
  void restoreBindings();
};

}  // namespace dx
