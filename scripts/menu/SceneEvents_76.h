// The title menu, the first scene. It loads the saved game and offers NEW GAME and QUIT, or,
// once there is a score, CONTINUE, RESET (a new game after a confirmation) and QUIT; six
// page buttons open the game's pages on the web. Mouse and pad both drive it: on the pad a
// focus moves over the menu buttons (alpha 1.0 against 0.5) and "0, 7" or "0, 8" confirms.
#pragma once

#include <vector>

#include "platform/script/script.h"

namespace dx {

class Graphics;

class SceneEvents_76 : public SceneScript {
 public:
  // Scenes the menu leaves to.
  // Actor types of its buttons.
  static constexpr int kMenuButton = 1101, kConfirmButton = 1097, kPageButton = 1114;
  // Fonts of the button labels, the confirmation labels and the version line.
  static constexpr int kLabelFont = 871, kConfirmFont = 1218, kVersionFont = 1270;

  explicit SceneEvents_76(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _buttonNewGame, "button_NewGame");
  DX_ATTR(ActorRef, _buttonContinue, "button_Continue");
  DX_ATTR(ActorRef, _buttonExit, "button_Exit");
  DX_ATTR(ActorRef, _buttonSMFacebook, "buttonSM_Facebook");
  DX_ATTR(ActorRef, _buttonSMTwitter, "buttonSM_Twitter");
  DX_ATTR(ActorRef, _buttonSMGoogle, "buttonSM_Google");
  DX_ATTR(ActorRef, _buttonSMInstagram, "buttonSM_Instagram");
  DX_ATTR(ActorRef, _buttonSMPinterest, "buttonSM_Pinterest");
  DX_ATTR(ActorRef, _buttonSMTumblr, "buttonSM_Tumblr");
  DX_ATTR(bool, _ResetGame, "ResetGame", false);
  DX_ATTR(ActorRef, _buttonResetGame, "button_ResetGame");
  DX_ATTR(ActorRef, _buttonResetGameReturn, "button_ResetGameReturn");
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _PlayerScore, "PlayerScore", 0);
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(bool, _GamepadSelector, "GamepadSelector", false);
  DX_ATTR(bool, _SocialLink, "SocialLink", false);
  DX_ATTR(double, _SocialNumber, "SocialNumber", 0);

 private:
  enum class Layout { NoScore, WithScore, Confirmation };
  enum class Movement { Ends, Wraps, Toggles };

  Layout layout() const;
  bool hasScore() const { return _PlayerScore != 0; }
  // The menu buttons of the layout on screen, top to bottom: the pad's focus order.
  std::vector<ActorRef> focusOrder() const;
  Movement movement() const;

  // Entry.
  void createButtons();
  void onLoaded(bool ok);
  // Layouts.
  void placeMenuButtons();
  void placePageButtons();
  void showMainLayout();
  void showConfirmation();
  void hide(const ActorRef& a, double at);
  // Drawing.
  void drawLabels(Graphics& g, bool touch);
  void drawVersion(Graphics& g);
  // Mouse.
  void mainButtonsPressed();
  void confirmationButtonsPressed();
  void pageButtonsPressed();
  void openPage();
  // Pad.
  void navigate(const std::string& input);
  void move(bool up);
  void checkPadUse();
  void redrawFocus();
  void clearFocus();
  void padConfirm();
  // Ways out.
  void newGameByMouse();
  void newGameThenStoryLater();
  void continueByMouse();
  void continueByPad();
  void quit();
  void goToStory();
  void releaseAtlases(std::initializer_list<int> ids);
  void openConfirmation() { setAndNotify(_ResetGame, true); }
  void closeConfirmation() { setAndNotify(_ResetGame, false); }

  struct PadAction {
    Layout layout;
    int index;
    void (SceneEvents_76::*act)();
  };
  static const PadAction kPadActions[];
};

}  // namespace dx
