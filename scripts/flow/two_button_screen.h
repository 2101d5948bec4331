// The screens that end with REPLAY and CONTINUE (the mission tally and the tutorial result):
// two menu buttons a quarter and three quarters across, their captions, the pad focus on one
// of them (CONTINUE first), the pad's left and right moving it, its start buttons pressing
// it, and the pad check that turns pad navigation on when the pad sensor reports a pad.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx::game::flow {

class TwoButtonScreen : public SceneScript {
 public:
  static constexpr double kButtonY = 250, kLabelY = 255, kPlaceMs = 200, kPadCheckMs = 100;
  static constexpr double kDimmed = 0.5;

  explicit TwoButtonScreen(Engine& engine) : SceneScript(engine) {}

  DX_ATTR(ActorRef, _PlayAgain, "PlayAgain");
  DX_ATTR(ActorRef, _Continue, "Continue");
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _GamepadNext, "GamepadNext?", true);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);

 protected:
  // The pad's start buttons on the focused button; the screen decides what a press does.
  virtual void padReplay() = 0;
  virtual void padContinue() = 0;
  virtual bool buttonsLocked() const { return false; }

  // Both buttons at (0, 0) in the back layer until they are placed.
  void createButtons();
  void placeButtons();
  // The focused button shows animation "3", the other "1"; with the pad in use the focused
  // one is opaque and the other dimmed.
  void showFocus();
  void registerFocusListeners();
  void registerPadHandlers();
  void drawButtonLabels(Graphics& g) const;
  static bool isConfirm(const std::string& button);

 private:
  void navigate(const std::string& button);
  void traceInput(const std::string& button) const;
  void setLook(double playAgainAlpha, double continueAlpha);
};

}  // namespace dx::game::flow
