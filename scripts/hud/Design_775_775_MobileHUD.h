// The touch screen's mission controls: seven buttons along the bottom and at the top left
// (fire, jump and grenade in the three slots the player chose, recon, prefs and two base
// strips). Fingers on them become the hero's fire, jump, grenade, reload and recon events,
// each released by the end of the very touch that began it. Off on the desktop.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_775_775_MobileHUD : public SceneScript {
 public:
  explicit Design_775_775_MobileHUD(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _mobBase, "mob_Base");
  DX_ATTR(ActorRef, _mobFire, "mob_Fire");
  DX_ATTR(ActorRef, _mobJump, "mob_Jump");
  DX_ATTR(ActorRef, _mobGrenade, "mob_Grenade");
  DX_ATTR(ActorRef, _mobPrefs, "mob_Prefs");
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _mopo1, "mopo_1", 200);
  DX_ATTR(double, _mopo2, "mopo_2", 250);
  DX_ATTR(double, _mopo3, "mopo_3", 300);
  DX_ATTR(Value, _insBase, "ins_Base");
  DX_ATTR(Value, _insFire, "ins_Fire");
  DX_ATTR(Value, _insJump, "ins_Jump");
  DX_ATTR(Value, _insGrenade, "ins_Grenade");
  DX_ATTR(Value, _insPrefs, "ins_Prefs");
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(Value, _mobReload, "mob_Reload");
  DX_ATTR(Value, _insReload, "ins_Reload");
  DX_ATTR(double, _Load, "Load", 0);
  DX_ATTR(bool, _Paused, "Paused", false);
  DX_ATTR(bool, _Left, "Left", false);
  DX_ATTR(bool, _Joystick, "Joystick", false);
  DX_ATTR(double, _Fire, "Fire", 0);
  DX_ATTR(double, _Grenade, "Grenade", 0);
  DX_ATTR(double, _Jump, "Jump", 0);
  DX_ATTR(double, _FireID, "FireID", 0);
  DX_ATTR(double, _JumpID, "JumpID", 0);
  DX_ATTR(bool, _DidFire, "DidFire", false);
  DX_ATTR(Value, _mobBaser, "mob_Baser");
  DX_ATTR(bool, _PrefsSwitch, "PrefsSwitch", false);
  DX_ATTR(ActorRef, _mobBase2, "mob_Base2");
  DX_ATTR(ActorRef, _mobRecon, "mob_Recon");
  DX_ATTR(double, _ReconID, "ReconID", 0);
  DX_ATTR(bool, _ReconMode, "ReconMode", false);
  DX_ATTR(bool, _IsAlive, "IsAlive?", true);

 private:
  void createButtons();
  void readLayout();
  void layOut();
  void findHero();
  void readLoad();
  double slotEdge(double slot) const;
  double reconX() const;
  void touchBegan(const TouchPoint& t);
  void touchEnded(const TouchPoint& t);
  void fire(const Value& now);
  void openPrefs(const Value& now);
  void shoutOnHero(const char* event);
};

}  // namespace dx
