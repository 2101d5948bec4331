#include "scripts/tutorial/Design_826_826_TutorialMain.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

namespace {

// The panel behind the prompts: the menu background's look "5".
constexpr int kBoxType = 1103;
constexpr const char* kBoxLook = "5";
constexpr double kBoxTopDesktop = 230, kBoxTopTouch = 7;

}  // namespace

Design_826_826_TutorialMain::Design_826_826_TutorialMain(Engine& engine) : SceneScript(engine) {
  event(tutorial::kTutorialEnd, [this](const Args&) {
    // The touch walker's joystick does not belong on the result screen.
    if (_Mobile) removeJoystick(game::kHeroJoystick);
    setGameAttribute(game::ga::kSceneScore, -100);
    tutorial::leaveForResult(*this);
  });
  event(tutorial::kTextBox, [this](const Args&) {
    const double left =
        asNumber(getGameAttribute(game::ga::kEnemyCount)) - asNumber(getGameAttribute(game::ga::kEnemyKill));
    setAndNotify(_TextBox1, left > 0);
  });
  event(tutorial::kPrefsTab, [this](const Args&) {
    runLater(200, [this] { setAndNotify(_TextBox1, !game::gameFlag(*this, game::ga::kIsPaused)); });
  });
}

void Design_826_826_TutorialMain::init() {
  _Mobile = game::isMobileTrue(*this);
  runLater(100, [this] { shoutToScene(game::ev::kUpdatePlayer); });
  runLater(200, [this] {
    if (tutorial::tutorialIndex(*this) > 1) setAndNotify(_TextBox1, true);
  });
  startTest();
  onChange(_TextBox1, [this](const Value& v) {
    if (isEnabled() && v.boolean()) showBox();
  });
  onChange(_TextBox1, [this](const Value& v) {
    if (isEnabled() && !v.boolean()) hideBox();
  });
}

void Design_826_826_TutorialMain::startTest() {
  liftLeftoverPause();
  if (tutorial::indexIs(*this, 0)) {
    runLater(2000, [this] {
      setGameAttribute(game::ga::kTutorialIndex, 1);
      shoutToScene(tutorial::kTutorialUpdate);
    });
  } else {
    disableBehaviorForScene(tutorial::kQuestion);
  }
}

// A hero who dies while the opening question is up (in the water as it came up) restarts the
// scene with its pause left over and, past the question, nothing would lift it: the clock
// would stand and the prompts stay bare for the rest of the tutorial. Such a start is a fresh
// one: the pause goes, and the question comes up again.
void Design_826_826_TutorialMain::liftLeftoverPause() {
  const bool beforeTheAnswer = tutorial::indexIs(*this, 0) || tutorial::indexIs(*this, 1);
  if (!beforeTheAnswer || !game::gameFlag(*this, game::ga::kIsPaused)) return;
  setGameAttribute(game::ga::kIsPaused, false);
  setGameAttribute(game::ga::kTutorialIndex, 0);
}

// One panel at a time: a second "show" while one stands keeps it, so no panel is left behind
// that nothing would take away.
void Design_826_826_TutorialMain::showBox() {
  if (_TextBox.get().alive()) return;
  createRecycledActor(getActorType(kBoxType), 0, 0, BACK);
  getLastCreatedActor()->setAnimation(kBoxLook);
  _TextBox = getLastCreatedActor();
  const ActorRef box = _TextBox;
  runLater(100, [this, box] {
    if (!box.alive()) return;  // taken away before it was placed
    box->anchorToScreen();     // first, so that the place is in screen pixels wherever the camera is
    box->setX(tutorial::centredX(*this, box));
    box->setY(_Mobile ? kBoxTopTouch : kBoxTopDesktop);
  });
}

void Design_826_826_TutorialMain::hideBox() {
  if (!_TextBox.get().alive()) return;
  _TextBox->unanchorFromScreen();
  recycleActor(_TextBox);
}

}  // namespace dx
