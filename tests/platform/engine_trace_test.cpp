// Each engine keeps its own trace: what its scripts, its value conversions, its mixer and its
// physics report lands in that engine's log, whatever other engines live or end beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// A scene whose probe is given a list for its number "Max Speed", and whose tiles have no
// size: entering it traces from the content conversion and from the physics.
std::unique_ptr<SceneHarness> tracingScene() {
  auto h = std::make_unique<SceneHarness>();
  registerProbes(h->registry);
  SceneData& d = h->addScene(1, "S");
  d.tileWidth = 0;
  d.scripts.push_back(scriptUse("SceneProbe", "Probe", {{"Max Speed", makeList({Value("speed")})}}));
  h->start(1);
  return h;
}

// One line of each path a script's report takes, each marked with `mark`.
void traceFromEveryPath(SceneHarness& h, const std::string& mark) {
  Script& probe = *h.engine().sceneBehavior("Probe");
  probe.trace(mark + " traced");
  probe.asNumber(makeList({Value(mark + " as a number")}));
  probe.checkedInt(1e300);
  probe.stopSoundOnChannel(99);
}

struct Path {
  const char* name;
  std::string line;  // the part of the line that shows it, for the mark
};
std::vector<Path> pathsOf(const std::string& mark) {
  return {{"a script's trace", mark + " traced"},
          {"a script's number", "[" + mark + " as a number] is not a number!"},
          {"a script's whole number", "The number 1e+300 is too large"},
          {"the mixer", "stopSoundOnChannel: no sound channel 99"}};
}

TEST(EngineTraces, TwoEnginesAliveEachKeepTheirOwnLines) {
  auto first = tracingScene();
  auto second = tracingScene();
  for (SceneHarness* h : {first.get(), second.get()}) {
    SCOPED_TRACE(h == first.get() ? "first" : "second");
    // What entering the scene reported, before the other engine was built or after it.
    EXPECT_TRUE(h->traced("[speed] is not a number!"));
    EXPECT_TRUE(h->traced("physics: scene 1 has a tile size of 0x"));
  }

  traceFromEveryPath(*first, "first");
  traceFromEveryPath(*second, "second");
  for (const Path& p : pathsOf("first")) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(first->traced(p.line));
  }
  EXPECT_TRUE(second->traced("second traced"));
  EXPECT_FALSE(second->traced("first traced"));
  EXPECT_FALSE(second->traced("[first as a number]"));
  EXPECT_FALSE(first->traced("[second as a number]"));
}

TEST(EngineTraces, OneEnginesEndLeavesTheOtherTracing) {
  for (bool endTheNewer : {false, true}) {
    SCOPED_TRACE(endTheNewer ? "the newer engine ends" : "the older engine ends");
    auto older = tracingScene();
    auto newer = tracingScene();
    std::unique_ptr<SceneHarness>& ending = endTheNewer ? newer : older;
    std::unique_ptr<SceneHarness>& going = endTheNewer ? older : newer;
    ending.reset();

    traceFromEveryPath(*going, "survivor");
    for (const Path& p : pathsOf("survivor")) {
      SCOPED_TRACE(p.name);
      EXPECT_TRUE(going->traced(p.line));
    }
    // A scene entered after the other engine's end still reports its content and physics.
    going->engine().log().clear();
    going->start(1);
    EXPECT_TRUE(going->traced("[speed] is not a number!"));
    EXPECT_TRUE(going->traced("physics: scene 1 has a tile size of 0x"));
  }
}

}  // namespace
}  // namespace dx::testing
