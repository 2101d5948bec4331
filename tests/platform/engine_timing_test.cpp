// Timers and the phase order of the fixed step.
#include <gtest/gtest.h>

#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// Runs one probe script whose init sets up timers and handlers, then advances the engine step by
// step. Marks go into the same list as the probe's own events, so one comparison covers the order
// of both, beginning with "Probe:init".
class EngineTiming : public SceneTest {
 protected:
  void SetUp() override {
    ProbeHooks::reset();
    registerProbes(registry);
  }
  // Starts a scene whose one probe runs `setup` in init.
  void startWith(std::function<void(Script&)> setup) {
    // The hook must be set before start(), which runs init. Handlers registered by `setup` run in
    // later steps, when its own locals are gone, so they may refer only to things that last as
    // long as the test or the script.
    ProbeHooks::onInit = std::move(setup);
    addScene(1, "S").scripts.push_back(scriptUse("SceneProbe", "Probe"));
    start(1);
  }
  // The step at which each event name was first recorded.
  std::vector<std::string>& events() { return ProbeHooks::events; }
  // The count already includes the running step, so a mark made during the first step ends in
  // "@1".
  void mark(const std::string& what) { events().push_back(what + "@" + std::to_string(engine().stepCount())); }
};

TEST_F(EngineTiming, OneShotDelaysRoundUpToWholeSteps) {
  // Created during the scene build, before step 1: every pass from step 1 advances it.
  struct Case {
    double ms;
    long firesAt;
  };
  // A step is 10 ms: 11 ms needs 2 steps, 75 ms needs 8, and 99.9 ms needs 10. A delay of 0 still
  // waits for the timer pass of step 1.
  const Case cases[] = {{0, 1}, {10, 1}, {11, 2}, {75, 8}, {100, 10}, {99.9, 10}};
  startWith([&](Script& s) {
    for (const Case& c : cases)
      s.runLater(c.ms, [this, ms = c.ms] { mark(std::string("t").append(numberToText(ms))); });
  });
  // Twelve steps pass the latest expected firing, at step 10.
  step(12);
  for (const Case& c : cases)
    EXPECT_NE(std::find(events().begin(), events().end(),
                        std::string("t").append(numberToText(c.ms)).append("@").append(std::to_string(c.firesAt))),
              events().end())
        << c.ms;
}

TEST_F(EngineTiming, TimersOfOneStepFireInStartOrderWhateverTheirKind) {
  startWith([&](Script& s) {
    // 25 ms and 30 ms both come due in step 3, together with the third run of the periodic timer.
    // They fire in the order of these calls, so "late30" comes before "late25" despite its longer
    // delay.
    s.runLater(30, [this] { mark("late30"); });
    s.runPeriodically(10, [this] { mark("every10"); });
    s.runLater(25, [this] { mark("late25"); });
  });
  step(3);
  std::vector<std::string> expected = {"Probe:init", "every10@1", "every10@2", "late30@3", "every10@3", "late25@3"};
  EXPECT_EQ(events(), expected);
}

TEST_F(EngineTiming, PeriodicTimersKeepTheirPhaseWithoutDrift) {
  std::vector<long> fired;
  // Due times are multiples of 19 ms: 171 ms falls in step 18 and 190 ms in step 19. Counting each
  // period afresh from the step that fired would give step 20 instead of 19.
  startWith([&](Script& s) { s.runPeriodically(19, [&] { fired.push_back(engine().stepCount()); }); });
  step(20);
  std::vector<long> expected = {2, 4, 6, 8, 10, 12, 14, 16, 18, 19};
  EXPECT_EQ(fired, expected);
}

TEST_F(EngineTiming, PeriodOfZeroIsRefusedWithATrace) {
  int runs = 0;
  // Zero is refused for a period, although runLater accepts it as a delay and fires at the next
  // pass.
  startWith([&](Script& s) { s.runPeriodically(0, [&] { ++runs; }); });
  step(5);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(traced("period above 0"));
}

TEST_F(EngineTiming, ATimerStartedByAFiringTimerWaitsForTheNextPass) {
  startWith([&](Script& s) {
    s.runLater(0, [this, &s] {
      mark("outer");
      // The inner timer is due at once. If the running pass picked it up, a timer that restarts
      // itself with no delay would keep that pass from ending.
      s.runLater(0, [this] { mark("inner"); });
    });
  });
  step(3);
  std::vector<std::string> expected = {"Probe:init", "outer@1", "inner@2"};
  EXPECT_EQ(events(), expected);
}

TEST_F(EngineTiming, CountingStartsAtTheNextPassAfterCreation) {
  // 100 ms from an update handler (after the timer pass) fires ten steps later; from a
  // mouse handler (before it) nine steps later.
  startWith([&](Script& s) {
    s.addWhenUpdatedListener({}, [this, &s](double, List) {
      // The listener runs in each step; the check keeps it from starting a new timer every time.
      if (engine().stepCount() == 5) s.runLater(100, [this] { mark("fromUpdate"); });
    });
    s.addMousePressedListener([this, &s] { s.runLater(100, [this] { mark("fromMouse"); }); });
  });
  step(4);
  mouse(10, 10, true);
  // The mouse handler's timer is counted by passes 5 to 14. The update handler comes after pass 5,
  // so its timer is counted by passes 6 to 15.
  step(1);  // step 5: mouse handler, then update handler
  step(15);
  EXPECT_NE(std::find(events().begin(), events().end(), "fromUpdate@15"), events().end());
  EXPECT_NE(std::find(events().begin(), events().end(), "fromMouse@14"), events().end());
}

TEST_F(EngineTiming, PhasesRunInOrderWithinAStep) {
  // The handlers are registered in another order than the expected one, so the result shows the
  // order of the phases and not that of registration.
  startWith([&](Script& s) {
    s.addMousePressedListener([this] { mark("mouse"); });
    s.runLater(0, [this] { mark("timer"); });
    s.addKeyStateListener("Fire", [this](bool pressed, bool) {
      if (pressed) mark("keyState");
    });
    s.addAnyKeyPressedListener([this](const KeyEvent&) { mark("anyKey"); });
    s.addWhenUpdatedListener({}, [this](double, List) {
      if (engine().stepCount() == 1) mark("sceneUpdate");
    });
  });
  engine().input().define("Fire", makeList({88}));
  key(88, true);
  mouse(1, 1, true);
  step(1);
  std::vector<std::string> expected = {"Probe:init", "anyKey@1", "mouse@1", "timer@1", "keyState@1", "sceneUpdate@1"};
  EXPECT_EQ(events(), expected);
}

// The pad's right trigger bound to "Fire" reaches the any-key handlers as a press of "Fire",
// after the pad handlers, naming the pad input and no key; a pad input bound to nothing does not.
TEST_F(EngineTiming, APadInputBoundToAControlRunsTheAnyKeyHandlersAfterThePadHandlers) {
  // Reads the control's flags inside the handler, which shows that "Fire" has already changed when
  // the any-key handlers run.
  auto seen = [this](const std::string& what, const KeyEvent& e, Script& s) {
    mark(what + " " + e.pad + " key " + std::to_string(e.keyCode) + " char " + std::to_string(e.charCode) +
         (s.isKeyPressed("Fire") ? " pressed" : "") + (s.isKeyReleased("Fire") ? " released" : ""));
  };
  startWith([&](Script& s) {
    s.addAnyKeyPressedListener([&, seen](const KeyEvent& e) { seen("anyKey", e, s); });
    s.addAnyKeyReleasedListener([&, seen](const KeyEvent& e) { seen("anyKeyUp", e, s); });
    s.addAnyGamepadPressedListener([this](const std::string& b) { mark("pad " + b); });
    s.addKeyStateListener("Fire", [this](bool pressed, bool released) {
      mark(std::string("keyState") + (pressed ? " pressed" : "") + (released ? " released" : ""));
    });
  });
  engine().input().define("Fire", makeList({88}));
  engine().input().enableJoystick();
  engine().input().mapJoystickButton("0, +axis 5", "Fire");
  padAxis(5, 0.9);
  step(1);
  padAxis(5, 0);
  // This input is bound to nothing, so it yields a "pad" mark and no "anyKey" mark in the step
  // that also releases the trigger.
  pad("0, 7");
  step(1);
  std::vector<std::string> expected = {"Probe:init",
                                       "pad 0, +axis 5@1",
                                       "anyKey 0, +axis 5 key 0 char 0 pressed@1",
                                       "keyState pressed@1",
                                       "anyKeyUp 0, +axis 5 key 0 char 0 released@2",
                                       "pad 0, 7@2",
                                       "keyState released@2"};
  EXPECT_EQ(events(), expected);
}

TEST_F(EngineTiming, AnErrorInAHandlerIsLoggedAndTheNextHandlerRuns) {
  startWith([&](Script& s) {
    // number() throws for text. The error must end this handler alone and be logged under the
    // script's name.
    s.addWhenUpdatedListener({}, [](double, List) { Value("text").number(); });
    s.addWhenUpdatedListener({}, [this](double, List) { mark("second"); });
  });
  step(1);
  EXPECT_TRUE(traced("Error in Probe: expected a number"));
  // back() on an empty list is undefined, so the test stops here if nothing was recorded.
  ASSERT_FALSE(events().empty());
  EXPECT_EQ(events().back(), "second@1");
}

TEST_F(EngineTiming, FrameRunsAStepForEachTenMillisecondsAboveTheFirst) {
  startWith([](Script&) {});
  struct Case {
    uint64_t elapsed;
    long steps;
  };
  // The accumulator must exceed 10 to run a step; at most 200 ms count per frame.
  const Case cases[] = {{10, 0}, {1, 1}, {35, 3}, {1000, 20}};
  long before = engine().stepCount();
  // The cases share one accumulator, so their order matters. 10 runs nothing; 1 more makes 11, one
  // step, leaving 1; 35 makes 36, three steps, leaving 6; 1000 counts as 200 and makes 206, twenty
  // steps.
  for (const Case& c : cases) {
    engine().frame(c.elapsed);
    EXPECT_EQ(engine().stepCount() - before, c.steps) << c.elapsed;
    before = engine().stepCount();
  }
}

}  // namespace
}  // namespace dx::testing
