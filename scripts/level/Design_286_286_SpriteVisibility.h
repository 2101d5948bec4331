// Shows, hides or toggles its actor's image on the ShowSprite, HideSprite and ToggleSprite
// events, and publishes the state every step as an actor value for other scripts to read.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_286_286_SpriteVisibility : public ActorScript {
 public:
  explicit Design_286_286_SpriteVisibility(Engine& engine);
  void init() override;

  DX_ATTR(bool, _IsVisible, "Is Visible?", false);
  DX_ATTR(bool, _IsInitiallyVisible, "Is Initially Visible?", true);
  // The name this behaviour carries on its actor: it sends its own events through it.
  DX_ATTR(std::string, _thisbehavior, "this behavior", "Sprite Visibility");
  DX_ATTR(std::string, _VisiblityMessage, "Visiblity Message", "Is Sprite Visible?");

 private:
  void showSprite();
  void hideSprite();
  void toggleSprite();
};

}  // namespace dx
