/*
 * Runs the hero panel of the hub, switched on and off by _t2. The constructor hooks the tab event
 * and hands _t2 to the shared tab helper; init creates the actors and registers the listeners, and
 * a change of _t2 then calls show or hide. Mouse and pad presses end in the same two actions,
 * switchLook and enterName. switchLook keeps _PlayerAvatar and the game attribute it was read from
 * in step.
 */
#include "scripts/ops/Design_790_790_OpsCharacter.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"
#include "scripts/ops/hub_actors.h"

namespace dx {

namespace {
constexpr int kAvatarType = 838, kButtonType = 1101, kMenuClick = 1151, kNameFont = 1269;
constexpr double kSmall = 0.35, kGrowSeconds = 0.1, kFadeSeconds = 0.1;
}  // namespace

Design_790_790_OpsCharacter::Design_790_790_OpsCharacter(Engine& engine) : SceneScript(engine) {
  event(game::ev::kOpsTab, [this](const Args&) { game::opstab::answer(*this, _t2, game::opstab::kCharacter); });
}

void Design_790_790_OpsCharacter::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  setAndNotify(_PlayerAvatar, asNumber(getGameAttribute(game::ga::kPlayerAvatar)));
  const Value name = getGameAttribute(game::ga::kPlayerName);
  // A missing name becomes an empty string, so the drawing listener has text to measure.
  setAndNotify(_PlayerName, name.isNull() ? std::string() : toText(name));
  ops::createInto(*this, _Avatar, kAvatarType, 60, 12)->growTo(kSmall, kSmall, kGrowSeconds);
  // With a value other than 1 or 2 the picture keeps the animation it was created with.
  if (_PlayerAvatar == 1)
    _Avatar->setAnimation("1");
  else if (_PlayerAvatar == 2)
    _Avatar->setAnimation("2");
  setAndNotify(_Gamepad, game::gameFlag(*this, game::ga::kGamepad));
  ops::createInto(*this, _ChangeName, kButtonType, -100, -100)->setAnimation("9");
  ops::createInto(*this, _ChangeAvatar, kButtonType, -100, -100)->setAnimation("10");

  // This listener and the next hear the same change of _t2 and act on opposite values, so one
  // change leads to either show or hide.
  onChange(_t2, [this](const Value& v) {
    if (isEnabled() && v.boolean()) show();
  });
  onChange(_t2, [this](const Value& v) {
    if (isEnabled() && !v.boolean()) hide();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_t2) return;
    const Font* font = getFont(kNameFont);
    g.setFont(font);
    // The measured width is divided by the engine scale before it is halved for centring. On a
    // screen 480 wide, text measuring 120 at scale 2 starts at 240 - 120 / 2 / 2 = 210.
    g.drawString(_PlayerName, getScreenWidth() / 2 - getTextWidth(font, _PlayerName) / engineScale() / 2, 205);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _t2 && _ChangeAvatar->isMouseDown()) switchLook();
  });
  addMousePressedListener([this] {
    if (isEnabled() && _t2 && _ChangeName->isMouseDown() && !_UseGameCenterName) enterName();
  });
  // The pad's focus is a single flag: true means the look button, false the name button. The start
  // listener below reads it to choose its action.
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || !_Gamepad || !_t2) return;
    if (button == "0, 3")
      setAndNotify(_GamepadChangeAvatar, true);
    else if (button == "0, 0")
      setAndNotify(_GamepadChangeAvatar, false);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || !_Gamepad || !_t2 || !game::isPadStart(button)) return;
    if (_GamepadChangeAvatar)
      switchLook();
    else
      enterName();
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) game::opstab::wakePadLater(*this, _Gamepad, game::opstab::PadSource::GameAttribute);
  });
}

void Design_790_790_OpsCharacter::show() {
  const double c = getScreenWidth() / 2;
  _Avatar->growTo(1, 1, kGrowSeconds);
  _Avatar->setX(c - _Avatar->getWidth() / 2);
  _ChangeName->setX(c - _ChangeName->getWidth() / 2);
  _ChangeName->setY(200);
  _ChangeAvatar->setX(c - 112);
  _ChangeAvatar->setY(158);
  _Avatar->setY(35);
  if (_Gamepad) _ChangeName->setAlpha(_GamepadChangeAvatar ? 0.5 : 1.0);
}

void Design_790_790_OpsCharacter::hide() {
  // While _t1 is set the picture stays where it is; only the two buttons leave the screen.
  if (!_t1) _Avatar->setX(-1000);
  _ChangeName->setXY(-100, -100);
  _ChangeAvatar->setXY(-100, -100);
}

// The else matters: with two separate tests a 1 would become 2 and turn straight back to 1. A
// value that is neither is written back unchanged and still gets the click sound.
void Design_790_790_OpsCharacter::switchLook() {
  if (_PlayerAvatar == 1) {
    setAndNotify(_PlayerAvatar, 2);
    _Avatar->setAnimation("2");
  } else if (_PlayerAvatar == 2) {
    setAndNotify(_PlayerAvatar, 1);
    _Avatar->setAnimation("1");
  }
  setGameAttribute(game::ga::kPlayerAvatar, _PlayerAvatar.get());
  if (isBehaviorEnabledForScene(game::bh::kPlaySfx))
    playSoundOnChannel(getSound(kMenuClick), checkedInt(_UISoundChannel));
}

void Design_790_790_OpsCharacter::enterName() {
  stopAllSounds();
  switchScene(Value(game::scene::kKeyboardScene), {}, createCrossfadeTransition(kFadeSeconds));
}

}  // namespace dx
