// The hub's LEVELS tab: the thirty missions on three pages of ten, each button open once its
// mission is won, two page arrows, a page header and three buttons to the title menu, the
// preferences and the story. Choosing an open mission saves, names it in "SceneName" and
// enters the loading screen. Mouse and pad both work; the pad's focus shows by alpha.
#pragma once

#include <array>

#include "platform/script/script.h"

namespace dx {

class Design_790_790_OpsSceneIndex : public SceneScript {
 public:
  static constexpr int kMissions = 30, kPerPage = 10, kPages = 3;
  // Pad focus: 1 to 10 the page's buttons, then the bottom row, and last a place right of
  // STORY that holds no button: a confirm there only saves.
  static constexpr int kFocusMain = 11, kFocusPrefs = 12, kFocusStory = 13, kFocusEnd = 14;

  explicit Design_790_790_OpsSceneIndex(Engine& engine);
  void init() override;

  DX_ATTR(bool, _t5, "t5", false);
  DX_ATTR(ActorRef, _scene1, "scene_1");
  DX_ATTR(ActorRef, _scene2, "scene_2");
  DX_ATTR(ActorRef, _scene3, "scene_3");
  DX_ATTR(ActorRef, _scene4, "scene_4");
  DX_ATTR(ActorRef, _scene5, "scene_5");
  DX_ATTR(ActorRef, _scene6, "scene_6");
  DX_ATTR(ActorRef, _scene7, "scene_7");
  DX_ATTR(ActorRef, _scene8, "scene_8");
  DX_ATTR(ActorRef, _scene9, "scene_9");
  DX_ATTR(ActorRef, _scene10, "scene_10");
  DX_ATTR(ActorRef, _scene11, "scene_11");
  DX_ATTR(ActorRef, _scene12, "scene_12");
  DX_ATTR(ActorRef, _scene13, "scene_13");
  DX_ATTR(ActorRef, _scene14, "scene_14");
  DX_ATTR(ActorRef, _scene15, "scene_15");
  DX_ATTR(ActorRef, _scene16, "scene_16");
  DX_ATTR(ActorRef, _scene17, "scene_17");
  DX_ATTR(ActorRef, _scene18, "scene_18");
  DX_ATTR(ActorRef, _scene19, "scene_19");
  DX_ATTR(ActorRef, _scene20, "scene_20");
  DX_ATTR(ActorRef, _scene21, "scene_21");
  DX_ATTR(ActorRef, _scene22, "scene_22");
  DX_ATTR(ActorRef, _scene23, "scene_23");
  DX_ATTR(ActorRef, _scene24, "scene_24");
  DX_ATTR(ActorRef, _scene25, "scene_25");
  DX_ATTR(ActorRef, _scene26, "scene_26");
  DX_ATTR(ActorRef, _scene27, "scene_27");
  DX_ATTR(ActorRef, _scene28, "scene_28");
  DX_ATTR(ActorRef, _scene29, "scene_29");
  DX_ATTR(ActorRef, _scene30, "scene_30");
  DX_ATTR(ActorRef, _sceneMain, "scene_Main");
  DX_ATTR(ActorRef, _sceneStory, "scene_Story");
  DX_ATTR(ActorRef, _sceneback, "scene_back");
  DX_ATTR(ActorRef, _sceneforward, "scene_forward");
  DX_ATTR(double, _UISoundChannel, "UI Sound Channel", 2);
  DX_ATTR(double, _WeaponSelector, "WeaponSelector", 0);
  DX_ATTR(double, _SceneSwitchIndex, "SceneSwitchIndex", 1);
  DX_ATTR(bool, _SceneMenu, "SceneMenu", false);
  DX_ATTR(bool, _recalc, "recalc", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(double, _SceneIndex, "SceneIndex", 1);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _ButtonXoffset, "Button X offset", 170);
  DX_ATTR(double, _ButtonY, "Button Y", 30);
  DX_ATTR(ActorRef, _scenePrefs, "scene_Prefs");
  DX_ATTR(ActorRef, _HeaderText, "HeaderText");
  DX_ATTR(double, _SettingsIndex, "SettingsIndex", 1);
  DX_ATTR(double, _Row1Y, "Row1Y", 75);
  DX_ATTR(double, _Row2Y, "Row2Y", 135);

 private:
  Attr<ActorRef>& missionButton(int k);  // 1 to 30
  bool isOpen(int mission) const;
  int page() const;  // _SceneIndex when it is 1, 2 or 3; 0 otherwise
  void showFaces();
  void chooseStartingPage();
  void readTabFlag();
  void park();
  void placeHeader(const Value& v);
  void placePage(int p, const Value& v);
  void placeMenuRow(const Value& v);
  void placeArrows(const Value& v);
  void turnPage(int step);
  void highlight(int p, const Value& v);
  void restoreAlpha(const Value& v);
  void saveThen(std::function<void()> next);
  void leaveFor(int scene);
  void pickOnPage(int p, int focus);  // focus 0: the button under the mouse
  void startChosen(const Value& v);
  void moveFocus(const std::string& button);
  void confirmFocus();
  bool shown() const { return isEnabled() && _t5; }

  std::array<Attr<ActorRef>*, kMissions> buttons_;
};

}  // namespace dx
