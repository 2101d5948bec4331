// The enemy remover on the game's own mission scenes: every mission (and the catalogue level)
// carries it, and it takes nothing away, so the enemies the scene places are all there to meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "scripts/enemies/Design_687_687_EnemyRemover.h"
#include "support/packs/menu_pack.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

TEST(EnemyRemover, EveryMissionCarriesItAndItLeavesThePlacedEnemiesStanding) {
  struct Case {
    const char* mission;
    int sceneId;
    std::vector<int> enemies;  // placed ids of enemies the scene puts in the hero's way
  };
  const Case cases[] = {
      {"speedtester", 20, {5, 6, 9, 30, 31, 904}},
      {"01", 39, {700, 701, 702, 904}},
      {"02", 40, {700, 701, 702, 703, 704, 904}},
      {"12", 111, {700, 701, 702, 904}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    SceneHarness h;
    addGameContent(h);
    h.start(c.sceneId);
    auto& remover = h.behaviour<Design_687_687_EnemyRemover>("Enemy Remover");
    EXPECT_TRUE(remover.isEnabled());
    h.engine().step(100);
    for (int id : c.enemies) EXPECT_TRUE(h.actor(id).alive()) << "placed enemy " << id;
    EXPECT_TRUE(h.game("EnemyList").list().empty());
  }
}

}  // namespace
}  // namespace dx::testing
