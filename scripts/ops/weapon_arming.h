// The hub's one rule for arming: the weapon chosen on the weapons tab, but never above the
// highest weapon unlocked so far. The weapons, continue and level tabs all arm by it.
#pragma once

#include "platform/script/script.h"

namespace dx::ops {

inline constexpr int kFirstWeapon = 1, kLastWeapon = 8;

// The selection capped by "WeaponUnlock" when that holds a number (no cap otherwise).
double cappedWeapon(const Script& self, double selected);
// Writes "WeaponArmed" with the capped selection. A result that is no weapon (the weapons tab
// missing, a selector of 0) would reach the hero as an unknown gun, so it is traced and the
// armed weapon stays as it was.
void armWeapon(const Script& self, double selected);
// The weapons tab's selector, as the other tabs read it (0 when the tab is missing).
double weaponsTabSelector(const Script& self);

}  // namespace dx::ops
