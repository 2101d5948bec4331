/*
 * Runs a yes-or-no question from one flag, _01, which the tutorial update event sets by comparing
 * the tutorial index with 1. When it turns true, the handlers build the panel, freeze the hero and
 * pause the game; when it turns false, they clear the panel and give the hero his movement back.
 * Mouse and pad answers share answered_, so the first one counts. YES moves the index to 2 and
 * shouts the update again, which is what turns _01 false; NO leaves for the result.
 */
#include "scripts/tutorial/Design_813_813_Tutorial01.h"

#include <utility>

#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

namespace {

constexpr int kPanelType = 1103, kButtonType = 1097;
constexpr const char* kPanelLook = "1";
constexpr const char* kButtonLook = "3";
constexpr double kYesTop = 125, kNoTop = 205;
constexpr int kHeadingFont = 1218;
constexpr int kClickSound = 1151;

// The texts of the question, top to bottom: font and height.
struct Line {
  int font;
  double y;
};
constexpr Line kQuestionLine{kHeadingFont, 80}, kYesLine{kHeadingFont, 130}, kYesText{tutorial::kPromptFont, 150},
    kNoLine{kHeadingFont, 210}, kNoText{tutorial::kPromptFont, 230};

}  // namespace

Design_813_813_Tutorial01::Design_813_813_Tutorial01(Engine& engine)
    : SceneScript(engine), click_(getSound(kClickSound)) {
  // The same event opens and closes the question: index 1 gives true, and every other index gives
  // false.
  event(tutorial::kTutorialUpdate,
        [this](const Args&) { runLater(100, [this] { setAndNotify(_01, tutorial::indexIs(*this, 1)); }); });
  event(game::ev::kUpdateLoad, [this](const Args&) {
    if (!_01) return;
    runLater(100, [this] {
      setAndNotify(_Load, tutorial::hudLoad(*this));
      // The texts show from a load of 1 upward: 0.9 hides them, 1 shows them. The panel and
      // buttons are not touched.
      setAndNotify(_ShowText, !(_Load < 1));
    });
  });
  event(tutorial::kPrefsTab, [this](const Args&) {
    runLater(200, [this] { setAndNotify(_ShowText, !game::gameFlag(*this, game::ga::kIsPaused)); });
  });
}

void Design_813_813_Tutorial01::init() {
  _Mobile = game::isMobileTrue(*this);
  _Gamepad = game::gameFlag(*this, game::ga::kGamepad);
  // freezeHero() does nothing while _Hero is unset, so this lookup has to run before the question
  // opens. The controller's fresh start waits 2000 ms before it sets index 1, which leaves room
  // for these 200 ms.
  runLater(200, [this] { findHero(); });
  addWhenDrawingListener([this](Graphics& g, double, double) { draw(g); });
  registerQuestionHandlers();
  onChange(_GamepadCalc, [this](const Value& v) {
    if (isEnabled() && v.boolean()) highlight();
  });
  addMousePressedListener([this] {
    if (asking() && _button1->isMouseDown()) accept();
  });
  addMousePressedListener([this] {
    if (asking() && _button2->isMouseDown()) declineByMouse();
  });
  addAnyGamepadPressedListener([this](const std::string& b) { padSelect(b); });
  addAnyGamepadPressedListener([this](const std::string& b) { padConfirm(b); });
  addWhenUpdatedListener({}, [this](double, List) { holdHeroStill(); });
}

void Design_813_813_Tutorial01::registerQuestionHandlers() {
  // Binds a member function to one direction of _01: the listener hears both values, and the
  // comparison with wanted lets through the matching one.
  auto on = [this](bool wanted, void (Design_813_813_Tutorial01::*fn)()) {
    onChange(_01, [this, wanted, fn](const Value& v) {
      if (isEnabled() && v.boolean() == wanted) (this->*fn)();
    });
  };
  on(true, &Design_813_813_Tutorial01::buildQuestion);
  on(false, &Design_813_813_Tutorial01::takeDown);
  on(true, &Design_813_813_Tutorial01::freezeHero);
  on(false, &Design_813_813_Tutorial01::releaseHero);
  on(true, &Design_813_813_Tutorial01::pause);
}

void Design_813_813_Tutorial01::findHero() {
  // With several living members the last in the list is kept; with none, _Hero stays as it was.
  const List members = getGroupMembers(getActorGroup(game::kHeroGroup));
  for (const Value& m : *members)
    if (m.isActor() && m.actor().alive()) _Hero = m.actor();
}

void Design_813_813_Tutorial01::draw(Graphics& g) {
  if (!asking() || !_ShowText) return;
  tutorial::drawCentred(*this, g, kQuestionLine.font, _Question, kQuestionLine.y);
  tutorial::drawCentred(*this, g, kYesLine.font, "YES", kYesLine.y);
  tutorial::drawCentred(*this, g, kYesText.font, _Text1, kYesText.y);
  tutorial::drawCentred(*this, g, kNoLine.font, "NO", kNoLine.y);
  tutorial::drawCentred(*this, g, kNoText.font, _Text2, kNoText.y);
}

void Design_813_813_Tutorial01::buildQuestion() {
  createRecycledActor(getActorType(kPanelType), 0, 0, FRONT);
  getLastCreatedActor()->setAnimation(kPanelLook);
  _Background = getLastCreatedActor();
  runLater(100, [this] {
    _Background->anchorToScreen();
    _Background->setX(tutorial::centredX(*this, _Background));
    // Centres the panel by height, with 15 more on desktop: a panel 200 high on a screen of 480
    // gets 240 - 100 + 15 = 155.
    _Background->setY(getScreenHeight() / 2 - _Background->getHeight() / 2 + (_Mobile ? 0 : 15));
  });
  createRecycledActor(getActorType(kButtonType), 0, 0, FRONT);
  getLastCreatedActor()->setAnimation(kButtonLook);
  _button1 = getLastCreatedActor();
  createRecycledActor(getActorType(kButtonType), 0, 0, FRONT);
  getLastCreatedActor()->setAnimation(kButtonLook);
  _button2 = getLastCreatedActor();
  runLater(100, [this] {
    // The loop holds pointers to the attributes, so it places whichever actors they name when the
    // timer fires. Anchoring precedes the coordinates, which are screen pixels.
    for (auto [button, top] : {std::pair{&_button1, kYesTop}, std::pair{&_button2, kNoTop}}) {
      (*button)->anchorToScreen();
      (*button)->setX(tutorial::centredX(*this, *button));
      (*button)->setY(top);
    }
  });
}

// Actors already gone or never made are skipped, so a false with no question up recycles nothing.
void Design_813_813_Tutorial01::takeDown() {
  for (Attr<ActorRef>* a : {&_Background, &_button1, &_button2})
    if (a->get().alive()) recycleActor(*a);
}

void Design_813_813_Tutorial01::freezeHero() {
  // Walking speaks for all three behaviours: they go off together here and come back together in
  // releaseHero(), so a repeated call finds walking already switched and returns.
  if (!_Hero.get() || !_Hero->isBehaviorEnabled(game::bh::kWalking)) return;
  for (const char* b : {game::bh::kWalking, game::bh::kJumping, game::bh::kRecon}) _Hero->disableBehavior(b);
  holdHeroStill();
}

// With his walk off the hero is pushed no more, but the speed it gave him would carry him on,
// into the water or off a ledge: the brake eases only a hero who holds no direction, and the
// walk's last push is still on its way. So while the question is up he stands where he is
// whatever the player holds, and a hero in the air comes straight down.
void Design_813_813_Tutorial01::holdHeroStill() {
  if (asking() && _Hero.get().alive() && !_Hero->isBehaviorEnabled(game::bh::kWalking)) _Hero->setXVelocity(0);
}

void Design_813_813_Tutorial01::releaseHero() {
  if (!_Hero.get() || _Hero->isBehaviorEnabled(game::bh::kWalking)) return;
  for (const char* b : {game::bh::kWalking, game::bh::kJumping, game::bh::kRecon}) _Hero->enableBehavior(b);
}

void Design_813_813_Tutorial01::pause() {
  // Set before the shout, because listeners to the prefs event, such as the skip button's, read
  // this attribute to learn the state.
  setGameAttribute(game::ga::kIsPaused, true);
  shoutToScene(game::ev::kPrefs);
}

// The pause and index change at once, but the question stays up until the shouts 200 ms later and
// the 100 ms delay of the update handler, about 300 ms in all. answered_ blocks a second answer in
// that time.
void Design_813_813_Tutorial01::accept() {
  if (answered_) return;
  answered_ = true;
  setGameAttribute(game::ga::kIsPaused, false);
  setGameAttribute(game::ga::kTutorialIndex, 2);
  runLater(200, [this] { startStep2(); });
}

// The first shout has the controller show its prompt panel if enemies are left, the second closes
// this question, and the third makes listeners read the lifted pause.
void Design_813_813_Tutorial01::startStep2() {
  shoutToScene(tutorial::kTextBox);
  shoutToScene(tutorial::kTutorialUpdate);
  shoutToScene(game::ev::kPrefs);
}

void Design_813_813_Tutorial01::declineByMouse() {
  // The transition test comes before answered_ is set, so a press during a transition does not use
  // up the answer.
  if (answered_ || isTransitioning()) return;
  answered_ = true;
  if (_Mobile && game::gameFlag(*this, game::ga::kCreatedJoystick)) {
    setGameAttribute(game::ga::kCreatedJoystick, false);
    removeJoystick(game::kHeroJoystick);
  }
  setGameAttribute(game::ga::kSceneScore, -100);
  tutorial::leaveForResult(*this);
}

// Unlike the mouse's NO, this one resets the pause, index and seconds itself, then waits 200 ms
// before leaving; answered_ covers that wait.
void Design_813_813_Tutorial01::declineByPad() {
  if (answered_) return;
  answered_ = true;
  setGameAttribute(game::ga::kIsPaused, false);
  setGameAttribute(game::ga::kTutorialIndex, 0);
  setGameAttribute(game::ga::kSceneScore, -100);
  setGameAttribute(game::ga::kSceneSeconds, 0);
  runLater(200, [this] { tutorial::leaveForResult(*this); });
}

bool Design_813_813_Tutorial01::padAnswers() const { return asking() && !_Mobile && _Gamepad; }

void Design_813_813_Tutorial01::padSelect(const std::string& button) {
  if (!padAnswers()) return;
  // "0, 3" chooses YES and "0, 0" chooses NO. Other buttons leave the choice alone but still reach
  // the delayed highlight below, so they make the current choice visible.
  if (button == "0, 3" || button == "0, 0") {
    setAndNotify(_GamepadPlayLevel, button == "0, 3");
    game::playEffect(*this, click_);
  }
  runLater(100, [this, button] {
    if (game::gameFlag(*this, game::ga::kDebug)) {
      trace("gamepad: " + toText(getGameAttribute(game::ga::kGamepad)));
      trace("input: " + button);
    }
    // This class does not set _GamepadCalc back to false, so later highlights rely on the
    // notification going out even when the value is already true.
    setAndNotify(_GamepadCalc, true);
  });
}

void Design_813_813_Tutorial01::highlight() {
  _button1->setAlpha(_GamepadPlayLevel ? 1.0 : 0.5);
  _button2->setAlpha(_GamepadPlayLevel ? 0.5 : 1.0);
}

void Design_813_813_Tutorial01::padConfirm(const std::string& button) {
  if (!padAnswers() || !game::isPadStart(button)) return;
  // _GamepadPlayLevel is true by default, so pressing start before choosing anything answers YES.
  if (_GamepadPlayLevel)
    accept();
  else
    declineByPad();
}

}  // namespace dx
