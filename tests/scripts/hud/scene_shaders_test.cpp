// The screen effects: what shows when the scene starts, and the rebuild at each key press
// or pad button while the game is paused after ESC or a back button.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "hud_fixture.h"
#include "platform/engine/engine.h"
#include "scripts/hud/Design_842_842_SceneShaders.h"

namespace dx::testing {
namespace {

class SceneShaders : public HudFixture {
 protected:
  void startScene(bool grain, bool scanlines, bool mobile = false) {
    preset("FilmGrain", grain);
    preset("Scanlines", scanlines);
    preset("IsMobile", mobile);
    mission("05", {scriptUse("Design_842_842_SceneShaders", "Scene Shaders")}, false);
    begin();
  }
  // The effect shown: "grain", "scanlines" or "" for none.
  std::string shown() {
    const auto& e = engine().effects().current();
    return e ? e->kind : "";
  }
  // Pauses as the pause keys would, then lets the effect behaviour read it after a back button.
  void pauseAfterBack() {
    setGame("IsPaused", true);
    padTap("0, 6");
    step(30);
  }
};

TEST_F(SceneShaders, TheSceneStartsWithTheEffectsSwitchedOn) {
  struct Case {
    bool grain, scanlines;
    std::string shown;
  };
  for (const Case& c : {Case{true, false, "grain"}, Case{false, true, "scanlines"}, Case{true, true, "scanlines"},
                        Case{false, false, ""}}) {
    SCOPED_TRACE(std::string(c.grain ? "grain " : "") + (c.scanlines ? "scanlines" : ""));
    startScene(c.grain, c.scanlines);
    EXPECT_EQ(shown(), c.shown);
    if (c.shown == "grain") {
      const ScreenEffect& e = *engine().effects().current();
      EXPECT_DOUBLE_EQ(e.grainAmount, 0.05);
      EXPECT_DOUBLE_EQ(e.grainSize, 1.6);
      EXPECT_DOUBLE_EQ(e.colorAmount, 0.6);
      EXPECT_DOUBLE_EQ(e.luminance, 1.0);
      EXPECT_FALSE(e.color);
    }
    if (c.shown == "scanlines") {
      EXPECT_DOUBLE_EQ(engine().effects().current()->scale, 2.0);
    }
  }
}

TEST_F(SceneShaders, WhilePausedAKeyPressRebuildsTheEffect) {
  startScene(true, false);
  pauseAfterBack();
  key(65, true);
  step();
  EXPECT_EQ(shown(), "") << "cleared at once";
  key(65, false);
  step(18);
  EXPECT_EQ(shown(), "");
  step(1);
  EXPECT_EQ(shown(), "grain") << "back 200 ms (20 steps) after the press";
}

TEST_F(SceneShaders, SwitchesChangedInTheSettingsTakeEffectAtTheNextPress) {
  startScene(true, true);
  pauseAfterBack();
  setGame("FilmGrain", false);
  tap(65);
  EXPECT_EQ(shown(), "") << "grain off clears everything";
  step(20);
  EXPECT_EQ(shown(), "scanlines");

  setGame("FilmGrain", true);
  padTap("0, 1");
  EXPECT_EQ(shown(), "scanlines") << "with both on nothing is cleared at once";
  step(20);
  EXPECT_EQ(shown(), "scanlines") << "the grain comes and is replaced by new scanlines in the same step";
}

// A pad input bound to a control reaches the any-key handlers too; the pause re-read still
// runs once for it, as for a key or a pad button bound to nothing.
TEST_F(SceneShaders, WhilePausedEachPressReReadsTheSwitchesOnce) {
  struct Case {
    const char* what;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"a key", [this] { tap(65); }},
      {"a pad button bound to Jump", [this] { padTap("0, 3"); }},
      {"a pad button bound to nothing", [this] { padTap("0, 1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startScene(true, false);
    engine().input().mapJoystickButton("0, 3", "Jump");
    pauseAfterBack();
    int reads = 0;
    behaviour("Scene Shaders").addPropertyChangeListener("_FilmGrain", [&reads](const Value&) { ++reads; });
    c.press();
    step(30);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(shown(), "grain");
  }
}

TEST_F(SceneShaders, UnpausedOrOnTouchNothingIsRebuilt) {
  startScene(true, false);
  padTap("0, 1");  // not a back button: no pause read
  setGame("IsPaused", true);
  padTap("0, 1");
  step(30);
  setGame("FilmGrain", false);
  tap(65);
  EXPECT_EQ(shown(), "grain");

  startScene(true, false, true);
  setGame("IsPaused", true);
  padTap("0, 6");
  step(30);
  setGame("FilmGrain", false);
  tap(65);
  step(30);
  EXPECT_EQ(shown(), "grain") << "touch builds keep what they started with";
}

}  // namespace
}  // namespace dx::testing
