// "PostTutorial", after the tutorial: a word of praise when it was finished or a taunt when
// it was left, one of three pairs by the dice, and REPLAY (the tutorial again) or CONTINUE
// (on to the hub, the campaign at its start).
#pragma once

#include "platform/script/script.h"
#include "scripts/flow/two_button_screen.h"

namespace dx {

class SceneEvents_148 : public game::flow::TwoButtonScreen {
 public:
  static constexpr double kFirstLineY = 55, kSecondLineY = 115, kLeaveMs = 200, kLeaveFade = 0.2;
  static constexpr double kJoySensitivity = 0.15;
  static constexpr int kTutorialAtlas = 8;

  struct Message {
    const char* first;
    const char* second;
  };
  // The pair shown for the verdict and the dice (1 to 3).
  static const Message& messageFor(bool winner, int dice);

  explicit SceneEvents_148(Engine& engine) : TwoButtonScreen(engine) {}
  void init() override;

  DX_ATTR(bool, _MoveToNext, "MoveToNext", false);
  DX_ATTR(double, _Dice, "Dice", 0);
  DX_ATTR(bool, _Winner, "Winner", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);

 protected:
  void padReplay() override { replay(false); }
  void padContinue() override { advance(false); }
  bool buttonsLocked() const override { return chosen_; }

 private:
  void replay(bool byMouse);
  void advance(bool byMouse);
  void startAgain();

  // Set once REPLAY or CONTINUE is chosen, so the other cannot undo its writes in the wait.
  bool chosen_ = false;
};

}  // namespace dx
