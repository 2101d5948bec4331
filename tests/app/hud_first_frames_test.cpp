// The HUD in every frame of the first second of mission "01", and again after the hero walks
// into the first pit and the mission starts over: no counter stands there before the HUD has
// read it (a "0" under the heart reads as a dying hero), then every counter at once with the
// hero's state. The clock shows the time run so far from the first frame of each visit.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "support/shipped_run.h"

namespace dx::testing {
namespace {

constexpr int kCounterFont = 1084, kClockFont = 1217;
constexpr double kFirstRow = 4, kSecondRow = 18;
const std::string kWeaponName = "357";  // the first mission's weapon, read when the scene starts

// The HUD's two counter rows as one frame shows them, each text by its right edge and row.
using Counters = std::map<std::string, std::string>;

struct Seen {
  long step;
  size_t visit;  // scene switches done before the frame
  Counters counters;
  std::string clock;
  Counters expected;  // the hero's state at that frame, in the HUD's columns
};

// A right-aligned text's left edge is cut to a whole pixel, so its right edge lies within the
// pixel before the column's.
std::string key(double rightEdge, double row) {
  return std::to_string(static_cast<int>(std::ceil(rightEdge - 1e-6))) + "@" + std::to_string(static_cast<int>(row));
}

std::string number(const Value& v) {
  const double n = asNumber(v);
  return numberToText(std::isfinite(n) ? n : 0);
}

TEST(HudFirstFrames, NoCounterStandsBeforeTheHudHasReadItThenEveryOneWithTheHerosState) {
  ShippedRun run("01");
  Engine& engine = run.engine();
  std::vector<Seen> seen;
  run.tap.onFrame = [&](const Frame& f) {
    if (f.captureForCrossfade) return;
    Seen s{engine.stepCount(), engine.switches().size(), {}, {}, {}};
    for (const DrawCommand& c : f.commands) {
      if (c.kind != DrawCommand::Kind::Text) continue;
      if (c.fontId == kClockFont && c.y == 7) s.clock = c.text;
      // The weapon's name shares the first row; it is no counter.
      if (c.fontId == kCounterFont && (c.y == kFirstRow || c.y == kSecondRow) && c.text != kWeaponName)
        s.counters[key(c.x + c.w, c.y)] = c.text;
    }
    auto ga = [&](const char* name) { return engine.gameAttributes().get(name); };
    ActorRef hero;
    for (const auto& a : engine.liveActors())
      if (a->getType() && a->getType()->id >= 1179 && a->getType()->id <= 1211) hero = a->ref();
    s.expected[key(83, kFirstRow)] = number(Value(std::floor(asNumber(ga("PlayerHealth")) * 20 + 0.5)));
    s.expected[key(83, kSecondRow)] = number(ga("LivesLost"));
    s.expected[key(178, kFirstRow)] = number(Value(asNumber(ga("EnemyCount")) - asNumber(ga("EnemyKill"))));
    s.expected[key(178, kSecondRow)] = number(ga("EnemyKill"));
    if (hero) {
      s.expected[key(365, kFirstRow)] = number(hero->getActorValue("MAGS"));
      s.expected[key(365, kSecondRow)] = number(hero->getActorValue("LOAD"));
    }
    s.expected[key(460, kSecondRow)] = number(ga("Grenades"));
    seen.push_back(std::move(s));
  };
  engine.step(10);
  run.key(39, true);  // walk right, over the first step, into the first pit
  engine.step(25);
  run.key(90, true);
  engine.step(10);
  run.key(90, false);
  engine.step(655);
  ASSERT_EQ(engine.switches().size(), 1u) << "the pit restarted the mission once";

  struct Visit {
    const char* what;
    size_t visit;
    std::string livesLost;
  };
  // A fall into a pit reloads the mission without counting a life lost: only a hero whose health
  // runs out adds one.
  const Visit visits[] = {{"the mission's start", 0, "0"}, {"the start again after the pit", 1, "0"}};
  std::string lastClock = "59:59";  // a new mission has run no time
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    std::vector<const Seen*> frames;
    for (const Seen& s : seen)
      if (s.visit == v.visit) frames.push_back(&s);
    ASSERT_GT(frames.size(), 100u);
    // The restart keeps the time run so far; the clock goes on from it.
    EXPECT_EQ(frames.front()->clock, lastClock) << "the time run so far, not a bare colon";
    lastClock = frames.back()->clock;
    // Nothing is counted until the HUD reads its gauges, 0.3 s into the visit (the first frame
    // is drawn after the visit's first step, or in the step that entered it).
    size_t first = 0;
    while (first < frames.size() && frames[first]->counters.empty()) ++first;
    ASSERT_LT(first + 60, frames.size()) << "the counters come";
    EXPECT_NEAR(frames[first]->step - frames.front()->step, 30, 1);
    // The HUD follows the hero from then on; a hit reaches it 0.2 s late, so the first frames
    // with nothing happening are where its copies and the hero's state must agree.
    for (size_t i = first; i < first + 60; ++i) {
      SCOPED_TRACE("step " + std::to_string(frames[i]->step));
      EXPECT_EQ(frames[i]->counters, frames[i]->expected) << "every counter, with the hero's state";
      if (HasFailure()) break;
    }
    EXPECT_EQ(frames[first]->counters.at(key(83, kSecondRow)), v.livesLost);
    EXPECT_EQ(frames[first]->counters.at(key(83, kFirstRow)), "100");
  }
}

}  // namespace
}  // namespace dx::testing
