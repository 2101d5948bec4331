#include "scripts/prefs/pad_check.h"

#include "scripts/common/values.h"

namespace dx::prefs {

namespace {
constexpr double kCheckMs = 100;
}  // namespace

void checkPadOnEveryButton(Script& page, Attr<bool>& gamepad, std::function<void()> then) {
  page.addAnyGamepadPressedListener([&page, &gamepad, then](const std::string&) {
    if (!page.isEnabled()) return;
    page.runLater(kCheckMs, [&page, &gamepad, then] {
      if (!game::gamepadSensed(page)) return;
      page.setAndNotify(gamepad, true);
      if (then) then();
    });
  });
}

}  // namespace dx::prefs
