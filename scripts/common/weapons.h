// The hero's weapons, 1 to 8, and what the gun, the HUD and the reward screen know of each.
// tools/content/weapons.py reads the rows for the art (the armoury's cards draw the names), so
// keep one plain row a line.
#pragma once

#include <array>

namespace dx::game {

struct Weapon {
  int number;
  const char* name;  // as the HUD and the armoury show it
  double magazine;   // rounds a magazine holds
  int shotSound;
  const char* rightShot;  // the bullet's look, fired facing right and left
  const char* leftShot;
  double muzzleX;  // where the bullet starts: ahead of the hero's centre and below his top
  double muzzleStanding;
  double muzzleDucking;
  int unlockedBy;  // the mission whose reward screen unlocks it; 0: armed from the start
  const char* unlockText;
};

// clang-format off
inline constexpr std::array<Weapon, 8> kWeapons = {{
    {1, "357", 6, 714, "right", "left", 28, 10, 27, 0, ""},
    {2, "W33", 12, 1225, "right2", "left2", 28, 10, 27, 1, "UNLOCK: W33 Pistol"},
    {3, "MP99", 20, 439, "right1", "left1", 28, 10, 27, 4, "UNLOCK: MP99 Submachinegun"},
    {4, "USG", 20, 713, "right", "left", 28, 10, 27, 8, "UNLOCK: USG Submachinegun"},
    {5, "K4", 30, 715, "right2", "left2", 28, 10, 27, 11, "UNLOCK: K4 Assault Rifle"},
    {6, "LM15", 20, 645, "right", "left", 28, 10, 27, 16, "UNLOCK: LM15 Assault Rifle"},
    {7, "G54", 20, 716, "right3", "left3", 28, 10, 27, 21, "UNLOCK: G54 Assault Shotgun"},
    {8, "HM249", 50, 715, "right1", "left1", 37, 14, 33, 27, "UNLOCK: HM49 Machinegun"},
}};
// clang-format on

// The weapon of that number (a whole 1 to 8); null for any other.
constexpr const Weapon* weaponOf(double number) {
  for (const Weapon& w : kWeapons)
    if (number == w.number) return &w;
  return nullptr;
}

// The weapon the reward screen after that mission unlocks; null when it unlocks none.
constexpr const Weapon* weaponUnlockedBy(double mission) {
  for (const Weapon& w : kWeapons)
    if (w.unlockedBy != 0 && mission == w.unlockedBy) return &w;
  return nullptr;
}

}  // namespace dx::game
