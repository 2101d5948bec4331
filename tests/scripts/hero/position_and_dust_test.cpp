/*
 * Tests the published hero position, the dust puffs a runner leaves and the ladder's stored
 * values. Each test builds a scene, places or moves the hero, steps, and reads game attributes,
 * puffs or behaviour values back. The dust test depends on the order within a step: a puff is made
 * from the hero's position before the motion, so the centre is recorded first and the step comes
 * after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

TEST(UpdatePlayerPosition, PublishesTheTopLeftCornerRoundedHalfUp) {
  struct Case {
    double x, y, publishedX, publishedY;
  };
  // Half up means toward positive: -3.5 becomes -3, not -4, while 100.5 becomes 101.
  for (const Case c : {Case{100.5, 40.4, 101, 40}, Case{100.4, 40.5, 100, 41}, Case{-3.5, 0.49, -3, 0}}) {
    SCOPED_TRACE(c.x);
    SceneHarness scene(heroMission({positionPublisherUse()}, false));
    scene.hero()->setXY(c.x, c.y);
    scene.step();
    EXPECT_EQ(scene.engine().gameAttributes().get("Player X"), Value(c.publishedX));
    EXPECT_EQ(scene.engine().gameAttributes().get("Player Y"), Value(c.publishedY));
  }
}

std::vector<ScriptUse> runningHero() {
  return {animationManagerUse(), onGroundUse(), walkingUse(), gunDoubleUse(), tracerUse()};
}

// The engine's list by type may hold puffs that are no longer alive, so these are filtered out.
std::vector<ActorRef> livePuffs(SceneHarness& scene) {
  std::vector<ActorRef> out;
  const List puffs = scene.engine().actorsOfType(scene.engine().actorType(kDustType));
  for (const Value& v : *puffs)
    if (v.actor().alive()) out.push_back(v.actor());
  return out;
}

TEST(CreateTracer, ARunningHeroLeavesPuffsBehindItsBackAndEveryPuffIsRecycled) {
  SceneHarness scene(heroMission(runningHero()));
  scene.step(5);
  scene.press("Right");
  std::map<Actor*, bool> seen;
  double centreX = 0, centreY = 0;
  size_t mostAlive = 0;
  for (int i = 0; i < 300; ++i) {
    centreX = scene.hero()->getXCenter();
    centreY = scene.hero()->getYCenter();
    scene.step();
    const auto puffs = livePuffs(scene);
    mostAlive = std::max(mostAlive, puffs.size());
    for (const ActorRef& puff : puffs) {
      // Keyed by actor, the map lets a puff be measured only in the step it first appears. A
      // recycled puff that returns as the same actor is skipped, so the map stays far smaller than
      // the number of puffs started.
      if (seen[puff.get()]) continue;
      seen[puff.get()] = true;
      // Made in the timer pass, before this step's motion: behind the back, at the feet.
      // The puff has since risen for one step (units of 10 px for 10 ms).
      EXPECT_NEAR(puff->getX(), centreX - 24, 0.01);
      // A puff with speed -20 has already moved 2 px up; taking back -20 * 0.1 gives its starting
      // height.
      EXPECT_NEAR(puff->getY() - puff->getYVelocity() * 0.1, centreY + 28, 0.01);
      EXPECT_GE(puff->getYVelocity(), -20);
      EXPECT_LE(puff->getYVelocity(), -15);
    }
  }
  EXPECT_GE(seen.size(), 3u);  // recycled puffs come back from the pool
  // 400 ms at one per 100 ms makes four, plus one where an old puff and a new one overlap.
  EXPECT_LE(mostAlive, 5u);    // each lives 400 ms, one started every 100 ms
  scene.release("Right");
  scene.step(200);  // standing: no more dust, the last puffs go
  EXPECT_TRUE(livePuffs(scene).empty());
}

TEST(CreateTracer, NoDustStandingStillInTheAirOrAfterStopTrace) {
  struct Case {
    const char* name;
    bool airborne, stopped;
    double speed;
  };
  for (const Case c :
       {Case{"slow", false, false, 1}, Case{"in the air", true, false, 10}, Case{"stopped", false, true, 10}}) {
    SCOPED_TRACE(c.name);
    SceneDesc layout = heroMission({onGroundUse(), tracerUse()}, !c.airborne);
    SceneHarness scene(layout);
    scene.step(3);
    if (c.stopped) scene.hero()->shout("_customEvent_StopTrace");
    for (int i = 0; i < 50; ++i) {
      // Set anew before every step, so that no braking in between takes the speed away from the
      // case.
      scene.hero()->setXVelocity(c.speed);
      scene.step();
    }
    EXPECT_TRUE(livePuffs(scene).empty());
    EXPECT_EQ(scene.engine().actorsOfType(scene.engine().actorType(kDustType))->size(), 0u);
  }
}

TEST(ClimbLadder, ItsValuesReadBackUnchangedAndItMovesNothing) {
  ScriptUse ladder = ladderUse();
  ladder.values = {{"ClimbSpeed", 7}, {"ClimbUP", "Up"}, {"onLadder", true}, {"RegionList", makeList({1, 2})}};
  // The second scene differs only by the missing ladder, so equal height and animation after the
  // same 30 steps show that it has no influence.
  SceneHarness with(heroMission({ladder}));
  SceneHarness without(heroMission({}));
  with.step(30);
  without.step(30);
  EXPECT_EQ(with.heroAttribute("Climb Ladder", "ClimbSpeed"), Value(7));
  EXPECT_EQ(with.heroAttribute("Climb Ladder", "ClimbUP"), Value("Up"));
  EXPECT_EQ(with.heroAttribute("Climb Ladder", "onLadder"), Value(true));
  EXPECT_EQ(with.heroAttribute("Climb Ladder", "RegionList").list().size(), 2u);
  EXPECT_EQ(with.heroAttribute("Climb Ladder", "ClimbIdle"), Value(std::string()));
  EXPECT_EQ(with.hero()->getY(), without.hero()->getY());
  EXPECT_EQ(with.hero()->getAnimation(), without.hero()->getAnimation());
}

}  // namespace
}  // namespace dx::testing
