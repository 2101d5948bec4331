/*
 * Keeps the selected weapon in _WeaponSelector and shows its picture while _t3 is set. Opening the
 * tab arms and places; closing it parks the actors. Raising _SwitchWeapon redraws the picture and
 * also shuts out further steps until a timer lowers it, so select must change the selector before
 * raising it. Stepping by itself arms nothing: that happens in arm, when the tab opens.
 */
#include "scripts/ops/Design_790_790_OpsWeapons.h"

#include <string>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/values.h"
#include "scripts/ops/hub_actors.h"
#include "scripts/ops/weapon_arming.h"

namespace dx {

namespace {
constexpr int kPictureType = 1112, kButtonType = 1101, kMenuClick = 1151;
constexpr double kParked = -500, kSwitchMs = 200;
}  // namespace

Design_790_790_OpsWeapons::Design_790_790_OpsWeapons(Engine& engine) : SceneScript(engine) {
  event(game::ev::kOpsTab, [this](const Args&) {
    // The callback raises _SwitchWeapon only if _t3 is set, so the picture is refreshed on opening
    // and not on leaving.
    game::opstab::answer(*this, _t3, game::opstab::kWeapons, [this] {
      if (_t3) setAndNotify(_SwitchWeapon, true);
    });
  });
}

void Design_790_790_OpsWeapons::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  // When a weapon has just been unlocked the selector starts from the unlock value, otherwise from
  // the armed weapon.
  const Value start = getGameAttribute(game::gameFlag(*this, game::ga::kDidUnlockWeapon) ? game::ga::kWeaponUnlock
                                                                                         : game::ga::kWeaponArmed);
  // A saved value that names no weapon (missing, 0, text) starts on the first one, so the
  // picture always shows a weapon and no tab arms weapon 0.
  double first = asNumber(start);
  // Written as a negated range test so that NaN, which fails every ordered comparison, also falls
  // back to the first weapon. The cast on the next line then drops any fraction, turning 2.5 into
  // 2.
  if (!(first >= ops::kFirstWeapon && first <= ops::kLastWeapon)) first = ops::kFirstWeapon;
  setAndNotify(_WeaponSelector, static_cast<double>(static_cast<int>(first)));
  // The listener that lowers this flag is registered further down and does not hear this write.
  // Until it has run its timer, acceptsInput stays false.
  setAndNotify(_SwitchWeapon, true);
  setAndNotify(_Gamepad, game::gameFlag(*this, game::ga::kGamepad));
  ops::createInto(*this, _WeaponList, kPictureType, kParked, kParked);
  ops::createInto(*this, _WeaponButtonLast, kButtonType, kParked, kParked)->setAnimation("7");
  ops::createInto(*this, _WeaponButtonNext, kButtonType, kParked, kParked)->setAnimation("8");

  onChange(_t3, [this](const Value& v) {
    if (isEnabled() && v.boolean()) arm();
  });
  onChange(_t3, [this](const Value& v) {
    if (isEnabled() && v.boolean()) place();
  });
  onChange(_t3, [this](const Value& v) {
    if (isEnabled() && !v.boolean()) park();
  });
  onChange(_SwitchWeapon, [this](const Value& v) {
    if (!isEnabled() || !v.boolean() || !_t3) return;
    showPicture();
    // For these 200 ms acceptsInput refuses mouse and pad, which limits how fast the weapons can
    // be stepped through.
    runLater(kSwitchMs, [this] { setAndNotify(_SwitchWeapon, false); });
  });
  addMousePressedListener([this] {
    if (!acceptsInput()) return;
    if (_WeaponButtonNext->isMouseDown()) select(+1);
    if (_WeaponButtonLast->isMouseDown()) select(-1);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!acceptsInput() || !_Gamepad) return;
    if (button == "0, 5" || button == "0, +axis 5") {
      select(+1);
    } else if (button == "0, 4" || button == "0, +axis 2") {
      trace("LEFT");
      select(-1);
    }
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) game::opstab::wakePadLater(*this, _Gamepad, game::opstab::PadSource::Sensor);
  });
}

// The capped number is stored back before arming, so the selector and the armed weapon agree when
// a locked weapon was on display.
void Design_790_790_OpsWeapons::arm() {
  const double capped = ops::cappedWeapon(*this, _WeaponSelector);
  if (capped != _WeaponSelector) setAndNotify(_WeaponSelector, capped);
  ops::armWeapon(*this, _WeaponSelector);
}

void Design_790_790_OpsWeapons::place() {
  const double c = getScreenWidth() / 2;
  _WeaponList->setXY(c - _WeaponList->getWidth() / 2, 40);
  _WeaponButtonLast->setXY(c - (_WeaponButtonLast->getWidth() + _ButtonXoffset), _ButtonY);
  _WeaponButtonNext->setXY(c + _ButtonXoffset, _ButtonY);
}

void Design_790_790_OpsWeapons::park() {
  for (ActorRef a : {_WeaponList.get(), _WeaponButtonLast.get(), _WeaponButtonNext.get()}) a->setXY(kParked, kParked);
}

void Design_790_790_OpsWeapons::showPicture() {
  const double n = _WeaponSelector;
  // Animations are named by whole numbers, so a fraction or a number out of range leaves the
  // picture unchanged.
  if (n < ops::kFirstWeapon || n > ops::kLastWeapon || n != static_cast<int>(n)) return;
  const std::string name = std::to_string(static_cast<int>(n));
  const Value unlocked = getGameAttribute(game::ga::kWeaponUnlock);
  // The unlock value counts as open itself: with 3 unlocked, weapon 3 shows "3" and weapon 4 shows
  // "4L". The first weapon is open even when the attribute holds no number.
  const bool open = n == ops::kFirstWeapon || (unlocked.isNumber() && unlocked.number() >= n);
  _WeaponList->setAnimation(open ? name : name + "L");
}

// Locked weapons can be selected too; only their picture differs. A step past either end lands on
// the other end.
void Design_790_790_OpsWeapons::select(int step) {
  double n = _WeaponSelector + step;
  if (n > ops::kLastWeapon) n = ops::kFirstWeapon;
  if (n < ops::kFirstWeapon) n = ops::kLastWeapon;
  setAndNotify(_WeaponSelector, n);
  if (isBehaviorEnabledForScene(game::bh::kPlaySfx))
    playSoundOnChannel(getSound(kMenuClick), checkedInt(_UISoundChannel));
  setAndNotify(_SwitchWeapon, true);
}

}  // namespace dx
