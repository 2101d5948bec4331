// The restart a set delay after a death. It comes however the one who died fares in the
// meantime: an enemy is recycled by its own health as it shouts its death, another lingers
// and goes later, another has this behaviour switched off. The delay is cut to whole
// milliseconds, the fades are the behaviour's, and a scene left first is not restarted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "scripts/common/keys.h"
#include "scripts/enemies/Design_800_800_HealthManagerEnemy.h"
#include "support/packs/enemy_pack.h"

namespace dx::testing {
namespace {

using namespace enemy;

constexpr int kTargetId = 10, kElsewhere = 2;
constexpr const char* kReload = "Reload Scene on Death";
constexpr int kFadeOutSteps = 30;

// One counted enemy at (300, 100) with its health and the restart; another scene to leave for.
SceneDesc target(double delay) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kCountedEnemy,
                 {healthUse(1), scriptUse("Design_225_225_ReloadSceneonDeath", kReload,
                                          {{"Delay", delay}, {"Fade Out Time", 0.3}, {"Fade In Time", 0.2}})});
  put(desc, kTargetId, kCountedEnemy, 300, 100);
  SceneData elsewhere;
  elsewhere.id = kElsewhere;
  elsewhere.name = "Elsewhere";
  desc.otherScenes = {elsewhere};
  return desc;
}

void shoot(SceneHarness& scene) {
  auto& health = scene.behaviour<Design_800_800_HealthManagerEnemy>(scene.actor(kTargetId), "HealthManager_Enemy");
  health.setAndNotify(health._hit, true);
}

// One way to die: `happen` brings the death about and gives the steps it ran after the death,
// which count towards the delay.
struct Death {
  const char* what;
  std::function<int(SceneHarness&)> happen;
  bool targetLivesOn;
};

const Death kDeaths[] = {
    {"shot dead: its health recycles it in the same call",
     [](SceneHarness& scene) {
       shoot(scene);
       return 0;
     },
     false},
    {"caught in a blast",
     [](SceneHarness& scene) {
       scene.engine().createRecycledActor(scene.engine().actorType(kExplosion), 260, 0, FRONT);
       scene.stepUntil([&] { return !scene.actor(kTargetId).alive(); }, 10);
       return 0;
     },
     false},
    {"told of its death, gone 100 ms later",
     [](SceneHarness& scene) {
       scene.actor(kTargetId)->shout(game::ev::kHealthDepleted);
       scene.step(10);
       scene.engine().recycleActor(scene.actor(kTargetId));
       return 10;
     },
     false},
    {"told of its death, living on with the behaviour switched off",
     [](SceneHarness& scene) {
       scene.actor(kTargetId)->shout(game::ev::kHealthDepleted);
       scene.actor(kTargetId)->disableBehavior(kReload);
       return 0;
     },
     true},
};

TEST(ReloadSceneOnDeath, TheSceneRestartsOnceTheDelayAfterTheDeathWhateverBecomesOfTheOneWhoDied) {
  struct Delay {
    double seconds;
    int steps;  // 10 ms each, from the death to the restart's fade-out
  };
  const Delay delays[] = {{0.5, 50}, {0.2609, 26}};
  for (const Death& death : kDeaths) {
    for (const Delay& delay : delays) {
      SCOPED_TRACE(std::string(death.what) + ", delay " + numberToText(delay.seconds));
      SceneHarness scene(target(delay.seconds));
      scene.step();
      const int stepsTaken = death.happen(scene);
      EXPECT_EQ(scene.actor(kTargetId).alive(), death.targetLivesOn);
      const int waited = scene.stepUntil([&] { return scene.engine().isTransitioning(); }, 200);
      EXPECT_EQ(stepsTaken + waited, delay.steps) << "the fade-out starts when the delay is over";
      EXPECT_TRUE(scene.switches().empty());
      EXPECT_EQ(scene.stepUntil([&] { return !scene.switches().empty(); }, 200), kFadeOutSteps);
      scene.step(300);
      EXPECT_EQ(scene.switches().size(), 1u) << "one death, one restart";
      for (const auto& restart : scene.switches())
        EXPECT_EQ(std::pair(restart.from, restart.to), std::pair(kMissionId, kMissionId));
    }
  }
}

TEST(ReloadSceneOnDeath, ASceneLeftBeforeTheDelayIsOverIsNotRestartedNorIsTheNextOne) {
  SceneHarness scene(target(0.5));
  scene.step();
  shoot(scene);
  scene.step(20);
  scene.engine().switchScene(Value(kElsewhere), {}, {});
  scene.step(100);
  ASSERT_EQ(scene.switches().size(), 1u);
  EXPECT_EQ(scene.switches()[0].to, kElsewhere);
  EXPECT_EQ(scene.engine().currentSceneId(), kElsewhere);
  EXPECT_FALSE(scene.engine().isTransitioning());
}

}  // namespace
}  // namespace dx::testing
