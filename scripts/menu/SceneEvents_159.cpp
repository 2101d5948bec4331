/*
 * Asks about crashes and turns whichever answer flag becomes true into a stored value and a way
 * out. init creates the buttons off screen, places them a moment later and registers one listener
 * per row of kAnswers. Each listener passes its row to answer(), which stores the value, saves,
 * waits and then leaves. No mouse or pad input is read here; the flags are the only way in.
 */
#include "scripts/menu/SceneEvents_159.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/menu/menu_common.h"

namespace dx {

namespace {
constexpr int kQuestionFont = 1217, kCaptionFont = 871;
constexpr int kButton = 1101, kSpareButton = 1097, kBackdrop = 1287;
constexpr double kPlaceDelay = 100, kYesDelay = 2000, kLaterDelay = 200, kLeaveFade = 0.2;
constexpr double kBackdropScale = 1.8, kGrowSeconds = 0.1;

// What each answer stores and where it leads after the save.
struct Answer {
  const char* field;
  bool crashing;
  int scene;
  double delay;
};
// What is stored and where it leads are independent: _AskAgain stores true as _Yes does, but goes
// to the same scene as _No after the same short wait. The field text has to match the attribute's
// name, underscore included, for the listener to be notified.
constexpr Answer kAnswers[] = {
    {"_Yes", true, game::scene::kVote, kYesDelay},
    {"_No", false, game::scene::kPreOps, kLaterDelay},
    {"_AskAgain", true, game::scene::kPreOps, kLaterDelay},
};
}  // namespace

SceneEvents_159::SceneEvents_159(Engine& engine) : SceneScript(engine) {}

void SceneEvents_159::init() {
  if (ActorRef a = getActor(3)) a->setX(menu::centredX(*this, a), true, true);
  _buttonNo = menu::createButton(*this, kButton, "4", -100, -100, FRONT);
  _buttonYes = menu::createButton(*this, kButton, "4", -100, -100, FRONT);
  _buttonAskAgain = menu::createButton(*this, kButton, "4", -100, -100, FRONT);
  menu::createButton(*this, kSpareButton, menu::kFocusedLook, -200, -200, FRONT);
  menu::createButton(*this, kSpareButton, menu::kPlainLook, -200, -200, FRONT);
  runLater(kPlaceDelay, [this] { setAndNotify(_ResetGame, false); });
  _BlueBkgd = menu::createButton(*this, kBackdrop, "", 0, 0, BACK);
  if (_BlueBkgd.get()) {
    _BlueBkgd->growTo(kBackdropScale, kBackdropScale, kGrowSeconds, Easing::Linear);
    // Centres the backdrop for its final size without waiting for the growth to finish. With a
    // width of 320 on a screen 480 wide, x = 240 - 0.9 * 320 = -48, and the grown width of 576
    // overhangs by 48 on each side.
    _BlueBkgd->setX(getScreenWidth() / 2 - kBackdropScale / 2 * _BlueBkgd->getWidth(), true, true);
    _BlueBkgd->setZIndex(0);
  }
  _Mobile = isTrue(getGameAttribute(game::ga::kIsMobile));
  setGameAttribute(game::ga::kIsPaused, false);
  runLater(kPlaceDelay, [this] {
    menu::moveCentred(*this, _buttonYes, 120);
    menu::moveCentred(*this, _buttonNo, 160);
    menu::moveCentred(*this, _buttonAskAgain, 200);
  });

  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    menu::drawCentred(*this, g, kQuestionFont, "ARE YOU EXPERIENCING CRASHES?", 65);
    menu::drawCentred(*this, g, kCaptionFont, "YES", 132);
    menu::drawCentred(*this, g, kCaptionFont, "NO", 172);
    menu::drawCentred(*this, g, kCaptionFont, "ASK LATER", 211);
  });
  for (const Answer& a : kAnswers)
    addPropertyChangeListener(a.field, [this, a](const Value& v) {
      // The row is captured by value, so the listener does not depend on the loop variable, which
      // is gone by the time an answer arrives.
      if (isEnabled() && isTrue(v)) answer(a.crashing, a.scene, a.delay);
    });
}

void SceneEvents_159::answer(bool crashing, int scene, double delay) {
  // Stored before the save so that the save includes it. The delay counts from the save's
  // callback, not from the press.
  setGameAttribute("MobileCrashing", crashing);
  menu::saveThen(*this, "Crash prompt",
                 [this, scene, delay] { runLater(delay, [this, scene] { menu::leaveTo(*this, scene, kLeaveFade); }); });
}

}  // namespace dx
