// The Ops hub's tab bar and the owner of its six tab flags. It builds the backdrop, the side
// panels and the bar of tab buttons along the bottom of the screen, switches tabs by mouse
// and by the pad's left and right, clicks, and tells every tab after each switch.
#pragma once

#include <array>

#include "platform/script/script.h"

namespace dx {

class Design_786_786_OpsMatrix : public SceneScript {
 public:
  explicit Design_786_786_OpsMatrix(Engine& engine);
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(ActorRef, _OpsTabY, "OpsTab_Y");
  DX_ATTR(ActorRef, _tab1, "tab1");
  DX_ATTR(ActorRef, _tab2, "tab2");
  DX_ATTR(ActorRef, _tab3, "tab3");
  DX_ATTR(ActorRef, _tab4, "tab4");
  DX_ATTR(ActorRef, _tab5, "tab5");
  DX_ATTR(ActorRef, _tab6, "tab6");
  DX_ATTR(bool, _t1, "t1", false);
  DX_ATTR(ActorRef, _OpsIconY, "OpsIcon_Y");
  DX_ATTR(ActorRef, _tabicon1, "tabicon1");
  DX_ATTR(ActorRef, _tabicon2, "tabicon2");
  DX_ATTR(ActorRef, _tabicon3, "tabicon3");
  DX_ATTR(ActorRef, _tabicon4, "tabicon4");
  DX_ATTR(ActorRef, _tabicon5, "tabicon5");
  DX_ATTR(ActorRef, _tabicon6, "tabicon6");
  DX_ATTR(bool, _t2, "t2", false);
  DX_ATTR(bool, _t3, "t3", false);
  DX_ATTR(bool, _t4, "t4", false);
  DX_ATTR(bool, _t5, "t5", false);
  DX_ATTR(bool, _t6, "t6", false);
  DX_ATTR(ActorRef, _BG1, "BG1");
  DX_ATTR(ActorRef, _VertBG1, "VertBG1");
  DX_ATTR(double, _UISoundChannel, "UI Sound Channel", 2);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _SwitchTabs, "SwitchTabs", false);
  DX_ATTR(ActorRef, _VertBG2, "VertBG2");
  DX_ATTR(ActorRef, _tabBlank1, "tabBlank1");
  DX_ATTR(ActorRef, _tabBlank2, "tabBlank2");
  DX_ATTR(ActorRef, _BlueBkgd, "BlueBkgd");

 private:
  std::array<Attr<bool>*, 6> flags();
  std::array<Attr<ActorRef>*, 6> tabs();
  std::array<Attr<ActorRef>*, 6> icons();
  void showActiveTab(int tab);
  void chooseTab(int tab);
  void onFlag(int tab, const Value& v);
  void placeBackground();
  void placeIcons();
  void placePanels(bool shown);
  void onSwitchTabs(const Value& v);
  void onPadStep(const std::string& button);
  void onPadApply(const Value& v);
  void drawLabels(Graphics& g);
};

}  // namespace dx
