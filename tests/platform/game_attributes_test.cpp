/*
 * Checks that attribute names match exactly, and that a list put in with set() stays shared with
 * the caller while one from setDefaults() is copied at all depths.
 */
#include "platform/save/game_attributes.h"

#include <gtest/gtest.h>

namespace dx {
namespace {

TEST(GameAttributes, NamesAreExactAndMissingOnesReadAsNull) {
  GameAttributes store;
  store.set("PlayerScore", 12);
  EXPECT_EQ(store.get("PlayerScore"), Value(12));
  for (const char* other : {"playerscore", "PlayerScore ", "Player Score", ""}) {
    EXPECT_TRUE(store.get(other).isNull()) << other;
    EXPECT_FALSE(store.has(other)) << other;
  }
}

TEST(GameAttributes, StoredListsAreSharedButDefaultListsAreCopiedDeeply) {
  List inner = makeList({"Fire;88"});
  List data = makeList({1, inner});
  GameAttributes store;
  store.setDefaults({{"controls", data}, {"Debug", false}});

  Value held = store.get("controls");
  held.list().push_back(2);
  // The change goes into the nested list as well, because a shallow copy would pass the size check
  // on `data` and still alter `inner`.
  held.list()[1].list().push_back("Jump;186");
  EXPECT_EQ(store.get("controls").list().size(), 3u) << "the store's list is changed in place";
  EXPECT_EQ(data->size(), 2u) << "the content's list must not change";
  EXPECT_EQ(inner->size(), 1u) << "nor the lists inside it";

  List later = makeList();
  store.set("EnemyList", later);
  later->push_back(5);
  EXPECT_EQ(store.get("EnemyList").list().size(), 1u);
}

}  // namespace
}  // namespace dx
