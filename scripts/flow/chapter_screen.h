// The screens between the campaign's chapters, and the victory screen built the same way:
// the town picture, a few lines of text and one button. The mouse on the button, or the
// pad's start buttons while pad navigation was on at entry, confirm it: the chapter flags
// change and the next scene cross-fades in.
#pragma once

#include <array>

#include "platform/script/script.h"

namespace dx::game::flow {

struct ChapterLine {
  double y = 0;
  int font = 0;
  const char* text = nullptr;  // drawn verbatim, blanks included; none ends the lines
};

// What one of the screens shows and does.
struct ChapterPage {
  double buttonLeft;    // the button's distance left of a fifth of the screen width
  const char* picture;  // the town picture's animation
  std::array<ChapterLine, 4> lines;
  const char* label;
  double labelLeft;       // the label's distance left of a fifth of the screen width
  const char* clearFlag;  // set false on confirmation (none for the first briefing)
  const char* setFlag;    // then set true
  int next;
  double mouseFade, padFade;
};

class ChapterScreen : public SceneScript {
 public:
  static constexpr double kButtonY = 205, kLabelY = 210, kTextLeft = 40, kPictureLeft = 15;
  static constexpr double kPadMs = 200, kJoySensitivity = 0.15;

  ChapterScreen(Engine& engine, const ChapterPage& page) : SceneScript(engine), page_(page) {}
  void init() override;

  DX_ATTR(ActorRef, _Skip, "Skip");
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);

 protected:
  // What the screen does on entry once pad input is set up.
  virtual void enter() {}
  // Drawing handlers before the lines of text.
  virtual void registerTitle() {}
  // The confirmation's writes and the switch.
  virtual void confirm(double fade);

 private:
  const ChapterPage& page_;
};

}  // namespace dx::game::flow
