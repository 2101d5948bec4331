// "PostScene", the tally after a won mission. It works out the mission's score once, shows
// it with the goal, the time left, the kills, the rounds left and the lives lost, and offers
// REPLAY (the same mission again, nothing saved) and CONTINUE (the next mission named, the
// game saved, on to the rewards).
#pragma once

#include <string>

#include "platform/script/script.h"
#include "scripts/flow/two_button_screen.h"

namespace dx {

class SceneEvents_75 : public game::flow::TwoButtonScreen {
 public:
  static constexpr double kScoreY = 45, kReplayWaitMs = 200;
  static constexpr double kReplayFade = 0.2, kContinueFade = 0.1;

  // What a mission is worth on each difficulty: per kill, per life lost and for the goal.
  struct Worth {
    double kill, life, goal;
  };
  static constexpr Worth kEasy = {100, 100, 1500}, kHard = {500, 500, 3000};

  explicit SceneEvents_75(Engine& engine) : TwoButtonScreen(engine) {}
  void init() override;

  DX_ATTR(double, _Timer, "Timer", 0);
  DX_ATTR(std::string, _seconds, "seconds");
  DX_ATTR(double, _XOffset, "X Offset", 300);
  DX_ATTR(double, _Y, "Y", 110);
  DX_ATTR(double, _YOffset, "Y Offset", 17);
  DX_ATTR(double, _ButtonOffset, "Button Offset", 120);
  DX_ATTR(bool, _MoveToNext, "MoveToNext", false);
  DX_ATTR(bool, _GamepadSelector, "GamepadSelector", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _LevelTimer, "LevelTimer", 0);
  DX_ATTR(bool, _PressButton, "PressButton", false);

  // The mission score: kills, rounds left, seconds left and the goal, less the lives lost.
  static double missionScore(bool easy, double kills, double ammunition, double timer, double livesLost);
  // A number's text with a leading "0" below 10, as the clock's seconds are shown.
  static std::string paddedSeconds(double seconds);

 protected:
  void padReplay() override { replay(false); }
  void padContinue() override { advance(false); }
  bool buttonsLocked() const override { return _PressButton || chosen_; }

 private:
  bool easy() const;
  void drawRow(Graphics& g, int font, const std::string& label, double y, const std::string& value) const;
  void registerDrawing();
  void replay(bool byMouse);
  void advance(bool byMouse);

  // Set once REPLAY or CONTINUE is chosen: the other cannot act on counters already handed on.
  bool chosen_ = false;
};

}  // namespace dx
