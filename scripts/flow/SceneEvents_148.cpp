/*
 * Shows the verdict on the tutorial and carries out the player's choice. init() sets up the two
 * buttons of TwoButtonScreen, fixes the verdict and the dice once, and registers the drawing and
 * input listeners. Mouse and pad both end in replay() or advance(), which differ by input in what
 * they write and when. The first choice sets chosen_, which shuts out a second one during the 200
 * ms before the scene is left.
 */
#include "scripts/flow/SceneEvents_148.h"

#include <algorithm>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {
using namespace game;
namespace fl = game::flow;
using Message = SceneEvents_148::Message;
constexpr int kSceneArt = 1;  // the placed picture, centred on entry

// Kept as they stand, the trailing blank and the quote codes included; the drawing shows each
// code as the quote it stands for.
constexpr Message kPraise[] = {
    {"Keep it up! ", "You have what it takes to win!"},
    {"Don~x2019t stop!", "Victory is possible with that attitude!"},
    {"Nice Work!", "You just might be the next champion!"},
};
constexpr Message kTaunts[] = {
    {"Sorry!", "Losers don~x2019t survive in this game!"},
    {"Don~x2019t cry.", "Try again with your brain connected!"},
    {"Boo.", "Try again if youre not too scared!"},
};
}  // namespace

// The dice value is forced into 1 to 3 before it becomes an index: 0 gives the first pair and 7
// the third.
const Message& SceneEvents_148::messageFor(bool winner, int dice) {
  const int i = std::clamp(dice, 1, 3) - 1;
  return winner ? kPraise[i] : kTaunts[i];
}

void SceneEvents_148::init() {
  const ActorRef art = getActor(kSceneArt);
  art->setX(getScreenWidth() * 0.5 - art->getWidth() * 0.5);
  setAndNotify(_Gamepad, gameFlag(*this, ga::kGamepad));
  runLater(kPlaceMs, [this] {
    if (_Gamepad) {
      enableJoystick();
      setJoySensitivity(kJoySensitivity);
    }
    setAndNotify(_GamepadCalc, true);
  });
  setGameAttribute(ga::kCheckpoint, 1);
  setGameAttribute(ga::kIsPaused, false);
  // The buttons must exist before their height is set and the focus is shown.
  createButtons();
  _PlayAgain->setY(kButtonY);
  _Continue->setY(kButtonY);
  if (_Gamepad) showFocus();
  runLater(kPlaceMs, [this] { placeButtons(); });
  // Only a score of 0 or more, held as a number, says the tutorial was finished.
  const Value score = getGameAttribute(ga::kSceneScore);
  // A score of 0 brings praise; -1, or a value that is not a number, brings a taunt.
  const bool finished = score.isNumber() && score.number() >= 0;
  setAndNotify(_Dice, randomInt(1, 3));
  setAndNotify(_Winner, finished);
  setGameAttribute(ga::kLivesLost, 0);
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    const Message& m = messageFor(_Winner, static_cast<int>(_Dice.get()));
    g.setColor(0xFFFFFF);
    g.setFont(getFont(fl::kTitleFont));
    g.drawString(m.first, fl::centredX(*this, getFont(fl::kTitleFont), m.first), kFirstLineY);
    g.setFont(getFont(fl::kSmallFont));
    g.drawString(m.second, fl::centredX(*this, getFont(fl::kSmallFont), m.second), kSecondLineY);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled()) drawButtonLabels(g);
  });
  registerFocusListeners();
  addMousePressedListener([this] {
    if (!isEnabled() || isTransitioning() || chosen_) return;
    if (_PlayAgain->isMouseDown()) replay(true);
    // chosen_ is tested again because replay() may have set it during this same press.
    if (_Continue->isMouseDown() && !chosen_) advance(true);
  });
  registerPadHandlers();
}

// The mouse path needs "SceneName", since "Loading" enters the scene it names. The pad path goes
// without "Loading", and the tutorial's own set-up writes the name when it starts.
void SceneEvents_148::replay(bool byMouse) {
  chosen_ = true;
  if (byMouse) loadAtlas(kTutorialAtlas);
  setGameAttribute(ga::kSceneSeconds, 0);
  if (byMouse) setGameAttribute(ga::kSceneName, fl::kTutorialName);
  setGameAttribute(ga::kTutorialIndex, 0);
  setGameAttribute(ga::kSceneScore, 0);
  // By mouse through "Loading" into the scene "Tutorial"; by pad through "PreTutorial".
  const int next = byMouse ? fl::scene::kLoading : fl::scene::kPreTutorial;
  runLater(kLeaveMs, [this, next] { fl::leaveFor(*this, next, kLeaveFade); });
}

// Puts the campaign at its start; both paths of advance() call it before leaving.
void SceneEvents_148::startAgain() {
  setGameAttribute(ga::kSceneName, "00");
  setGameAttribute(ga::kSceneSeconds, 0);
  setGameAttribute(ga::kTutorialIndex, 0);
  setGameAttribute(ga::kCheckpoint, 1);
  setGameAttribute(ga::kSceneScore, 0);
}

// The hero atlases are unloaded at once on either path. With the mouse the reset waits for the
// timer and runs just before leaving; with the pad it runs immediately, after the enemy list is
// emptied. The hub's set-up empties that list again on arrival.
void SceneEvents_148::advance(bool byMouse) {
  chosen_ = true;
  fl::unloadHeroAtlases(*this);
  if (byMouse) {
    runLater(kLeaveMs, [this] {
      startAgain();
      fl::leaveFor(*this, fl::scene::kPreOps, kLeaveFade);
    });
    return;
  }
  fl::emptyList(*this, ga::kEnemyList);
  startAgain();
  runLater(kLeaveMs, [this] { fl::leaveFor(*this, fl::scene::kPreOps, kLeaveFade); });
}

}  // namespace dx
