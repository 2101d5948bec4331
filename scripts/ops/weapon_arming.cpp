/*
 * Caps a selection by the stored unlock, then either stores the result as the armed weapon or
 * traces it and leaves the stored one.
 */
#include "scripts/ops/weapon_arming.h"

#include "scripts/common/keys.h"

namespace dx::ops {

double cappedWeapon(const Script& self, double selected) {
  const Value unlocked = self.getGameAttribute(game::ga::kWeaponUnlock);
  // With 5 unlocked, a selection of 7 becomes 5 and one of 3 stays 3.
  return unlocked.isNumber() && unlocked.number() < selected ? unlocked.number() : selected;
}

void armWeapon(const Script& self, double selected) {
  const double armed = cappedWeapon(self, selected);
  // The cast refuses fractions such as 2.5; the range test goes first, so a NaN or huge number
  // never reaches it.
  if (armed >= kFirstWeapon && armed <= kLastWeapon && armed == static_cast<int>(armed)) {
    self.setGameAttribute(game::ga::kWeaponArmed, armed);
    return;
  }
  self.trace("Ops: weapon " + toText(Value(armed)) + " is no weapon; \"WeaponArmed\" stays " +
             toText(self.getGameAttribute(game::ga::kWeaponArmed)));
}

double weaponsTabSelector(const Script& self) {
  return self.asNumber(self.getValueForScene(game::bh::kOpsWeapons, "_WeaponSelector"));
}

}  // namespace dx::ops
