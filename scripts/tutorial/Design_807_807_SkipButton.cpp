/*
 * Creates one button actor, draws its label separately, and runs the rest from listeners. A click
 * and a pad start both end in skip(), which sets _Skip and shouts to the scene; the handler on
 * _Skip waits 200 ms before leave() switches scene. The prefs event and ESC both reread the game's
 * pause switch into _Paused, whose two handlers take the button away and bring it back.
 */
#include "scripts/tutorial/Design_807_807_SkipButton.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

constexpr int kButtonType = 1101;
constexpr const char* kButtonLook = "5";
constexpr int kLabelFont = 1279;
constexpr double kDimAlpha = 0.2;
// Left of the middle unless centred.
constexpr double kOffCentre = 200;
constexpr const char* kSkipScene = "_customEvent_SkipScene";

}  // namespace

Design_807_807_SkipButton::Design_807_807_SkipButton(Engine& engine) : SceneScript(engine) {
  // The switch is read 100 ms after the event, so a change made just after the shout is still
  // seen.
  event(game::ev::kPrefs, [this](const Args&) { runLater(100, [this] { rereadPause(); }); });
}

void Design_807_807_SkipButton::init() {
  createRecycledActor(getActorType(kButtonType), 0, 0, FRONT);
  getLastCreatedActor()->setAnimation(kButtonLook);
  _SkipButton = getLastCreatedActor();
  _Mobile = game::isMobileTrue(*this);
  runLater(200, [this] { place(); });
  _Gamepad = game::gameFlag(*this, game::ga::kGamepad);
  if (!_Mobile) {
    enableJoystick();
    setJoySensitivity(0.15);
  }
  // This listener and the next test _MouseOver in opposite senses, so at most one of them draws
  // the label in a frame.
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && !_MouseOver && !_Skip && !_Paused) drawLabel(g, _HideButton ? kDimAlpha : 1.0);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && _MouseOver && !_Skip && !_Paused) drawLabel(g, 1.0);
  });
  addKeyStateListener("ESC", [this](bool pressed, bool) {
    if (isEnabled() && pressed) runLater(100, [this] { rereadPause(); });
  });
  onChange(_Paused, [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    _SkipButton->unanchorFromScreen();
    _SkipButton->setY(-100);
  });
  onChange(_Paused, [this](const Value& v) {
    if (!isEnabled() || v.boolean()) return;
    runLater(200, [this] {
      // Anchoring comes first because buttonTop() is a height on the screen, not in the scene.
      _SkipButton->anchorToScreen();
      _SkipButton->setY(buttonTop());
    });
  });
  onChange(_MouseOver, [this](const Value& v) {
    if (isEnabled() && v.boolean()) _SkipButton->setAlpha(1.0);
  });
  onChange(_MouseOver, [this](const Value& v) {
    if (isEnabled() && !v.boolean()) _SkipButton->setAlpha(_HideButton ? kDimAlpha : 1.0);
  });
  addMouseOverActorListener(_SkipButton, [this](int state) {
    if (!isEnabled()) return;
    if (state == 1) setAndNotify(_MouseOver, true);
    if (state == -1) setAndNotify(_MouseOver, false);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _SkipButton->isMouseDown() && !isTransitioning() && !_Skip) skip();
  });
  addAnyGamepadPressedListener([this](const std::string& b) {
    if (isEnabled() && game::isPadStart(b) && !isTransitioning()) skip();
  });
  onChange(_Skip, [this](const Value& v) {
    if (isEnabled() && v.boolean()) runLater(200, [this] { leave(); });
  });
}

// This is the middle of the button, not its left edge: on a screen 800 wide it is 400 - 200 = 200,
// or 400 when centred. place() and drawLabel() each take off half of their own width.
double Design_807_807_SkipButton::buttonX() const { return getScreenWidth() * 0.5 - (_CenterButton ? 0 : kOffCentre); }

double Design_807_807_SkipButton::buttonTop() const { return getScreenHeight() - _ButtonYOffset; }

void Design_807_807_SkipButton::place() {
  _SkipButton->anchorToScreen();
  _SkipButton->setX(buttonX() - _SkipButton->getWidth() * 0.5);
  _SkipButton->setY(buttonTop());
}

void Design_807_807_SkipButton::drawLabel(Graphics& g, double alpha) {
  const Font* font = getFont(kLabelFont);
  g.setFont(font);
  g.alpha = alpha;
  const std::string& text = _ButtonText;
  // The text width is divided by the engine scale to match buttonX(): at scale 2 a width of 120
  // counts as 60, so the text starts 30 left of the middle.
  g.drawString(text, buttonX() - (getTextWidth(font, text) / engineScale()) * 0.5, buttonTop() + 25);
}

void Design_807_807_SkipButton::rereadPause() { setAndNotify(_Paused, game::gameSwitch(*this, game::ga::kIsPaused)); }

void Design_807_807_SkipButton::skip() {
  setAndNotify(_Skip, true);
  shoutToScene(kSkipScene);
}

void Design_807_807_SkipButton::leave() {
  // Tested again here because a transition may have begun during the 200 ms wait.
  if (isTransitioning()) return;
  if (_SkiptoScene < 0) {
    trace("The skip button of " + getCurrentSceneName() + " names no scene to skip to; it stays");
    return;
  }
  // Index 0 is the value at which the tutorial's controller starts afresh and asks its opening
  // question.
  if (getCurrentSceneName() == game::scene::nameOf(game::scene::kStory)) setGameAttribute(game::ga::kTutorialIndex, 0);
  setGameAttribute(game::ga::kCheckpoint, 1);
  stopAllSounds();
  switchScene(Value(_SkiptoScene.get()), {}, createCrossfadeTransition(0.5));
}

}  // namespace dx
