#include "scripts/common/career.h"

#include <algorithm>

#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx::game {

void addMissionToCareer(Script& self) {
  const double kills = countAttribute(self, ga::kEnemyKill);
  // Enemies that a spawner added during the mission can outnumber those counted at its start;
  // the misses never count below none.
  const double missed = std::max(0.0, countAttribute(self, ga::kEnemyCount) - kills);
  self.setGameAttribute(ga::kTotalKills, countAttribute(self, ga::kTotalKills) + kills);
  self.setGameAttribute(ga::kTotalMisses, countAttribute(self, ga::kTotalMisses) + missed);
  self.setGameAttribute(ga::kTotalDeaths,
                        countAttribute(self, ga::kTotalDeaths) + countAttribute(self, ga::kLivesLost));
  self.setGameAttribute(ga::kEnemyKill, 0);
  self.setGameAttribute(ga::kLivesLost, 0);
}

}  // namespace dx::game
