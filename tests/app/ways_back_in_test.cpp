// The roads a player takes back into the game on its committed content: into the tutorial
// again, from the preferences and from the tutorial's result, with the hints of the device
// in hand; and a saved career continued from the title menu, by pad or mouse, into the
// mission it was saved at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/save/game_attributes.h"
#include "support/shipped_run.h"

namespace dx::testing {
namespace {

constexpr int kTitle = 76, kPreOps = 124, kOps = 121, kPrefs = 122, kLoading = 140;
constexpr int kTutorial = 150, kPreTutorial = 151, kResult = 148, kMission02 = 40;
constexpr int kEsc = 27;
const char *const kStart = "0, 7", *const kBack = "0, 6", *const kRightHat = "0, right hat",
                  *const kLeftHat = "0, left hat";

// A run of the game driven press by press, its last frame's texts kept.
class Player {
 public:
  Player(const std::string& firstScene, std::vector<std::pair<std::string, Value>> attributes)
      : run_(firstScene, std::move(attributes)) {
    run_.tap.onFrame = [this](const Frame& f) {
      if (f.captureForCrossfade) return;
      texts_.clear();
      for (const DrawCommand& c : f.commands)
        if (c.kind == DrawCommand::Kind::Text) texts_.push_back(c.text);
    };
  }

  Engine& engine() { return run_.engine(); }
  void steps(int n) { run_.step(n); }
  int scene() const { return run_.engine().currentSceneId(); }
  Value game(const std::string& name) { return engine().gameAttributes().get(name); }
  bool shows(const std::string& text) const { return std::find(texts_.begin(), texts_.end(), text) != texts_.end(); }
  bool passedThrough(int id) const {
    const auto& s = run_.engine().switches();
    return std::any_of(s.begin(), s.end(), [id](const Engine::SwitchRecord& r) { return r.to == id; });
  }
  // Plays on until the scene is entered, at most `most` steps; then `settle` steps more.
  bool reach(int id, int most, int settle = 0) {
    for (int i = 0; i < most && scene() != id; ++i) steps(1);
    if (scene() != id) return false;
    steps(settle);
    return true;
  }

  void key(int code) {
    run_.key(code, true);
    steps(2);
    run_.key(code, false);
    steps(2);
  }
  void click(double x, double y) {
    run_.mouse(x, y, true);
    steps(2);
    run_.mouse(x, y, false);
    steps(2);
  }
  void pad(const std::string& input, int after = 15) {
    for (DeviceEvent::Type t : {DeviceEvent::Type::PadDown, DeviceEvent::Type::PadUp}) {
      DeviceEvent e;
      e.type = t;
      e.pad = input;
      engine().queueDeviceEvent(e);
      steps(2);
    }
    steps(after);
  }

 private:
  ShippedRun run_;
  std::vector<std::string> texts_;
};

// --- Into the tutorial again ------------------------------------------------------------

// The preferences opened from the tutorial: ESC or back, then the SKIP tab's RETURN.
void returnFromPreferences(Player& p, bool byPad) {
  p.steps(100);  // the pause keys wait out the scene's first second
  if (byPad)
    p.pad(kBack);
  else
    p.key(kEsc);
  ASSERT_TRUE(p.reach(kPrefs, 100, 100));
  if (byPad) {
    for (int i = 0; i < 3; ++i) p.pad(kRightHat);  // along the tab bar to SKIP
    p.steps(30);                                   // the page reads its tab and places its buttons
    p.pad(kStart, 30);                             // RETURN, the focused choice
  } else {
    p.click(420, 308);  // the SKIP tab
    p.steps(60);
    p.click(240, 158);  // RETURN
  }
}

// The tutorial's result, left by REPLAY.
void replayFromResult(Player& p, bool byPad) {
  p.steps(80);
  if (byPad) {
    p.pad(kLeftHat);  // the focus from CONTINUE to REPLAY
    p.pad(kStart);
  } else {
    p.click(120, 262);  // REPLAY, a quarter of the way across
  }
}

TEST(WaysBackIn, TheTutorialIsEnteredAgainWithTheHintsOfTheDeviceInHand) {
  struct Case {
    const char* what;
    const char* from;
    bool pad;
    std::function<void(Player&, bool)> leave;
    bool throughPreTutorial;
  };
  const Case cases[] = {
      {"a keyboard player: ESC, then RETURN by mouse", "Tutorial", false, returnFromPreferences, true},
      {"a pad player: back, then RETURN by pad", "Tutorial", true, returnFromPreferences, true},
      {"a keyboard player: REPLAY by mouse", "PostTutorial", false, replayFromResult, false},
      {"a pad player: REPLAY by pad", "PostTutorial", true, replayFromResult, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player p(c.from, {{"Gamepad", c.pad}, {"SceneScore", -100}});
    c.leave(p, c.pad);
    ASSERT_TRUE(p.reach(kTutorial, 800, 300)) << "back in the tutorial";
    // The question again: its YES starts the first step, whose prompt names the walking control.
    if (c.pad)
      p.pad(kStart);  // YES, the focused answer
    else
      p.click(240, 137);  // YES
    p.steps(300);
    EXPECT_EQ(p.passedThrough(kPreTutorial), c.throughPreTutorial);
    EXPECT_EQ(p.game("Gamepad"), Value(c.pad));
    EXPECT_TRUE(p.shows(c.pad ? "Use DP_RT to walk right." : "Use RT_ARW to walk right."));
    EXPECT_TRUE(p.shows(c.pad ? "BACK = SETTINGS" : "ESC = SETTINGS"));
    EXPECT_TRUE(p.shows(c.pad ? "START = PAUSE" : "P = PAUSE"));
  }
}

// --- A saved career continued -----------------------------------------------------------

TEST(WaysBackIn, ACareerSavedAtMission02IsContinuedThereByPadAsByMouse) {
  for (bool byPad : {true, false}) {
    SCOPED_TRACE(byPad ? "by pad" : "by mouse");
    Player p("MainMenu", {});
    p.steps(60);  // past the start's fade-in, during which no switch is taken
    // What the last session left in the slot.
    p.engine().gameAttributes().set("PlayerScore", 900);
    p.engine().gameAttributes().set("SceneName", "02");
    p.engine().gameAttributes().set("LevelUnlock", 2);
    p.engine().gameAttributes().set("Map00", true);
    p.engine().gameAttributes().set("Gamepad", byPad);
    p.engine().gameAttributes().set("Checkpoint", 3);
    p.engine().saveGame("mySave", {});
    p.engine().switchScene(Value(kTitle), {}, {});
    p.steps(60);
    ASSERT_EQ(p.scene(), kTitle);

    if (byPad)
      p.pad(kStart);  // CONTINUE, the focused button
    else
      p.click(240, 142);  // CONTINUE
    ASSERT_TRUE(p.reach(kOps, 300, 150)) << "the hub";
    EXPECT_EQ(p.game("SceneName"), Value("02"));
    GameAttributes slot;
    ASSERT_TRUE(p.engine().saveSlot().load("mySave", slot));
    EXPECT_EQ(slot.get("SceneName"), Value("02")) << "the slot still names the next mission";
    EXPECT_EQ(slot.get("Checkpoint"), Value(byPad ? 1 : 3)) << (byPad ? "saved on the way" : "not saved");

    // The hub's CONTINUE tab, then its button.
    if (byPad) {
      for (int i = 0; i < 5; ++i) p.pad(kRightHat);
      p.pad(kStart, 30);
    } else {
      p.click(440, 308);  // the sixth of the tab bar's 80-pixel slots
      p.steps(30);
      p.click(240, 177);  // CONFIRM
    }
    ASSERT_TRUE(p.reach(kMission02, 800)) << "mission 02, through the loading screen";
    EXPECT_TRUE(p.passedThrough(kLoading));
  }
}

}  // namespace
}  // namespace dx::testing
