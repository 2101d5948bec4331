// The flow's shared rules: the next mission's name, the hero's picture sheet, the names
// "Loading" accepts.
#include <gtest/gtest.h>

#include "scripts/flow/flow_common.h"

namespace dx::game::flow {
namespace {

TEST(FlowRules, TheNextMissionIsNamedByTextBelowTenAndByNumberFromTen) {
  // The type changes at ten: "09" gives the number 10, and "30" the number 31. An empty name leads
  // to the first mission, and "31", the last, is followed by itself.
  const std::pair<Value, Value> cases[] = {{"01", "02"}, {"08", "09"},    {"09", 10},   {10, 11},
                                           {"30", 31},   {Value(), "01"}, {"00", "01"}, {"31", "31"}};
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(toText(from));
    EXPECT_EQ(nextMissionName(from, {}), to);
  }
}

TEST(FlowRules, EachAvatarAndWeaponHasItsOwnSheetAndOthersNone) {
  struct Case {
    Value avatar, weapon;
    int atlas;
  } cases[] = {{1, 1, 8}, {1, 8, 15}, {2, 1, 16}, {2, 3, 18}, {2, 8, 23},  {"2", "3", 18},
               {0, 1, 0}, {3, 1, 0},  {1, 0, 0},  {1, 9, 0},  {1, 2.5, 0}, {Value(), 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.avatar) + " " + toText(c.weapon));
    // The sheets listed follow 7 + weapon + 8 * (avatar - 1), so avatar 2 with weapon 3 gives 18;
    // 0 means none. Digits as text count, a fraction does not.
    EXPECT_EQ(heroAtlas(c.avatar, c.weapon, {}), c.atlas);
  }
}

TEST(FlowRules, OnlyMissionsAndTheTutorialArePlayableNames) {
  for (const char* name : {"01", "09", "10", "31", "Tutorial"}) EXPECT_TRUE(isPlayableSceneName(name)) << name;
  // The match is exact: two digits, a capital T, no spaces.
  for (const char* name : {"00", "32", "1", "001", "tutorial", "FPS01", "", "Ops", " 01"})
    EXPECT_FALSE(isPlayableSceneName(name)) << name;
  EXPECT_EQ(missionName(7), "07");
}

}  // namespace
}  // namespace dx::game::flow
