/*
 * Builds a whole screen from one ChapterPage: init places the pictures and the button, runs the
 * enter and registerTitle hooks, then registers the text and input handlers. Mouse and pad differ
 * only in the fade they pass to confirm, which writes the flags and leaves. The page is held by
 * reference and read on every frame, so it must outlive the screen.
 */
#include "scripts/flow/chapter_screen.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/flow/flow_common.h"

namespace dx::game::flow {

namespace {
constexpr int kFrame = 1, kTownPicture = 2;
}  // namespace

void ChapterScreen::init() {
  const double w = getScreenWidth();
  const ActorRef frame = getActor(kFrame), town = getActor(kTownPicture);
  frame->setX(w / 2 - frame->getWidth() / 2);
  // Unlike the frame, the town is not centred: its left edge sits kPictureLeft left of the middle.
  town->setX(w / 2 - kPictureLeft);
  createRecycledActor(getActorType(kPlainButton), w / 5 - page_.buttonLeft, kButtonY, FRONT);
  setAndNotify(_Skip, getLastCreatedActor());
  setAndNotify(_Mobile, isMobileTrue(*this));
  town->setAnimation(page_.picture);
  setAndNotify(_Gamepad, gameFlag(*this, ga::kGamepad));
  if (!isMobileTrue(*this)) {
    enableJoystick();
    setJoySensitivity(kJoySensitivity);
    runLater(kPadMs, [this] { setAndNotify(_GamepadCalc, true); });
  }
  enter();
  registerTitle();
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    g.setColor(0xFFFFFF);
    for (const ChapterLine& line : page_.lines) {
      // The array has four slots; a chapter's end fills three, and the empty fourth stops the
      // loop.
      if (!line.text) break;
      g.setFont(getFont(line.font));
      g.drawString(line.text, getScreenWidth() / 5 - kTextLeft, line.y);
    }
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    g.setFont(getFont(kLabelFont));
    g.drawString(page_.label, getScreenWidth() / 5 - page_.labelLeft, kLabelY);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _Skip->isMouseDown() && !isTransitioning()) confirm(page_.mouseFade);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && _Gamepad && game::isPadStart(button) && !isTransitioning()) confirm(page_.padFade);
  });
}

void ChapterScreen::confirm(double fade) {
  // Clearing comes first, so a page naming one flag for both would still end with it true.
  if (page_.clearFlag) setGameAttribute(page_.clearFlag, false);
  setGameAttribute(page_.setFlag, true);
  leaveFor(*this, page_.next, fade);
}

}  // namespace dx::game::flow
