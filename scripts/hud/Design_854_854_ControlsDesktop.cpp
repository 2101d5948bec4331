/*
 * Picks one of two paths at scene start by the stored changed-controls flag. Unchanged, the
 * default pad inputs and keys are bound, their labels published and the slot saved shortly after;
 * changed, the stored bindings are applied and the labels copied from two saved lists. From then
 * on a pad press schedules gamepadSensorCheck(), which takes over the sensor's finding. Touch
 * builds bind nothing.
 */
#include "scripts/hud/Design_854_854_ControlsDesktop.h"

#include <cctype>

#include "scripts/common/CustomControls.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace bh = game::bh;

constexpr double kSaveMs = 200;
constexpr double kLabelReadMs = 100;
constexpr double kSensorCheckMs = 100;
constexpr size_t kLongestLabel = 16;  // a label is drawn on the HUD: a saved long one is cut
const char* const kPadStore = "ZUB_GAMEPAD";

using game::kDefaultBindings;

}  // namespace

// Entry i belongs to kDefaultBindings[i] and to item i of the saved list, so reordering one of
// them alone would show labels on the wrong actions.
std::array<Attr<std::string>*, 9> Design_854_854_ControlsDesktop::keyLabels() {
  return {&_tFire, &_tGrenades, &_tJump, &_tRecon, &_tReload, &_tClimb, &_tDuck, &_tLeft, &_tRight};
}

std::array<Attr<std::string>*, 9> Design_854_854_ControlsDesktop::padLabels() {
  return {&_pFire, &_pGrenades, &_pJump, &_pRecon, &_pReload, &_pClimb, &_pDuck, &_pLeft, &_pRight};
}

void Design_854_854_ControlsDesktop::init() {
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  // This call does not leave init(), so the binding work below needs its own _Mobile test.
  if (_Mobile) disableThisBehavior();
  setAndNotify(_Gamepad, game::gameFlag(*this, ga::kGamepad));
  const bool changed = game::gameFlag(*this, ga::kChangedControls);
  if (!_Mobile) {
    if (changed) {
      restoreSavedBindings();
      copyLabels("Gamepad_List", padLabels(), true);
      runLater(kLabelReadMs, [this] {
        if (isEnabled()) copyLabels("Keyboard_List", keyLabels(), false);
      });
    } else {
      installPad();
      installKeys();
    }
  }
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) runLater(kSensorCheckMs, [this] { gamepadSensorCheck(); });
  });
}

void Design_854_854_ControlsDesktop::installPad() {
  const auto labels = padLabels();
  game::mapDefaultPad(*this);
  for (size_t i = 0; i < 9; ++i) setAndNotify(*labels[i], std::string(kDefaultBindings[i].hud.pad));
  saveJoystickConfig(kPadStore);
  runLater(kSaveMs, [this] { saveSlot(); });
}

void Design_854_854_ControlsDesktop::installKeys() {
  game::bindDefaultKeys(*this);
  const auto labels = keyLabels();
  for (size_t i = 0; i < 9; ++i) setAndNotify(*labels[i], std::string(kDefaultBindings[i].hud.key));
  setAndNotify(_tPause, std::string(game::kPauseControl));
  // Taken after bindDefaultKeys(), so the stored value describes the defaults;
  // restoreSavedBindings() applies this same attribute.
  setGameAttribute("controls", CustomControls::getControlConfig(*this));
  runLater(kSaveMs, [this] { saveSlot(); });
}

// The player's own bindings, as the settings saved them. Without this a restarted game would
// run its missions on the start-up keys until the player opened the settings.
void Design_854_854_ControlsDesktop::restoreSavedBindings() {
  CustomControls::applyControlConfig(*this, getGameAttribute("controls"));
  game::restorePadBindings(*this);
}

void Design_854_854_ControlsDesktop::copyLabels(const char* list, const std::array<Attr<std::string>*, 9>& labels,
                                                bool pad) {
  const Value v = getGameAttribute(list);
  // A value that is not a list counts as empty, so all nine labels fall back to the defaults.
  const ValueVector items = v.isList() ? v.list() : ValueVector{};
  if (items.size() < 9) trace(std::string(list) + " holds fewer than nine labels; the missing ones show the defaults.");
  for (size_t i = 0; i < 9; ++i) {
    std::string label =
        i < items.size() ? toText(items[i]) : (pad ? kDefaultBindings[i].hud.pad : kDefaultBindings[i].hud.key);
    // A label of 20 bytes keeps its first 16; one of exactly 16 is untouched.
    if (label.size() > kLongestLabel) label.resize(kLongestLabel);
    setAndNotify(*labels[i], label);
  }
}

void Design_854_854_ControlsDesktop::saveSlot() {
  // The slot is the player's progress: a failed write is worth a line in the log.
  saveGame(game::kSaveSlot, [this](bool ok) {
    if (!ok) trace("The default controls could not be saved to mySave.");
  });
}

void Design_854_854_ControlsDesktop::gamepadSensorCheck() {
  // The sensor sets its field in its own pad listener; the 100 ms delay before this check lets
  // that happen whichever listener runs first. A false reading leaves _Gamepad as it is.
  if (!isTrue(getValueForScene(bh::kGamepadSensor, "_Gamepad"))) return;
  setAndNotify(_Gamepad, true);
  setAndNotify(_recalc, true);
}

}  // namespace dx
