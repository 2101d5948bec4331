#include "scripts/menu/new_game_reset.h"

#include "scripts/menu/menu_common.h"

namespace dx::menu {

const std::vector<std::pair<std::string, Value>>& newGameDefaults() {
  static const std::vector<std::pair<std::string, Value>> table = {
      {"Ammunition", 20},     {"Grenades", 5},       {"PlayerHealth", 5},      {"LevelUnlock", 1},
      {"PlayerRank", 1},      {"PlayerAvatar", 1},   {"EnemyCount", 0},        {"EnemyHealth", 0},
      {"EnemyKill", 0},       {"LivesLost", 0},      {"PlayerScore", 0},       {"SceneScore", 0},
      {"TotalDeaths", 0},     {"TotalKills", 0},     {"TotalMisses", 0},       {"WeaponUnlock", 1},
      {"WeaponArmed", 1},     {"SceneName", "00"},   {"Changed Controls", false}, {"DifficultyEasy", true},
      {"Map00", false},       {"Map05", false},      {"Map10", false},         {"Map20", false},
      {"MapOver", false},
  };
  return table;
}

void resetForNewGame(Script& s, std::function<void()> then) {
  for (const auto& [name, value] : newGameDefaults()) s.setGameAttribute(name, value);
  saveThen(s, "New game", std::move(then));
}

}  // namespace dx::menu
