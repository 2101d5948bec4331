/*
 * Tallies a finished mission and hands its counters on. init reads the timer and counters, stores
 * the resulting score in a game attribute, then registers the drawing, focus, mouse and pad
 * handlers. The score row shows that stored value and does not compute it again. Mouse and pad
 * both end in replay or advance, which set chosen_ before they touch the counters, so one choice
 * locks out the next. advance carries the deaths over and names the next mission before it saves,
 * and leaves from the save's callback.
 */
#include "scripts/flow/SceneEvents_75.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {
using namespace game;
namespace fl = game::flow;
constexpr int kSceneArt = 1;  // the placed picture, centred on entry
constexpr const char* kOneEach = "        +1x";
}  // namespace

// Kills and lives are weighted by difficulty, rounds and seconds count one point each. With 10
// kills, 30 rounds, 95 seconds and 2 lives lost, easy gives 1000 + 30 + 95 + 1500 - 200 = 2425 and
// hard gives 7125. Nothing clamps the result, so enough lost lives make it negative.
double SceneEvents_75::missionScore(bool easy, double kills, double ammunition, double timer, double livesLost) {
  const Worth& w = easy ? kEasy : kHard;
  return kills * w.kill + ammunition + timer + w.goal - livesLost * w.life;
}

std::string SceneEvents_75::paddedSeconds(double seconds) {
  return std::string(seconds < 10 ? "0" : "").append(numberToText(seconds));
}

bool SceneEvents_75::easy() const { return isStrictTrue(getGameAttribute(ga::kDifficultyEasy)); }

void SceneEvents_75::init() {
  const ActorRef art = getActor(kSceneArt);
  art->setX(getScreenWidth() * 0.5 - art->getWidth() * 0.5);
  setAndNotify(_Mobile, isMobileTrue(*this));
  setAndNotify(_Gamepad, gameFlag(*this, ga::kGamepad));
  // Fires after init has registered the listener on _GamepadCalc, which then draws the pad focus.
  runLater(kPlaceMs, [this] { setAndNotify(_GamepadCalc, true); });
  setGameAttribute(ga::kCheckpoint, 1);
  setGameAttribute(ga::kIsPaused, false);
  setGameAttribute(ga::kSceneSeconds, 0);
  createButtons();
  // placeButtons sets only x, so this screen adds its own y.
  runLater(kPlaceMs, [this] {
    placeButtons();
    _PlayAgain->setY(kButtonY);
    _Continue->setY(kButtonY);
  });
  if (_Gamepad) {
    _PlayAgain->setAlpha(_GamepadNext ? kDimmed : 1);
    _Continue->setAlpha(_GamepadNext ? 1 : kDimmed);
  }
  setAndNotify(_Timer, countAttribute(*this, ga::kTimer));
  // Needs _Timer set just above: 125 seconds leave 5 here, shown as "05" after the whole minutes.
  setAndNotify(_seconds, paddedSeconds(std::fmod(_Timer.get(), 60)));
  setGameAttribute(ga::kSceneScore,
                   missionScore(easy(), countAttribute(*this, ga::kEnemyKill), countAttribute(*this, ga::kAmmunition),
                                _Timer, countAttribute(*this, ga::kLivesLost)));
  registerDrawing();
  registerFocusListeners();
  // A mouse REPLAY waits before its switch starts, so isTransitioning alone would still let
  // CONTINUE through; buttonsLocked closes that gap.
  addMousePressedListener([this] {
    if (!isEnabled()) return;
    if (_PlayAgain->isMouseDown() && !buttonsLocked() && !isTransitioning()) replay(true);
    if (_Continue->isMouseDown() && !isTransitioning() && !buttonsLocked()) advance(true);
  });
  registerPadHandlers();
}

void SceneEvents_75::drawRow(Graphics& g, int font, const std::string& label, double y,
                             const std::string& value) const {
  const Font* f = getFont(font);
  // The two columns lie _XOffset apart around the middle: with 300 on a stage 480 wide, labels
  // start at 90 and values end at 390.
  const double left = getScreenWidth() * 0.5 - _XOffset * 0.5, right = getScreenWidth() * 0.5 + _XOffset * 0.5;
  g.setColor(0xFFFFFF);
  g.setFont(f);
  g.drawString(label, left, y);
  g.drawString(value, right - fl::textWidth(*this, f, value), y);
}

void SceneEvents_75::registerDrawing() {
  auto count = [this](const char* name) { return toText(getGameAttribute(name)); };
  auto rate = [this](const char* onEasy, const char* onHard) { return std::string(easy() ? onEasy : onHard); };
  // The rows top to bottom: the score, then the goal, the time, the kills, the rounds and the
  // lives at one row's distance each; the counters are read afresh every frame.
  addWhenDrawingListener([=, this](Graphics& g, double, double) {
    if (isEnabled()) drawRow(g, fl::kTitleFont, "SCORE", kScoreY, count(ga::kSceneScore));
  });
  addWhenDrawingListener([=, this](Graphics& g, double, double) {
    // The amounts here and in the kill and life rows are literal text; a change to kEasy or kHard
    // needs the same change in them.
    if (isEnabled()) drawRow(g, fl::kSmallFont, "ACCOMPLISH GOAL: ", _Y - _YOffset, rate("+1500", "+3000"));
  });
  addWhenDrawingListener([=, this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    drawRow(g, fl::kSmallFont, "TIME:", _Y, numberToText(std::floor(_Timer / 60)) + ":" + _seconds.get() + kOneEach);
  });
  addWhenDrawingListener([=, this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    drawRow(g, fl::kSmallFont, "ENEMY KILLS:", _Y + _YOffset, count(ga::kEnemyKill) + rate("     +100x", "     +500x"));
  });
  addWhenDrawingListener([=, this](Graphics& g, double, double) {
    if (isEnabled()) drawRow(g, fl::kSmallFont, "AMMUNITION:", _Y + 2 * _YOffset, count(ga::kAmmunition) + kOneEach);
  });
  addWhenDrawingListener([=, this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    drawRow(g, fl::kSmallFont, "LIVES LOST:", _Y + 3 * _YOffset,
            count(ga::kLivesLost) + rate("     -100x", "     -500x"));
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled()) drawButtonLabels(g);
  });
}

void SceneEvents_75::replay(bool byMouse) {
  chosen_ = true;
  setGameAttribute(ga::kLivesLost, 0);
  setGameAttribute(ga::kEnemyKill, 0);
  setGameAttribute(ga::kCheckpoint, 1);
  setGameAttribute(ga::kSceneScore, 0);
  fl::emptyList(*this, ga::kEnemyList);
  fl::emptyList(*this, ga::kPickupList);
  // "SceneName" still names the mission, so "Loading" starts it again.
  if (byMouse)
    runLater(kReplayWaitMs, [this] { fl::leaveFor(*this, fl::scene::kLoading, kReplayFade); });
  else
    fl::leaveFor(*this, fl::scene::kLoading, kReplayFade);
}

void SceneEvents_75::advance(bool byMouse) {
  chosen_ = true;
  // Must run before kLivesLost is cleared below: 12 earlier deaths and 3 lost lives store 15.
  setGameAttribute(ga::kTotalDeaths, countAttribute(*this, ga::kTotalDeaths) + countAttribute(*this, ga::kLivesLost));
  setGameAttribute(ga::kSceneName, fl::nextMissionName(getGameAttribute(ga::kSceneName), traceSink()));
  setGameAttribute(ga::kLivesLost, 0);
  setGameAttribute(ga::kCompleteLevel, true);
  // Only a mouse click off mobile keeps the hero sheets loaded.
  if (!byMouse || _Mobile) fl::unloadHeroAtlases(*this);
  saveGame(game::kSaveSlot, [this](bool) { fl::leaveFor(*this, fl::scene::kUnlock, kContinueFade); });
}

}  // namespace dx
