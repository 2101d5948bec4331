/*
 * Looks a tab's flag up by number and delays the tabs' reads of it, with the owner's value fetched
 * when the wait ends and not when it starts.
 */
#include "scripts/common/ops_tabs.h"

#include "scripts/common/keys.h"

namespace dx::game::opstab {

const char* flagName(int tab) {
  static const char* const kNames[kTabs] = {"t1", "t2", "t3", "t4", "t5", "t6"};
  // Tab 1 sits at index 0; 0 or 7 gives an empty name instead of reading outside the array.
  return tab >= 1 && tab <= kTabs ? kNames[tab - 1] : "";
}

bool readFlag(const Script& self, int tab) { return isTrue(self.getValueForScene(bh::kOpsMatrix, flagName(tab))); }

void answer(Script& self, Attr<bool>& flag, int tab, std::function<void()> then) {
  // The flag is captured by reference, so it must still exist when the wait ends.
  self.runLater(kReadDelayMs, [&self, &flag, tab, then = std::move(then)] {
    self.setAndNotify(flag, readFlag(self, tab));
    if (then) then();
  });
}

void wakePadLater(Script& self, Attr<bool>& pad, PadSource source) {
  self.runLater(kPadCheckMs, [&self, &pad, source] {
    const Value v = source == PadSource::Sensor ? self.getValueForScene(bh::kGamepadSensor, "_Gamepad")
                                                : self.getGameAttribute(ga::kGamepad);
    if (isTrue(v)) self.setAndNotify(pad, true);
  });
}

}  // namespace dx::game::opstab
