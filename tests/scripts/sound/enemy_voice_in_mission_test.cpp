// The enemy's voice with the enemy's own health behaviour: its hits and its death, as the
// health behaviour reports them, are heard.
#include <gtest/gtest.h>

#include "scripts/enemies/Design_800_800_HealthManagerEnemy.h"
#include "support/packs/enemy_pack.h"

namespace dx::testing {
namespace {

using namespace enemy;
using Health = Design_800_800_HealthManagerEnemy;

// The enemy's placed id, then the ids under which the scene's sound list and the voice's two
// attributes both name the same sounds.
constexpr int kEnemyId = 10, kHitSound = 1155, kDeathSound = 1319;

// Counts over the whole recorded log, so results add up from hit to hit. Looped sounds are not
// counted.
int plays(SceneHarness& scene, int sound) {
  int n = 0;
  for (const SoundRecord& r : scene.sounds()) n += r.op == "play" && r.sound == sound;
  return n;
}

TEST(EnemyVoiceInAMission, HitsTheEnemySurvivesAndTheKillingHitAreHeardOnceEach) {
  SceneDesc desc = mission();
  desc.sounds.push_back(Sound{kHitSound, "Kick", "", 300});
  desc.sounds.push_back(Sound{kDeathSound, "z_ZF1_death", "", 700});
  // Three hits kill with this health set-up, so two are survived.
  giveBehaviours(desc, kCountedEnemy,
                 {healthUse(3, 1), scriptUse("Design_725_725_EnemySound", "EnemySound",
                                             {{"Damage Sound", kHitSound}, {"Death Sound", kDeathSound}})});
  put(desc, kEnemyId, kCountedEnemy, 300, 100);
  SceneHarness scene(desc);
  Health& health = scene.behaviour<Health>(scene.actor(kEnemyId), "HealthManager_Enemy");
  scene.step(210);  // past the voice's quiet start
  health.setAndNotify(health._hit, true);
  EXPECT_EQ(plays(scene, kHitSound), 1);
  scene.step(20);
  health.setAndNotify(health._hit, true);
  EXPECT_EQ(plays(scene, kHitSound), 2);
  scene.step(20);
  health.setAndNotify(health._hit, true);
  ASSERT_FALSE(scene.actor(kEnemyId).alive()) << "the third hit kills";
  // The count stays at 2 because the killing hit is voiced by the death sound instead of the hit
  // sound.
  EXPECT_EQ(plays(scene, kHitSound), 2);
  EXPECT_EQ(plays(scene, kDeathSound), 1);
}

}  // namespace
}  // namespace dx::testing
