// Scene switches, reloads and transitions, and what survives them.
#include <gtest/gtest.h>

#include <map>

#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

class EngineScenes : public SceneTest {
 protected:
  void SetUp() override {
    ProbeHooks::reset();
    registerProbes(registry);
    addScene(1, "One").scripts.push_back(scriptUse("SceneProbe", "Probe"));
    addScene(2, "Two").scripts.push_back(scriptUse("SceneProbe", "Probe"));
  }
  Script& probe() { return *engine().sceneBehavior("Probe"); }
};

TEST_F(EngineScenes, ASwitchIsDeferredToTheEndOfTheStepAndCodeAfterItRuns) {
  bool ranAfter = false;
  ProbeHooks::onInit = [&](Script& s) {
    if (s.getCurrentSceneName() != "One") return;
    s.addWhenUpdatedListener({}, [&, &s = s](double, List) {
      if (engine().stepCount() != 3) return;
      s.switchScene(Value(2), {}, Transition::crossfade(0.2));
      ranAfter = s.isTransitioning();
      s.switchScene(Value(1), {}, {});  // ignored: a transition is running
    });
  };
  start(1);
  step(3);
  EXPECT_TRUE(ranAfter);
  EXPECT_EQ(engine().currentSceneName(), "Two");
  ASSERT_EQ(engine().switches().size(), 1u);
  EXPECT_EQ(engine().switches()[0].step, 3);
  // The crossfade of 0.2 s keeps the transition running for 20 more steps.
  step(19);
  EXPECT_TRUE(engine().isTransitioning());
  step(1);
  EXPECT_FALSE(engine().isTransitioning());
}

TEST_F(EngineScenes, AWaitAsLongAsTheEnteringCrossfadeEndsWithItAndMaySwitchAgain) {
  // "One" leaves at step 5 with a 0.2 s crossfade; "Two" starts timers as it is built.
  // Its 200 ms timer falls due in the step where the crossfade's last 10 ms fall, so the
  // transition is over by then; at 190 ms it still runs and a request is ignored.
  addScene(3, "Three").scripts.push_back(scriptUse("SceneProbe", "Probe"));
  struct Seen {
    long step;
    bool transitioning;
  };
  std::map<std::string, Seen> seen;
  ProbeHooks::onInit = [&](Script& s) {
    if (s.getCurrentSceneName() == "One")
      s.runLater(50, [&s] { s.switchScene(Value(2), {}, Transition::crossfade(0.2)); });
    if (s.getCurrentSceneName() != "Two") return;
    for (double ms : {190.0, 200.0})
      s.runLater(ms, [&, ms, &s = s] {
        seen[numberToText(ms)] = {engine().stepCount(), s.isTransitioning()};
        s.switchScene(Value(ms == 190 ? 1 : 3), {}, Transition::crossfade(0.1));
      });
  };
  start(1);
  step(26);
  ASSERT_EQ(engine().switches().size(), 2u);
  EXPECT_EQ(engine().switches()[0].step, 5);
  EXPECT_EQ(engine().switches()[1].step, 25);
  EXPECT_EQ(engine().switches()[1].to, 3);
  struct Case {
    std::string what;
    long step;
    bool transitioning;
  };
  for (const Case& c : {Case{"190", 24, true}, Case{"200", 25, false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(seen.count(c.what));
    EXPECT_EQ(seen[c.what].step, c.step);
    EXPECT_EQ(seen[c.what].transitioning, c.transitioning);
  }
}

TEST_F(EngineScenes, DuringAFadeOutTheOldSceneKeepsSteppingUntilTheFadeEnds) {
  long timerStep = 0;
  ProbeHooks::onInit = [&](Script& s) {
    if (s.getCurrentSceneName() != "One") return;
    s.addWhenUpdatedListener({}, [&, &s = s](double, List) {
      if (engine().stepCount() != 1) return;
      s.runLater(200, [&] { timerStep = engine().stepCount(); });
      s.reloadCurrentScene(Transition::fadeOut(0.2), Transition::fadeIn(0.2));
    });
  };
  start(1);
  step(20);
  EXPECT_TRUE(engine().switches().empty());
  step(1);
  EXPECT_EQ(timerStep, 21);  // fires in the last step of the fade, before the reload
  ASSERT_EQ(engine().switches().size(), 1u);
  EXPECT_EQ(engine().switches()[0].step, 21);
}

// A scene that switches every step for hours keeps the newest switches only, and says how
// many went, as the sound record does.
TEST_F(EngineScenes, TheSwitchRecordKeepsTheNewestAndCountsTheDropped) {
  ProbeHooks::onInit = [&](Script& s) {
    s.addWhenUpdatedListener(
        {}, [&s](double, List) { s.switchScene(Value(s.getCurrentSceneName() == "One" ? 2 : 1), {}, {}); });
  };
  start(1);
  const int extra = 7;
  step(static_cast<int>(Engine::kKeptSwitches));
  EXPECT_EQ(engine().switches().size(), Engine::kKeptSwitches);
  EXPECT_EQ(engine().switchesDropped(), 0u);
  step(extra);
  EXPECT_EQ(engine().switches().size(), Engine::kKeptSwitches);
  EXPECT_EQ(engine().switchesDropped(), static_cast<size_t>(extra));
  EXPECT_EQ(engine().switchCount(), Engine::kKeptSwitches + extra);
  // The oldest kept is the first one not dropped; the newest is this step's.
  EXPECT_EQ(engine().switches().front().step, extra + 1);
  EXPECT_EQ(engine().switches().back().step, engine().stepCount());
}

TEST_F(EngineScenes, GameAttributesSurviveTimersAndHandlersDoNot) {
  int fired = 0;
  ProbeHooks::onInit = [&](Script& s) {
    if (s.getCurrentSceneName() != "One") return;
    s.setGameAttribute("Kept", 5);
    s.runLater(50, [&] { ++fired; });
    s.switchScene(Value(2), {}, {});
  };
  start(1);
  step(10);
  EXPECT_EQ(engine().currentSceneName(), "Two");
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(engine().gameAttributes().get("Kept"), Value(5));
}

TEST_F(EngineScenes, UnknownSceneIdsAreRejectedWithATrace) {
  start(1);
  probe().switchScene(Value(99), {}, {});
  probe().switchScene(Value("Two"), {}, {});
  probe().switchScene(Value(1e308), {}, {});  // clamped to the largest id, which no scene has
  EXPECT_FALSE(engine().isTransitioning());
  step(1);
  EXPECT_EQ(engine().currentSceneName(), "One");
  EXPECT_TRUE(traced("Cannot switch to scene 99"));
  EXPECT_TRUE(traced("The number 1e+308 is too large for a whole number; 2147483647 is used"));
  EXPECT_TRUE(traced("Cannot switch to scene 1e+308"));
  EXPECT_EQ(probe().getIDForScene("Two"), 2);
  EXPECT_EQ(probe().getIDForScene("Nowhere"), -1);
}

TEST_F(EngineScenes, ASceneNamingAnUnknownClassIsNotEntered) {
  addScene(3, "Bad").scripts.push_back(scriptUse("NoSuchClass", "Ghost"));
  start(1);
  probe().switchScene(Value(3), {}, {});
  step(1);
  EXPECT_EQ(engine().currentSceneName(), "One");
  auto err = engine().takeSceneError();
  ASSERT_TRUE(err.has_value());
  EXPECT_NE(err->find("scene-3.json: /scripts/0/class"), std::string::npos) << *err;
  EXPECT_NE(err->find("NoSuchClass"), std::string::npos);
}

TEST_F(EngineScenes, SaveAndLoadCompleteInsideTheCall) {
  start(1);
  Script& s = probe();
  s.setGameAttribute("Score", 1234);
  bool saved = false, loaded = false;
  s.saveGame("mySave", [&](bool ok) { saved = ok; });
  EXPECT_TRUE(saved);
  s.setGameAttribute("Score", 1);
  s.loadGame("mySave", [&](bool ok) { loaded = ok; });
  EXPECT_TRUE(loaded);
  EXPECT_EQ(s.getGameAttribute("Score"), Value(1234));
}

}  // namespace
}  // namespace dx::testing
