// The tutorial's prompts in every frame the window is given, over whole runs: the course played
// from the question to the won end, and the same course broken off by a death at each
// checkpoint and by a visit to the preferences. The steps' lines and the HUD's hint to reload
// share the bottom of the screen; at no frame do two of them stand over each other, neither
// in the frame itself nor over the old picture a crossfade still shows.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/replay.h"
#include "platform/script/actor.h"
#include "support/shipped_run.h"

namespace dx::testing {
namespace {

constexpr int kTutorial = 150, kPrefs = 122, kResult = 148;
constexpr int kPromptFont = 567;  // the steps' lines, the answers and the HUD's reload hint
constexpr int kEsc = 27;
const int kHeroTypes[] = {1181, 1193};  // at checkpoint 1 and 2

// A prompt as drawn: its text and the box it covers in stage pixels.
struct Prompt {
  std::string text;
  double x, y, w, h;
  bool old;  // part of the crossfade's old picture
};

void addPrompts(const Frame& f, bool old, std::vector<Prompt>& out) {
  for (const DrawCommand& c : f.commands)
    if (c.kind == DrawCommand::Kind::Text && c.fontId == kPromptFont) {
      const double h = c.bitmapFont ? c.bitmapFont->lineHeight() / c.sheetScale : c.pointSize;
      out.push_back({c.text, c.x, c.y, c.w, h, old});
    }
}

// The prompts the player sees in a frame: its own, and while a crossfade runs those of the
// picture it fades from.
std::vector<Prompt> promptsSeen(const Frame& f, const std::optional<Frame>& fadingFrom) {
  std::vector<Prompt> out;
  addPrompts(f, false, out);
  for (const DrawCommand& c : f.commands)
    if (c.kind == DrawCommand::Kind::Overlay && c.overlay == "crossfade" && c.alpha > 0 && fadingFrom)
      addPrompts(*fadingFrom, true, out);
  return out;
}

bool overlap(const Prompt& a, const Prompt& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const Prompt& p) {
  return "\"" + p.text + "\"" + (p.old ? " (fading)" : "") + " at y " + std::to_string(static_cast<int>(p.y));
}

// How the course is broken off.
enum class Break { Death, Prefs };

struct Case {
  const char* what;
  Break how;
  long at;         // the step it is broken off at
  int checkpoint;  // where the hero stands then
  double index;    // "TutorialIndex" then
};

// The tutorial played by the course's input, every frame looked at.
class TutorialRun {
 public:
  TutorialRun() {
    ReplayParse p = readReplayFile(std::string(DX_SOURCE_DIR) + "/tests/smoke/input/tutorial_course.txt");
    EXPECT_TRUE(p.error.empty()) << p.error;
    course_.emplace(p.events);
    run_.tap.onFrame = [this](const Frame& f) { look(f); };
  }

  Engine& engine() { return run_.engine(); }
  long stepCount() const { return run_.engine().stepCount(); }
  void step() {
    for (const DeviceEvent& e : course_->take(stepCount(), run_.engine().input())) run_.engine().queueDeviceEvent(e);
    run_.step();
  }
  void steps(long n) {
    for (long i = 0; i < n; ++i) step();
  }
  void stepsUntil(const std::function<bool()>& done, long most) {
    for (long i = 0; i < most && !done(); ++i) step();
  }
  void key(int code) {
    run_.key(code, true);
    step();
    run_.key(code, false);
    step();
  }
  void hold(int code) { run_.key(code, true); }
  void click(double x, double y) {
    run_.mouse(x, y, true);
    steps(2);
    run_.mouse(x, y, false);
    steps(2);
  }
  ActorRef hero() const {
    for (int type : kHeroTypes)
      for (const ActorRef& a : run_.actorsOfType(type)) return a;
    return {};
  }
  Value game(const std::string& name) { return engine().gameAttributes().get(name); }
  int scene() const { return run_.engine().currentSceneId(); }

  // From now on, the prompt texts seen in the tutorial are collected.
  void markBreak() {
    broke_ = true;
    seenAfter_.clear();
  }
  const std::vector<std::string>& crowded() const { return crowded_; }
  const std::set<std::string>& seenAfterBreak() const { return seenAfter_; }
  long frames() const { return frames_; }

 private:
  void look(const Frame& f) {
    if (f.captureForCrossfade) return;  // the old picture, handed over before the new scene's first frame
    ++frames_;
    const std::vector<Prompt> seen = promptsSeen(f, run_.tap.crossfadeImage);
    for (size_t i = 0; i < seen.size(); ++i) {
      if (broke_ && !seen[i].old && scene() == kTutorial) seenAfter_.insert(seen[i].text);
      for (size_t j = i + 1; j < seen.size(); ++j)
        if (overlap(seen[i], seen[j]) && crowded_.size() < 6)
          crowded_.push_back("step " + std::to_string(stepCount()) + ": " + describe(seen[i]) + " over " +
                             describe(seen[j]));
    }
  }

  ShippedRun run_{"Tutorial"};
  std::optional<ReplayQueue> course_;
  std::vector<std::string> crowded_;
  std::set<std::string> seenAfter_;
  bool broke_ = false;
  long frames_ = 0;
};

// The whole course, to the won end: each step's lines in turn, the restart at checkpoint 2
// after the HM249 among them, and the ladder step giving way to the selfie step.
TEST(TutorialFrames, TheWholeCourseNeverShowsTwoPromptsAtOnePlace) {
  TutorialRun run;
  run.stepsUntil([&] { return run.scene() == kResult; }, 6000);
  ASSERT_EQ(run.scene(), kResult) << "the course reaches the result screen";
  EXPECT_EQ(run.game("SceneScore"), Value(100)) << "won";
  EXPECT_EQ(run.frames(), run.stepCount()) << "one frame a step, each looked at";
  EXPECT_EQ(run.crowded(), std::vector<std::string>{});
}

// The course broken off at each checkpoint: by the hero's death, which starts the checkpoint
// again at the same step, and by the preferences, whose way back starts the tutorial again
// from its question. The run goes on from there with the player walking right. One case a
// break, so that the slow builds play them side by side.
const Case kBreaks[] = {
    {"a death at checkpoint 1 while the barrier is to be blown up", Break::Death, 1700, 1, 6},
    {"a death at checkpoint 1 while the cages are shown", Break::Death, 2400, 1, 7},
    {"a death at checkpoint 2 while the ladder is asked for", Break::Death, 3300, 2, 9},
    {"a death at checkpoint 2 while the selfie is asked for", Break::Death, 3700, 2, 10},
    {"a death at checkpoint 2 while the zombie is asked for", Break::Death, 4300, 2, 12},
    {"a death at checkpoint 2 at the last step", Break::Death, 5000, 2, 14},
    {"the preferences at checkpoint 1", Break::Prefs, 1700, 1, 6},
    {"the preferences at checkpoint 2", Break::Prefs, 3300, 2, 9},
};

class TutorialFramesAfterABreak : public ::testing::TestWithParam<Case> {};

TEST_P(TutorialFramesAfterABreak, ThePromptsStillStandOneAtAPlace) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  TutorialRun run;
  run.steps(c.at);
  ASSERT_EQ(run.scene(), kTutorial);
  ASSERT_TRUE(run.hero());
  EXPECT_EQ(run.game("Checkpoint"), Value(c.checkpoint));
  EXPECT_EQ(run.game("TutorialIndex"), Value(c.index));
  const size_t switches = run.engine().switches().size();
  run.markBreak();
  if (c.how == Break::Death) {
    // The way a deadly fall ends the hero: the checkpoint starts again, the step kept.
    run.hero()->shout("_customEvent_ElevatorKill");
    run.stepsUntil([&] { return run.engine().switches().size() > switches; }, 200);
    ASSERT_FALSE(run.engine().switches().empty());
    EXPECT_EQ(run.engine().switches().back().to, kTutorial);
    EXPECT_EQ(run.game("TutorialIndex"), Value(c.index));
  } else {
    run.steps(100);  // ESC is taken a second into the scene, which the restarts above may have begun
    run.key(kEsc);
    run.stepsUntil([&] { return run.scene() == kPrefs; }, 100);
    ASSERT_EQ(run.scene(), kPrefs);
    run.steps(100);
    run.click(420, 308);  // the SKIP tab
    run.steps(60);
    run.click(240, 158);  // RETURN
    run.stepsUntil([&] { return run.scene() == kTutorial; }, 600);
    ASSERT_EQ(run.scene(), kTutorial);
    run.steps(240);
    run.click(240, 137);  // YES, to the question asked again
  }
  run.hold(39);  // on to the right, for the steps that come after
  run.steps(1500);
  EXPECT_GE(run.seenAfterBreak().size(), 2u) << "prompts were drawn after the break";
  EXPECT_EQ(run.crowded(), std::vector<std::string>{});
}

// "death_at_1700", "preferences_at_3300", …
std::string breakName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.how == Break::Death ? "death_at_" : "preferences_at_") + std::to_string(info.param.at);
}

INSTANTIATE_TEST_SUITE_P(Breaks, TutorialFramesAfterABreak, ::testing::ValuesIn(kBreaks), breakName);

}  // namespace
}  // namespace dx::testing
