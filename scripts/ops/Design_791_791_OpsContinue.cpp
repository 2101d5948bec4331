/*
 * Offers a single button that carries on with the current mission. init makes sure a scene name
 * exists and registers listeners on _t6, which place or park the button and the heading and arm
 * the weapon chosen on the weapons tab. A mouse press on the button and the pad's start both reach
 * carryOn, the one way out of this tab, and both are ignored during a scene transition.
 */
#include "scripts/ops/Design_791_791_OpsContinue.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"
#include "scripts/ops/hub_actors.h"
#include "scripts/ops/weapon_arming.h"

namespace dx {

namespace {
constexpr int kButtonType = 1097, kArrowType = 1277, kCaptionFont = 1218;
constexpr double kParked = -100, kFadeSeconds = 0.2;
}  // namespace

Design_791_791_OpsContinue::Design_791_791_OpsContinue(Engine& engine) : SceneScript(engine) {
  event(game::ev::kOpsTab, [this](const Args&) { game::opstab::answer(*this, _t6, game::opstab::kContinue); });
}

void Design_791_791_OpsContinue::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  ops::createInto(*this, _Continue, kButtonType, kParked, kParked)->setAnimation("3");
  setAndNotify(_Gamepad, game::gameFlag(*this, game::ga::kGamepad));
  // A new game (or a lost name) goes on to mission 1; a name that is no number stays.
  if (asNumber(getGameAttribute(game::ga::kSceneName)) == 0) setGameAttribute(game::ga::kSceneName, "01");
  // Read after the default above is written, so a new game is already seen as scene 1 by the next
  // test, which then clears kMap00.
  setAndNotify(_NextScene, asNumber(getGameAttribute(game::ga::kSceneName)));
  if (_NextScene == 1) setGameAttribute(game::ga::kMap00, false);
  ops::createInto(*this, _TextArrow, kArrowType, kParked, kParked)->setAnimation("1");
  // Half a second's delay means the trace reports the attributes as they stand after init,
  // including a scene name it has just filled in.
  if (game::gameFlag(*this, game::ga::kDebug)) runLater(500, [this] { traceState(); });

  onChange(_t6, [this](const Value& v) {
    if (isEnabled() && v.boolean()) place(true);
  });
  onChange(_t6, [this](const Value& v) {
    if (isEnabled() && !v.boolean()) place(false);
  });
  onChange(_t6, [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    // The selector is fetched afresh on each opening, because the player may have stepped to
    // another weapon since the last one.
    setAndNotify(_WeaponSelector, ops::weaponsTabSelector(*this));
    ops::armWeapon(*this, _WeaponSelector);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_t6) return;
    const Font* font = getFont(kCaptionFont);
    g.setFont(font);
    // Drawn 16 below mid-height, while place puts the button's top 5 below it, so the caption
    // starts 11 under that edge when the screen origin is 0.
    g.drawString("CONFIRM", getScreenWidth() / 2 - getTextWidth(font, "CONFIRM") / engineScale() / 2,
                 getScreenHeight() / 2 + 16);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _t6 && _Continue->isMouseDown() && !isTransitioning()) carryOn();
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && _Gamepad && _t6 && game::isPadStart(button) && !isTransitioning()) carryOn();
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) game::opstab::wakePadLater(*this, _Gamepad, game::opstab::PadSource::Sensor);
  });
}

// Both listeners on _t6 share this method, one for each value. With a screen of 480 by 320 at
// origin 0 and a button 200 wide, the button goes to x 240 - 100 = 140 and y 160 + 5 = 165.
void Design_791_791_OpsContinue::place(bool shown) {
  if (!shown) {
    _Continue->setXY(kParked, kParked);
    _TextArrow->setXY(kParked, kParked);
    return;
  }
  const double w = getScreenWidth(), h = getScreenHeight();
  _Continue->setXY(getScreenX() + w / 2 - _Continue->getWidth() / 2, getScreenY() + h / 2 + 5);
  _TextArrow->setXY(w / 2 - _TextArrow->getWidth() / 2, 42);
}

// The two attributes are written before the switch, so they are in place when the next scene
// starts. The scene name is left as init found or set it.
void Design_791_791_OpsContinue::carryOn() {
  setGameAttribute(game::ga::kCompleteLevel, false);
  setGameAttribute(game::ga::kCentralStationReferrer, "OPS");
  stopAllSounds();
  switchScene(Value(game::scene::kSwitcher), {}, createCrossfadeTransition(kFadeSeconds));
}

void Design_791_791_OpsContinue::traceState() {
  trace("COMPLETE LEVEL: " + toText(getGameAttribute(game::ga::kCompleteLevel)));
  trace("CAN VOTE: " + toText(getGameAttribute(game::ga::kCanVote)));
  trace("CAN REVIEW: " + toText(getGameAttribute(game::ga::kCanReview)));
  trace("SCENE NAME: " + toText(getGameAttribute(game::ga::kSceneName)));
}

}  // namespace dx
