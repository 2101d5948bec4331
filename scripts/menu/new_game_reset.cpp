/*
 * Puts the game attributes back to a new game's starting values and saves them. resetForNewGame
 * writes the whole table to the attributes before it calls saveThen, so the save already carries
 * the defaults.
 */
#include "scripts/menu/new_game_reset.h"

#include "scripts/common/keys.h"
#include "scripts/menu/menu_common.h"

namespace dx::menu {

const std::vector<std::pair<std::string, Value>>& newGameDefaults() {
  using namespace game::ga;
  // "EnemyHealth", the tracked big enemy's health, is this table's alone.
  static const std::vector<std::pair<std::string, Value>> table = {
      {kAmmunition, 20},  {kGrenades, 5},    {kPlayerHealth, 5}, {kLevelUnlock, 1},         {kPlayerRank, 1},
      {kPlayerAvatar, 1}, {kEnemyCount, 0},  {"EnemyHealth", 0}, {kEnemyKill, 0},           {kLivesLost, 0},
      {kPlayerScore, 0},  {kSceneScore, 0},  {kTotalDeaths, 0},  {kTotalKills, 0},          {kTotalMisses, 0},
      {kWeaponUnlock, 1}, {kWeaponArmed, 1}, {kSceneName, "00"}, {kChangedControls, false}, {kDifficultyEasy, true},
      {kMap00, false},    {kMap05, false},   {kMap10, false},    {kMap20, false},           {kMapOver, false},
  };
  return table;
}

void resetForNewGame(Script& s, std::function<void()> then) {
  for (const auto& [name, value] : newGameDefaults()) s.setGameAttribute(name, value);
  // A failed write does not hold back the caller's next step: saveThen logs it and runs then all
  // the same.
  saveThen(s, "New game", std::move(then));
}

}  // namespace dx::menu
