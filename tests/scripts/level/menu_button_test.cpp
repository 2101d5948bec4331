// The menu button: press, release, sliding on and off, the save and the faded switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/save/game_attributes.h"
#include "platform/save/save_slot.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

constexpr int kMenu = 76, kTarget = 39;
// The first point lies 10 to the right of and 10 below the place where the button is put, 200,
// 150.
constexpr double kOnX = 210, kOnY = 160, kOffX = 20, kOffY = 20;  // over the button, and not

// Drives one button with a simulated mouse. Every pointer helper takes one step, so its effect can
// be checked right after the call. Three things are followed separately because they can disagree:
// the "_Down" attribute, the held control and the animation shown.
class MenuButton : public SceneTest {
 protected:
  // Button 1 (80 × 24 at 200, 150) holding "Fire" while pressed and leading to scene 39.
  void startMenu(std::vector<std::pair<std::string, Value>> extra = {}) {
    std::vector<std::pair<std::string, Value>> values = {
        {"Normal Animation", "up"}, {"Pressed Animation", "down"}, {"Control", "Fire"}, {"Scene Switcher", kTarget}};
    // A test's own values come last, so that a repeated name, such as "Scene Switcher" set to
    // null, takes effect over the usual one.
    values.insert(values.end(), extra.begin(), extra.end());
    ActorType& t = addType(7, 80, 24);
    for (const char* name : {"up", "down", "hover"}) {
      Animation a = t.animations[0];
      a.name = name;
      t.animations.push_back(a);
    }
    t.scripts = {scriptUse("Design_413_413_MenuButton", "Menu Button", values)};
    SceneData& menu = addScene(kMenu, "MainMenu");
    place(menu, 1, 7, 200, 150);
    addScene(kTarget, "01");
    makeEngine();
    // The control is defined on the engine's input, so this can only come after makeEngine(), and
    // it has to be there before the button starts.
    engine().input().define("Fire", makeList({88}));
    start(kMenu);
    // The behaviour exists only once the scene has started, so changes made to "_Down" during the
    // start are not in these notices.
    downNotices_ = &watch(behaviour(), "_Down");
  }
  ActorRef button() { return engine().getActor(1); }
  Script& behaviour() { return *button()->behavior("Menu Button"); }
  bool down() { return isTrue(behaviour().findAttribute("_Down")->toValue()); }
  bool fireHeld() { return engine().input().isKeyDown("Fire"); }
  std::string look() { return button()->getAnimation(); }
  const std::vector<Value>& downNotices() { return *downNotices_; }

  void pointer(double x, double y) {
    movePointer(x, y);
    step(1);
  }
  // Sets position and button state together, so a press can land on a spot the pointer was never
  // moved to before.
  void press(double x = kOnX, double y = kOnY) {
    mouse(x, y, true);
    step(1);
  }
  void release(double x = kOnX, double y = kOnY) {
    mouse(x, y, false);
    step(1);
  }
  // What the save slot holds for one attribute; null when nothing was saved.
  Value saved(const std::string& name) {
    GameAttributes store;
    // A failed load gives a null value, which tests use as proof that no save was made.
    if (!engine().saveSlot().load("mySave", store)) return {};
    return store.get(name);
  }
  bool stoppedChannel5() {
    const auto& log = engine().mixer().log();
    return std::any_of(log.begin(), log.end(), [](const SoundRecord& r) { return r.op == "stop" && r.channel == 5; });
  }

 private:
  // Null until startMenu() has run, so downNotices() must not be called before it. The list itself
  // is kept by the watch.
  std::vector<Value>* downNotices_ = nullptr;
};

TEST_F(MenuButton, StartsAnchoredAndUpInItsNormalLook) {
  startMenu();
  EXPECT_TRUE(button()->isAnchored());
  EXPECT_EQ(look(), "up");
  EXPECT_FALSE(down());
}

TEST_F(MenuButton, PressHoldsTheControlAndShowsThePressedLook) {
  startMenu();
  // Hovers first, so that this is a press on the button and not a slide onto it with the mouse
  // held.
  pointer(kOnX, kOnY);
  press();
  EXPECT_TRUE(fireHeld());
  EXPECT_EQ(look(), "down");
  EXPECT_TRUE(down());
  ASSERT_FALSE(downNotices().empty());
  EXPECT_EQ(downNotices().back(), Value(true));
}

// The parameter: the button's "Fade Time" in seconds.
class MenuButtonFade : public MenuButton, public ::testing::WithParamInterface<double> {};

TEST_P(MenuButtonFade, ReleaseOverTheButtonSavesThenSwitchesFadingOutAndIn) {
  double fade = GetParam();
  // Adding 0.5 rounds to the nearest step, since the cast cuts off and a product may fall just
  // below the whole number: 0.2 gives 20 and 0.5 gives 50.
  int fadeSteps = static_cast<int>(fade * 100 + 0.5);
  startMenu({{"Fade Time", fade}});
  engine().gameAttributes().set("PlayerScore", Value(1234));
  press();
  release();
  // Read after the step inside release(), so it is the number of the step that handled the
  // release.
  long releaseStep = engine().stepCount();
  EXPECT_FALSE(fireHeld());
  EXPECT_EQ(look(), "up");
  EXPECT_FALSE(down());
  ASSERT_FALSE(downNotices().empty());
  EXPECT_EQ(downNotices().back(), Value(false));
  // The save is complete before the fade-out has run, so it holds the score as it was at the
  // release.
  EXPECT_EQ(saved("PlayerScore"), Value(1234));
  EXPECT_TRUE(engine().isTransitioning());
  EXPECT_FALSE(stoppedChannel5());

  step(fadeSteps - 1);
  EXPECT_TRUE(engine().switches().empty()) << "still fading out";
  step(1);
  ASSERT_EQ(engine().switches().size(), 1u);
  // Fading out and in take the same time. With 0.2 seconds the switch comes 20 steps after the
  // release and the transition ends after 40.
  EXPECT_EQ(engine().switches()[0].step, releaseStep + fadeSteps);
  EXPECT_EQ(engine().switches()[0].to, kTarget);
  step(fadeSteps - 1);
  EXPECT_TRUE(engine().isTransitioning()) << "still fading in";
  step(1);
  EXPECT_FALSE(engine().isTransitioning());
  EXPECT_EQ(engine().currentSceneId(), kTarget);
}

INSTANTIATE_TEST_SUITE_P(FadeTimes, MenuButtonFade, ::testing::Values(0.2, 0.5), [](const auto& p) {
  return "Fade" + std::to_string(static_cast<int>(p.param * 1000 + 0.5)) + "ms";
});

TEST_F(MenuButton, SlidingOffLetsGoAndAReleaseElsewhereNeitherSavesNorSwitches) {
  startMenu();
  press();
  pointer(kOffX, kOffY);
  EXPECT_FALSE(fireHeld());
  EXPECT_FALSE(down());
  EXPECT_EQ(look(), "up");
  release(kOffX, kOffY);
  // Three times the usual fade of 20 steps, so a switch wrongly asked for would have been logged
  // by now.
  step(60);
  EXPECT_TRUE(saved("PlayerScore").isNull());
  EXPECT_TRUE(engine().switches().empty());
  EXPECT_EQ(engine().currentSceneId(), kMenu);
}

// Without slide, leaving the button clears "_Down" and the look but not the control. The release
// lets go of the control only while "_Down" is true, yet it saves and switches whenever the
// pointer is over the button.
TEST_F(MenuButton, WithoutSlideTheControlStaysHeldUntilTheNextPressAndRelease) {
  startMenu({{"Allow Slide", false}});
  pointer(kOnX, kOnY);
  press();
  pointer(kOffX, kOffY);
  EXPECT_TRUE(fireHeld()) << "sliding off does not let go";
  EXPECT_FALSE(down());
  EXPECT_EQ(look(), "up");
  pointer(kOnX, kOnY);  // back on with the button held: no press without slide
  EXPECT_FALSE(down());
  EXPECT_EQ(look(), "up");
  release();
  EXPECT_TRUE(fireHeld()) << "the button was no longer down, so the release keeps the control";
  EXPECT_TRUE(engine().isTransitioning()) << "a release over the button still saves and switches";
}

TEST_F(MenuButton, SlidingOnWithTheMouseHeldPressesAndReleasingThereSwitches) {
  startMenu();
  press(kOffX, kOffY);
  EXPECT_FALSE(down());
  pointer(kOnX, kOnY);
  EXPECT_TRUE(down());
  EXPECT_TRUE(fireHeld());
  EXPECT_EQ(look(), "down");
  release();
  EXPECT_FALSE(fireHeld());
  // Just the usual fade-out, after which the switch must be in the log.
  step(20);
  ASSERT_EQ(engine().switches().size(), 1u);
  EXPECT_EQ(engine().switches()[0].to, kTarget);
}

TEST_F(MenuButton, TwoQuickReleasesSaveTwiceButSwitchOnce) {
  startMenu();
  engine().gameAttributes().set("PlayerScore", Value(1));
  press();
  release();
  long firstRelease = engine().stepCount();
  engine().gameAttributes().set("PlayerScore", Value(2));
  // This second press and release end two steps after the first release, well inside its 20-step
  // fade-out.
  press();
  release();  // inside the fade-out: the request is ignored
  EXPECT_EQ(saved("PlayerScore"), Value(2));
  step(40);
  ASSERT_EQ(engine().switches().size(), 1u);
  // Counted from the first release: the second one neither restarts nor delays the fade, though
  // its save replaces the first.
  EXPECT_EQ(engine().switches()[0].step, firstRelease + 20);
}

TEST_F(MenuButton, HoveringShowsTheNormalLookNotTheHoverAnimation) {
  startMenu({{"Hover Animation", "hover"}});
  pointer(kOnX, kOnY);
  step(5);
  EXPECT_EQ(look(), "up");
  EXPECT_FALSE(down());
}

// The parameter: "Stop Music".
class MenuButtonMusic : public MenuButton, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuButtonMusic, StopMusicStopsChannelFiveWithTheSwitch) {
  startMenu({{"Stop Music", GetParam()}});
  press();
  release();
  // Only the step of the release has passed, so the music has to stop as the fade begins and not
  // when the scene changes.
  EXPECT_EQ(stoppedChannel5(), GetParam());
  const auto& log = engine().mixer().log();
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const SoundRecord& r) {
    return r.op == "stop" && r.channel == 0;
  })) << "the music channel 0 is left alone";
}

INSTANTIATE_TEST_SUITE_P(StopMusic, MenuButtonMusic, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "StopsMusic" : "LeavesMusic"); });

// The parameter: a "Fade Time" the content should never hold.
class MenuButtonBadFade : public MenuButton, public ::testing::WithParamInterface<Value> {};

TEST_P(MenuButtonBadFade, FallsBackToTheUsualFadeWithATrace) {
  startMenu({{"Fade Time", GetParam()}});
  // Traced before any press, so the value is checked when the button starts.
  EXPECT_TRUE(traced("Menu Button: Fade Time"));
  press();
  release();
  long releaseStep = engine().stepCount();
  // The usual fade of 0.2 seconds, used in place of each bad value.
  step(20);
  ASSERT_EQ(engine().switches().size(), 1u);
  EXPECT_EQ(engine().switches()[0].step, releaseStep + 20);
}

INSTANTIATE_TEST_SUITE_P(BadFadeTimes, MenuButtonBadFade, ::testing::Values(Value(-1), Value("slow"), Value(1e12)),
                         [](const auto& p) {
                           // The type is tested first so that number() is asked only of numbers.
                           if (!p.param.isNumber()) return std::string("NotANumber");
                           return std::string(p.param.number() < 0 ? "Negative" : "OverAMinute");
                         });

TEST_F(MenuButton, AButtonWithoutATargetSavesAndStaysWithATrace) {
  startMenu({{"Scene Switcher", nullptr}});
  engine().gameAttributes().set("PlayerScore", Value(7));
  press();
  release();
  // Longer than the usual fade, so a late switch would show.
  step(30);
  EXPECT_EQ(saved("PlayerScore"), Value(7));
  EXPECT_TRUE(engine().switches().empty());
  EXPECT_FALSE(engine().isTransitioning());
  EXPECT_TRUE(traced("Cannot switch to scene"));
}

TEST_F(MenuButton, AFailedSaveStillSwitchesSoTheMenuNeverHangs) {
  // An ordinary file at the save folder's path makes creating the folder fail. The unnamed stream
  // is closed at the end of this line, before the engine is made.
  std::ofstream(saveDir()) << "a file where the save folder should be";
  startMenu();
  press();
  release();
  EXPECT_TRUE(traced("cannot create the folder"));
  step(20);
  ASSERT_EQ(engine().switches().size(), 1u);
  EXPECT_EQ(engine().switches()[0].to, kTarget);
}

TEST_F(MenuButton, ADisabledButtonIgnoresThePointer) {
  startMenu();
  // Disabled after the start, so the button is already anchored and in its normal look but must no
  // longer answer the mouse.
  button()->disableBehavior("Menu Button");
  press();
  EXPECT_FALSE(fireHeld());
  EXPECT_FALSE(down());
  release();
  step(30);
  EXPECT_TRUE(engine().switches().empty());
}

}  // namespace
}  // namespace dx::testing
