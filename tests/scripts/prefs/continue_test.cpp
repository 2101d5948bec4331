// The SKIP tab: where RETURN and MAIN MENU lead, the pad's choice and its highlight, and
// what leaving keeps in the save slot.
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/packs/prefs_pack.h"

namespace dx::testing {
namespace {

// A preferences scene with the SKIP tab, the fourth, already open. The pad flag is set before
// start(), and the steps after the click give the page time to place its buttons, so a test may
// press them straight away.
struct ContinueScene : PrefsScene {
  explicit ContinueScene(bool gamepad = false) {
    attribute("Gamepad", gamepad);
    pages({scriptUse("Design_799_799_PrefsContinue", "PrefsContinue")});
    start();
    step(prefs::kPageOpen);
    click(tab(4));
    step(20);  // the page reads its flag, then places its buttons
  }
  Script& page() { return behaviour("PrefsContinue"); }
  ActorRef button(const char* name) { return page().findAttribute(name)->toValue().actor(); }
  ActorRef mainMenu() { return button("m_MainMenu"); }
  ActorRef back() { return button("m_Continue"); }
  // Steps until the scene switches; the steps taken and where it went.
  std::pair<int, int> leaves() {
    // Gives up after 100 steps. The target is then -1, so a scene that was never left shows up as
    // a wrong target and not as an endless loop.
    const int steps = stepUntil([this] { return !switches().empty(); }, 100);
    return {steps, switches().empty() ? -1 : switches().back().to};
  }
};

TEST(PrefsContinue, ReturnLeadsBackByTheReferrerAndMainMenuAlwaysToPreMain) {
  struct Case {
    const char* name;
    Value referrer;
    bool mainMenu;
    int to;
  };
  // RETURN depends on the referrer: two names have their own target, and anything else, a mission
  // number or nothing at all, goes through the loading scene. MAIN MENU gives the same target
  // whatever the referrer says.
  const Case cases[] = {
      {"from the hub", "OPS", false, prefs::kPreOps},
      {"from the tutorial", "Tutorial", false, prefs::kPreTutorial},
      {"from a mission", "12", false, prefs::kLoading},
      {"from nowhere known", Value(), false, prefs::kLoading},
      {"main menu from the hub", "OPS", true, prefs::kPreMain},
      {"main menu from a mission", "12", true, prefs::kPreMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContinueScene w;
    w.setGame("CentralStationReferrer", c.referrer);
    w.click(c.mainMenu ? w.mainMenu() : w.back());
    const auto [steps, to] = w.leaves();
    EXPECT_EQ(to, c.to);
    // Ten steps make a tenth of a second here, so 300 ms is about 30 steps. leaves() starts to
    // count only once click() has returned, hence 28, give or take one.
    EXPECT_NEAR(steps, 28, 1) << "300 ms after the press";
    EXPECT_FALSE(isTrue(w.game("IsPaused")));
  }
}

TEST(PrefsContinue, TheButtonsAndTheirLabelsShowOnlyWhileTheTabIsOpen) {
  ContinueScene w;
  EXPECT_TRUE(w.drew("MAIN MENU"));
  EXPECT_TRUE(w.drew("RETURN"));
  // The two buttons are placed around a third of 320: about 76.7 for MAIN MENU and 146.7 for
  // RETURN, 70 apart.
  EXPECT_DOUBLE_EQ(w.mainMenu()->getY(), 320.0 / 3 - 30);
  EXPECT_DOUBLE_EQ(w.back()->getY(), 320.0 / 3 + 40);
  EXPECT_DOUBLE_EQ(w.back()->getX(), 240 - 40);
  w.click(w.tab(2));
  w.step(10);
  EXPECT_FALSE(w.drew("RETURN"));
  EXPECT_LT(w.back()->getX(), 0);
  w.click(w.tab(2));  // where RETURN stood a moment ago: nothing there now
  // The point lies 40 to the right of RETURN's old position and 10 below it. The 40 steps that
  // follow are longer than the wait before a switch, so a press that still reached the button
  // would show.
  w.mouse(240, 320.0 / 3 + 50, true);
  w.step(40);
  EXPECT_TRUE(w.switches().empty());
}

TEST(PrefsContinue, ThePadChoosesWithYAndAAndConfirmsWithStartAfterItsOwnWait) {
  struct Case {
    const char* name;
    std::vector<std::string> presses;
    Value referrer;
    int to, steps;
    bool prefsShout;
  };
  // "0, 7" and "0, 8" both confirm, "0, 3" chooses MAIN MENU and "0, 0" chooses RETURN. The waits
  // differ: confirming RETURN takes about 18 steps, MAIN MENU about 28, and only MAIN MENU sends
  // the "PREFS" event.
  const Case cases[] = {
      {"return, as chosen at first", {"0, 7"}, "12", prefs::kLoading, 18, false},
      {"return to the hub", {"0, 8"}, "OPS", prefs::kPreOps, 18, false},
      {"main menu", {"0, 3", "0, 7"}, "12", prefs::kPreMain, 28, true},
      {"main menu, then back to return", {"0, 3", "0, 0", "0, 7"}, "Tutorial", prefs::kPreTutorial, 18, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContinueScene w(true);
    w.setGame("CentralStationReferrer", c.referrer);
    // Events from opening the page must not count, only those that the presses below cause.
    w.clearEvents();
    for (const std::string& p : c.presses) w.pad(p);
    const auto [steps, to] = w.leaves();
    EXPECT_EQ(to, c.to);
    EXPECT_NEAR(steps, c.steps, 1);
    EXPECT_EQ(w.eventCount("PREFS") > 0, c.prefsShout);
    EXPECT_FALSE(isTrue(w.game("IsPaused")));
  }
}

TEST(PrefsContinue, ThePadsChoiceIsLitATenthOfASecondLater) {
  ContinueScene w(true);
  EXPECT_DOUBLE_EQ(w.mainMenu()->getAlpha(), 1);
  EXPECT_DOUBLE_EQ(w.back()->getAlpha(), 1) << "nothing lit before the pad is used";
  w.pad("0, 3");
  // Still fully lit right after the press, because the highlight follows only within the next ten
  // steps. From then on the chosen button has alpha 1 and the other 0.5.
  EXPECT_DOUBLE_EQ(w.back()->getAlpha(), 1);
  w.step(10);
  EXPECT_DOUBLE_EQ(w.mainMenu()->getAlpha(), 1);
  EXPECT_DOUBLE_EQ(w.back()->getAlpha(), 0.5);
  w.pad("0, 0");
  w.step(10);
  EXPECT_DOUBLE_EQ(w.mainMenu()->getAlpha(), 0.5);
  EXPECT_DOUBLE_EQ(w.back()->getAlpha(), 1);
}

TEST(PrefsContinue, WithoutAPadInUseThePadNeitherChoosesNorConfirms) {
  ContinueScene w(false);
  w.pad("0, 7");
  // Longer than either wait before a switch, so an accepted press would have left the scene by
  // now.
  w.step(40);
  EXPECT_TRUE(w.switches().empty());
  EXPECT_DOUBLE_EQ(w.back()->getAlpha(), 1);
}

TEST(PrefsContinue, LeavingKeepsTheSettingsInTheSlotEvenWithTheBindingsUnchanged) {
  ContinueScene w;
  w.setGame("DifficultyEasy", false);
  w.click(w.back());
  // Turned back to true after the save, so the false read below can only have come from the slot.
  // Without this line the check would pass even if nothing had been stored.
  w.setGame("DifficultyEasy", true);
  bool loaded = false;
  // The result is tested right after the call, which relies on the callback having run by then.
  w.engine().loadGame("mySave", [&](bool ok) { loaded = ok; });
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(isTrue(w.game("DifficultyEasy")));
  EXPECT_FALSE(isTrue(w.game("IsPaused"))) << "saved after the pause ended";
}

}  // namespace
}  // namespace dx::testing

namespace dx::testing {
namespace {

TEST(PrefsContinue, OnATouchBuildLeavingFreesThePictureAtlasesAtTheSwitch) {
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "touch" : "desktop");
    PrefsScene w;
    w.attribute("IsMobile", mobile);
    w.pages({scriptUse("Design_799_799_PrefsContinue", "PrefsContinue")});
    w.start();
    w.engine().loadAtlas(9);
    w.engine().loadAtlas(30);
    // Goes through a switch to the same scene and waits until atlas 9 is loaded. Finding it gone
    // at the end then means that it was freed, not that it had never been there.
    w.bar().switchScene(Value(prefs::kScene));
    ASSERT_GT(w.stepUntil([&] { return w.engine().atlasIsLoaded(9); }, 50), 0);
    w.step(prefs::kPageOpen + 5);
    w.click(w.tab(4));
    w.step(20);
    w.click(w.behaviour("PrefsContinue").findAttribute("m_Continue")->toValue().actor());
    w.step(50);
    // Atlas 9 is in the freed range and must go on a touch build only; atlas 30 is outside it and
    // stays in both runs.
    EXPECT_EQ(w.engine().atlasIsLoaded(9), !mobile);
    EXPECT_TRUE(w.engine().atlasIsLoaded(30)) << "only the game's own atlases 8 to 23";
  }
}

// MAIN MENU on a touch build takes the walker's joystick down when the tab stands over a scene
// that has one; the preferences scene of its own never does, and RETURN leaves it up.
TEST(PrefsContinue, OnATouchBuildMainMenuOverAPlayedSceneTakesTheJoystickDown) {
  struct Case {
    const char* name;
    const char* scene;
    bool mobile, mainMenu, gone;
  };
  const Case cases[] = {
      {"main menu over the tutorial", "Tutorial", true, true, true},
      {"main menu in the preferences", "Prefs", true, true, false},
      {"return over the tutorial", "Tutorial", true, false, false},
      {"main menu on the desktop", "Tutorial", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsScene w;
    // The scene's name decides between the first two cases, which are otherwise alike, so it has
    // to be set before start().
    w.scene.name = c.scene;
    w.attribute("IsMobile", c.mobile);
    w.pages({scriptUse("Design_799_799_PrefsContinue", "PrefsContinue")});
    w.start();
    w.step(prefs::kPageOpen);
    w.engine().input().touches().addJoystick(1, 60, 260, false);
    w.click(w.tab(4));
    w.step(20);
    w.click(w.behaviour("PrefsContinue").findAttribute(c.mainMenu ? "m_MainMenu" : "m_Continue")->toValue().actor());
    // Checked right after the click, with no steps for the switch: the joystick goes with the
    // press, not when the scene is left.
    EXPECT_EQ(w.engine().input().touches().joystick(1) == nullptr, c.gone);
  }
}

}  // namespace
}  // namespace dx::testing
