// The hub's CHARACTER tab: the hero's picture in the chosen look, the player's name and two
// buttons, one that switches the look between the two heroes at once and one that leaves
// for the name entry. Mouse and pad both work.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_790_790_OpsCharacter : public SceneScript {
 public:
  explicit Design_790_790_OpsCharacter(Engine& engine);
  void init() override;

  DX_ATTR(bool, _t2, "t2", false);
  DX_ATTR(ActorRef, _ChangeAvatar, "Change_Avatar");
  DX_ATTR(ActorRef, _ChangeName, "Change_Name");
  DX_ATTR(ActorRef, _Avatar, "Avatar");
  DX_ATTR(bool, _t1, "t1", false);
  DX_ATTR(double, _UISoundChannel, "UI Sound Channel", 2);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(double, _PlayerAvatar, "PlayerAvatar", 0);
  DX_ATTR(std::string, _PlayerName, "PlayerName");
  DX_ATTR(bool, _GamepadChangeAvatar, "GamepadChangeAvatar", true);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _UseGameCenterName, "UseGameCenterName", false);

 private:
  void show();
  void hide();
  void switchLook();
  void enterName();
};

}  // namespace dx
