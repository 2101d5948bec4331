// The career's books: what a won mission adds to the totals the statistics page shows.
#pragma once

#include "platform/script/script.h"

namespace dx::game {

// Adds the mission's kills, misses and deaths to the career ("TotalKills", "TotalMisses",
// "TotalDeaths") and starts the next mission's counts from none. The reward screen does it
// after every won mission; mission 30 does it itself, since the final mission follows it
// with no reward screen between.
void addMissionToCareer(Script& self);

}  // namespace dx::game
