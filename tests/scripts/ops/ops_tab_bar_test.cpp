// The hub's tab bar and the tabs' answer to it, on the hub as the game ships it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "support/packs/ops_pack.h"

namespace dx::testing {
namespace {

// Follows a tab choice from the bar to the tabs. The bar, `OpsMatrix`, sends the event "OPSTAB",
// and each tab then takes over its own copy of the flag a little later. `kTabs` pairs a tab's
// number with its behaviour and the name of that copy, and `tabsReadingTrue` collects the numbers
// whose copy is true, so a test can demand that exactly one tab is open. Number 4, the store, has
// no entry there.
struct TabCopy {
  const char* behaviour;
  const char* flag;
};
// The tabs on the hub, each with its copy of the owner's flag (the store comes with its own area).
const std::vector<std::pair<int, TabCopy>> kTabs = {{1, {"OpsStats", "_t1"}},
                                                    {2, {"OpsCharacter", "_t2"}},
                                                    {3, {"OpsWeapons", "_t3"}},
                                                    {5, {"OpsSceneIndex", "_t5"}},
                                                    {6, {"OpsContinue", "_t6"}}};

std::vector<int> tabsReadingTrue(const OpsHub& hub) {
  std::vector<int> out;
  for (const auto& [k, copy] : kTabs)
    if (hub.flag(copy.behaviour, copy.flag)) out.push_back(k);
  return out;
}

TEST(OpsTabBar, TheFirstShoutComesAfterTwoHundredMsAndTheTabsReadTheirFlagsTwentyMsLater) {
  OpsHub hub({{"PlaySFX", true}});
  hub.open(0);
  // `open(0)` leaves the opening timers to the test. The result is a count of 10 ms steps, so 20
  // is the expected 200 ms, with one step allowed on either side.
  const int shoutAt = hub.stepUntil([&] { return hub.eventCount("OPSTAB") > 0; }, 40);
  EXPECT_GE(shoutAt, 19);
  EXPECT_LE(shoutAt, 21);
  EXPECT_TRUE(tabsReadingTrue(hub).empty()) << "a tab read its flag at the shout itself";
  // 30 ms cover the 20 ms that the tabs wait after the event.
  hub.step(3);
  EXPECT_EQ(tabsReadingTrue(hub), (std::vector<int>{1}));
  EXPECT_EQ(hub.actorOf("OpsMatrix", "_tab1")->getAnimation(), "2");
  EXPECT_EQ(hub.actorOf("OpsMatrix", "_tab2")->getAnimation(), "1");
  EXPECT_EQ(hub.eventCount("OPSTAB"), 1);
  EXPECT_TRUE(hub.played().empty()) << "opening the hub is silent";
}

TEST(OpsTabBar, AClickOnATabShowsThatTabAloneWithOneClickAndOneShout) {
  for (const auto& [k, copy] : kTabs) {
    SCOPED_TRACE(copy.behaviour);
    OpsHub hub({{"PlaySFX", true}});
    hub.open();
    // Opening the hub has already sent one "OPSTAB", which would spoil the count of one below.
    hub.clearEvents();
    hub.clearSounds();
    hub.chooseTab(k);
    EXPECT_EQ(tabsReadingTrue(hub), (std::vector<int>{k}));
    EXPECT_EQ(hub.eventCount("OPSTAB"), 1);
    EXPECT_EQ(hub.played(), (std::vector<int>{ops::kTabClick}));
    // The bar draws six tabs, so this loop includes number 4, which `kTabs` leaves out.
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(hub.actorOf("OpsMatrix", "_tab" + std::to_string(i))->getAnimation(), i == k ? "2" : "1");
    // The side panels make room for the weapons, store and levels pages.
    const bool panels = k == 1 || k == 2 || k == 6;
    // Both sides are true or false: the panel must be parked at x -100 exactly when the tab is 3
    // or 5.
    EXPECT_EQ(hub.actorOf("OpsMatrix", "_VertBG1")->getX() == -100, !panels);
  }
}

TEST(OpsTabBar, ThePadStepsThroughTheTabsAHundredMsAfterEachPressWhenItWasInUseOnEntry) {
  OpsHub hub({{"Gamepad", true}});
  hub.open();
  hub.pad("0, right hat");
  // "0, 14" steps right like the hat. The two presses come without a step between them, and both
  // must count: 1 to 3.
  hub.pad("0, 14");
  hub.step(12);
  EXPECT_EQ(tabsReadingTrue(hub), (std::vector<int>{3}));
  hub.pad("0, left hat");
  hub.step(12);
  EXPECT_EQ(tabsReadingTrue(hub), (std::vector<int>{2}));

  OpsHub mouseUser({{"Gamepad", false}});
  mouseUser.open();
  mouseUser.pad("0, right hat");
  mouseUser.step(12);
  EXPECT_EQ(tabsReadingTrue(mouseUser), (std::vector<int>{1})) << "pad tab steps need the pad in use on entry";
}

}  // namespace
}  // namespace dx::testing
