// The marker post (actor type 510) in the game's own content: mission "01" puts one beside
// the hero's start, carrying its type's script with both collision flags down.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/script/actor.h"
#include "support/packs/menu_pack.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

TEST(MarkerPost, MissionOnePutsOneBesideTheHerosStart) {
  SceneHarness h;
  addGameContent(h);
  h.start(39);
  h.engine().step(50);
  auto posts = h.actorsOfType(510);
  ASSERT_EQ(posts.size(), 1u);
  ActorRef post = posts[0];
  EXPECT_EQ(h.behaviour(post, "ActorEvents_510").toString(), "ActorEvents_510");
  EXPECT_EQ(post->getValue("ActorEvents_510", "Colliding"), Value(false));
  EXPECT_EQ(post->getValue("ActorEvents_510", "Was Colliding"), Value(false));
  // Within the first screen, where the hero starts.
  auto heroes = h.actorsOfType(1181);
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_LT(std::abs(post->getX() - heroes[0]->getX()), 240);
}

}  // namespace
}  // namespace dx::testing
