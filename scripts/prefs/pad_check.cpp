/*
 * Handles pad presses for the preferences pages: one function checks the sensor after a delay, the
 * other reads the bindings page's own flags to see whether it claims the press.
 */
#include "scripts/prefs/pad_check.h"

#include "scripts/common/values.h"

namespace dx::prefs {

namespace {
constexpr double kCheckMs = 100;
// The desktop bindings page as the preferences scene names it.
constexpr const char* kBindingsPage = "PrefsControlsDesktop";
}  // namespace

void checkPadOnEveryButton(Script& page, Attr<bool>& gamepad, std::function<void()> then) {
  // page and gamepad are held by reference and must outlive the listener and its delayed check;
  // then is copied.
  page.addAnyGamepadPressedListener([&page, &gamepad, then](const std::string&) {
    if (!page.isEnabled()) return;
    page.runLater(kCheckMs, [&page, &gamepad, then] {
      if (!game::gamepadSensed(page)) return;
      page.setAndNotify(gamepad, true);
      if (then) then();
    });
  });
}

bool bindingTakesPadPress(const Script& self) {
  return self.isBehaviorEnabledForScene(kBindingsPage) && game::sceneFlag(self, kBindingsPage, "_tabControls") &&
         game::sceneFlag(self, kBindingsPage, "_Gamepad") && game::sceneFlag(self, kBindingsPage, "_ChangeKey");
}

}  // namespace dx::prefs
