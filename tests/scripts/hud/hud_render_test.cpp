// The mission HUD: where each of its texts is drawn and when, the weapon names, the mission
// clock, the reload hint and the update events that refresh what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "hud_fixture.h"
#include "platform/script/actor.h"
#include "scripts/hud/Design_682_682_HUDRender.h"

namespace dx::testing {
namespace {

using HUD = Design_682_682_HUDRender;

// Tests drive the HUD in two ways: they change a game attribute or hero value and shout the update
// event that makes the HUD copy it, or they write the HUD's own copy directly to test the drawing
// alone. Either way a step must follow before the drawn texts are checked, because they come from
// the last frame.
class HudRender : public HudFixture {
 protected:
  // The mission entered, the hero's gun set up, before the HUD's first step.
  HUD& enterMission(std::vector<std::pair<std::string, Value>> values = {}, const std::string& scene = "05") {
    mission(scene, {scriptUse("Design_682_682_HUDRender", "HUD Render", std::move(values))});
    preset("WeaponArmed", 3);
    preset("PlayerHealth", 4);
    preset("LivesLost", 2);
    preset("EnemyCount", 7);
    preset("EnemyKill", 3);
    preset("Grenades", 5);
    preset("Flares", 6);
    begin();
    standIn()->setActorValue("MAGS", 4);
    standIn()->setActorValue("LOAD", 12);
    return behaviour<HUD>("HUD Render");
  }
  HUD& startHud(std::vector<std::pair<std::string, Value>> values = {}, const std::string& scene = "05") {
    HUD& hud = enterMission(std::move(values), scene);
    step(31);  // hero found at 200 ms, gauges read at 300 ms
    return hud;
  }
  // Texts are right-aligned: x is the column's right edge less the text's width, cut to a whole
  // pixel, so a width of 9.6 at edge 83 gives 73. The lookup returns the first text with the
  // prefix, so the prefix must be unique in the frame. A failed ASSERT leaves only this helper,
  // and the calling test runs on.
  void expectAt(const std::string& prefix, double rightEdge, double y) {
    SCOPED_TRACE(prefix);
    const DrawCommand* c = text(prefix);
    ASSERT_NE(c, nullptr) << "not drawn";
    EXPECT_DOUBLE_EQ(c->x, std::trunc(rightEdge - c->w)) << "right edge at " << rightEdge;
    EXPECT_DOUBLE_EQ(c->y, y);
    EXPECT_GT(c->w, 0);
  }
  // The middle of the 480 pixel wide screen is 240, so a text 101 wide starts at 240 - 50.5 =
  // 189.5, cut to 189.
  void expectCentred(const std::string& prefix, double y) {
    SCOPED_TRACE(prefix);
    const DrawCommand* c = text(prefix);
    ASSERT_NE(c, nullptr) << "not drawn";
    EXPECT_DOUBLE_EQ(c->x, std::trunc(240 - c->w / 2));
    EXPECT_DOUBLE_EQ(c->y, y);
  }
};

TEST_F(HudRender, TheDefaultLayoutPutsEachTextAtItsColumnAndRow) {
  HUD& hud = startHud({{"Scene Goal", "FREE THE HOSTAGE"}});
  // An empty magazine is needed for the reload hint to be drawn as well. The HUD read 12 rounds at
  // 300 ms and keeps that copy until the event makes it read again.
  standIn()->setActorValue("LOAD", 0);
  hud.callMember("_customEvent_UpdateLoad", {});
  step();
  struct Expected {
    std::string text;
    int font;
    double rightEdge, y;
  };
  const Expected rows[] = {
      {"80", 1084, 83, 4},     // health: 4 × 20
      {"2", 1084, 83, 18},     // lives lost
      {"4", 1084, 178, 4},     // enemies left: 7 - 3 (also the magazines' text)
      {"3", 1084, 178, 18},    // killed
      {"MP99", 1084, 460, 4},  // weapon 3
      {"5", 1084, 460, 18},    // grenades
      {"GOAL: FREE THE HOSTAGE", 1084, 455, 45},
      {"ESC = SETTINGS", 1084, 83, 45},
      {"P = PAUSE", 1084, 178, 45},
  };
  // Text, row and column must match together, since short numbers recur: "4" is both the enemies
  // left and the magazines. A lookup by prefix would stop at the first of them and could check the
  // wrong column.
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.text);
    bool found = false;
    for (const DrawCommand& c : frameTexts())
      if (c.text == e.text && c.y == e.y && c.x == std::trunc(e.rightEdge - c.w)) {
        found = true;
        EXPECT_EQ(c.fontId, e.font);
      }
    EXPECT_TRUE(found) << "no \"" << e.text << "\" with its right edge at " << e.rightEdge << ", y " << e.y;
  }
  // Magazines and rounds share the ammunition column.
  bool mags = false, rounds = false;
  for (const DrawCommand& c : frameTexts()) {
    if (c.text == "4" && c.y == 4 && c.x == std::trunc(365 - c.w)) mags = true;
    if (c.text == "0" && c.y == 18 && c.x == std::trunc(365 - c.w)) rounds = true;
  }
  EXPECT_TRUE(mags && rounds);
  expectCentred("Press R to RELOAD", 72);
  const DrawCommand* hint = text("Press R");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->fontId, 567);
}

struct ClockCase {
  Value seconds;  // "SceneSeconds" at the start
  std::string first, afterTick;
};

class HudClockAtStart : public HudRender, public ::testing::WithParamInterface<ClockCase> {};

// Until its first tick the clock shows the time the mission has run so far, as a reload after
// a death keeps it, never a bare colon.
TEST_P(HudClockAtStart, ShowsTheTimeRunSoFarFromTheFirstFrame) {
  const ClockCase& c = GetParam();
  // The preset has to be queued before startHud, whose begin call passes it to the engine.
  preset("SceneSeconds", c.seconds);
  startHud();
  expectCentred(c.first, 7);
  EXPECT_EQ(text(c.first)->text, c.first);
  EXPECT_EQ(text(c.first)->fontId, 1217);
  EXPECT_EQ(game("SceneSeconds"), c.seconds) << "only the tick counts the time";
  // With the 31 steps of startHud this makes 101, or 1.01 s, just past the first tick.
  step(70);
  expectCentred(c.afterTick, 7);
}

// The clock shows 3599 less the seconds run: 605 leaves 2994, which is 49 minutes and 54 seconds,
// and the tick takes one more. 649 shows that seconds below ten get a leading zero after the tick.
// A value that is no number counts as 0.
INSTANTIATE_TEST_SUITE_P(Starts, HudClockAtStart,
                         ::testing::Values(ClockCase{Value(0), "59:59", "59:58"},
                                           ClockCase{Value(605), "49:54", "49:53"},
                                           ClockCase{Value(649), "49:10", "49:09"},
                                           ClockCase{Value("lots"), "59:59", "59:58"}));

TEST_F(HudRender, AColumnOffsetBeyondHalfTheScreenFoldsBackOntoIt) {
  // An offset of 260 is 20 more than half the screen's width of 240, and the health text then ends
  // at 20 instead of running past its half.
  startHud({{"X1", 260}});
  expectAt("80", 20, 4);
}

TEST_F(HudRender, EachRowShowsOnlyUnderItsCondition) {
  HUD& hud = startHud({{"Scene Goal", "TEST"}});
  auto shown = [&](const std::string& prefix) { return text(prefix) != nullptr; };
  EXPECT_FALSE(shown("Press")) << "a loaded magazine shows no hint";
  // Written straight into the HUD's copy, so no event is needed. This works only after the read at
  // 300 ms, which startHud has passed and which would otherwise overwrite it.
  hud._Load = 0.5;
  step();
  EXPECT_TRUE(shown("Press")) << "below one round counts as empty";
  hud._Load = 1;
  step();
  EXPECT_FALSE(shown("Press"));

  // The magazine stays empty from here through the goal checks, so the missing hint can only come
  // from the pause and then from the found goal, not from a loaded gun.
  hud._Load = 0;
  hud._IsPaused = true;
  step();
  EXPECT_FALSE(shown("Press"));
  EXPECT_FALSE(shown("GOAL:"));
  EXPECT_FALSE(shown("ESC ="));
  EXPECT_TRUE(shown("80")) << "the gauges stay while paused";
  EXPECT_TRUE(shown("59:59")) << "so does the clock";
  hud._IsPaused = false;

  hud._FoundGoal = true;
  step();
  EXPECT_FALSE(shown("80"));
  EXPECT_FALSE(shown("GOAL:"));
  EXPECT_FALSE(shown("Press"));
  EXPECT_TRUE(shown("ESC =")) << "the control hints do not test the goal";
  // Cleared before the empty goal is tried, because a found goal would hide the goal line by
  // itself and the next check would prove nothing.
  hud._FoundGoal = false;

  hud._SceneGoal = "";
  step();
  EXPECT_FALSE(shown("GOAL:")) << "an empty goal draws no goal line";
  hud._ShowPrefsMessage = false;
  step();
  EXPECT_FALSE(shown("ESC ="));
  hud._ShowPrefsMessage = true;
  hud._Gamepad = true;
  step();
  EXPECT_TRUE(shown("BACK = SETTINGS"));
  EXPECT_TRUE(shown("START = PAUSE"));
}

TEST_F(HudRender, GoalAndHintsGoTenSecondsAfterTheStart) {
  startHud({{"Scene Goal", "TEST"}});
  // 31 + 960 steps are 9.91 s, and the 10 below bring it to 10.01 s, so the two checks stand on
  // either side of the limit.
  step(960);  // 9.9 s in all
  EXPECT_NE(text("GOAL: TEST"), nullptr);
  EXPECT_NE(text("ESC ="), nullptr);
  step(10);
  EXPECT_EQ(text("GOAL:"), nullptr);
  EXPECT_EQ(text("ESC ="), nullptr);
}

struct HintCase {
  std::string scene;
  bool mobile;
  std::string text;
  double y;
};

class HudReloadHint : public HudRender, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HudReloadHint, SitsLowInTheTutorialAndReadsRELOADOnTouch) {
  const HintCase& c = GetParam();
  preset("IsMobile", c.mobile);
  HUD& hud = startHud({}, c.scene);
  hud._Load = 0;
  step();
  const DrawCommand* hint = text(c.text);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text, c.text);
  EXPECT_DOUBLE_EQ(hint->y, c.y);
  EXPECT_DOUBLE_EQ(hint->x, std::trunc(240 - hint->w / 2));
  EXPECT_EQ(text("ESC =") != nullptr, !c.mobile) << "no control hints on touch";
}

// The third case shows which rule wins when both apply: on touch the hint sits at 47 even in the
// tutorial, where the desktop has it at 268.
INSTANTIATE_TEST_SUITE_P(Variants, HudReloadHint,
                         ::testing::Values(HintCase{"05", false, "Press R to RELOAD", 72},
                                           HintCase{"Tutorial", false, "Press R to RELOAD", 268},
                                           HintCase{"Tutorial", true, "RELOAD", 47}));

TEST(HudWeaponNames, WeaponsOneToEightAreNamedAndOthersAreNot) {
  // The list covers both ends of the range and a fraction: 2.5 is not rounded to a neighbouring
  // weapon but gets the empty name, as do 0, 9 and -1.
  const std::pair<double, std::string> names[] = {{0, ""},      {1, "357"}, {2, "W33"},  {3, "MP99"},
                                                  {4, "USG"},   {5, "K4"},  {6, "LM15"}, {7, "G54"},
                                                  {8, "HM249"}, {9, ""},    {2.5, ""},   {-1, ""}};
  for (const auto& [weapon, name] : names) {
    SCOPED_TRACE(weapon);
    EXPECT_EQ(HUD::weaponName(weapon), name);
  }
}

TEST_F(HudRender, TheClockCountsDownFromTheMinuteCounterAcrossMinutes) {
  struct Case {
    double before;  // "SceneSeconds" before the tick
    std::string minutes, seconds;
    double timer;
  };
  // The tick first counts the second and then shows 3599 less the new count: 58 becomes 59,
  // leaving 3540, shown as "59" and "00". Minutes have no leading zero, seconds do. 3598 is the
  // last value that can still be counted, and it ends at 0.
  const Case cases[] = {{0, "59", "58", 3598},  {58, "59", "00", 3540},  {59, "58", "59", 3539},
                        {60, "58", "58", 3538}, {604, "49", "54", 2994}, {649, "49", "09", 2949},
                        {3598, "0", "00", 0}};
  HUD& hud = startHud();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    setGame("SceneSeconds", c.before);
    // One hundred steps span exactly one tick wherever in the second the case begins, so the cases
    // can follow each other on one running HUD.
    step(100);  // one tick each second
    EXPECT_EQ(hud._displayminutes.get(), c.minutes);
    EXPECT_EQ(hud._displayseconds.get(), c.seconds);
    EXPECT_EQ(game("Timer"), Value(c.timer));
    EXPECT_EQ(game("SceneSeconds"), Value(c.before + 1));
  }
}

TEST_F(HudRender, RunningOutEndsTheMissionAndTheClockHoldsAtZero) {
  HUD& hud = startHud();
  setGame("SceneSeconds", 3598);
  // 31 + 69 steps make exactly 1 s. The tick raises 3598 to 3599, which leaves nothing on the
  // clock, and the end is shouted in that same tick.
  step(69);  // the first tick, at 1 s
  EXPECT_EQ(game("SceneSeconds"), Value(3599));
  EXPECT_EQ(hud._displayminutes.get() + ":" + hud._displayseconds.get(), "0:00");
  EXPECT_EQ(eventCount("FoundGoal"), 1);
  EXPECT_EQ(eventCount("TutorialEnd"), 1);
  // Both names are known to be in the list from the counts above, so comparing their first
  // positions proves the order: the goal is reported before the tutorial's end.
  EXPECT_LT(std::find(events().begin(), events().end(), "FoundGoal"),
            std::find(events().begin(), events().end(), "TutorialEnd"));
  // No scene here takes the end: the clock stands at 0:00 and asks again each second.
  step(300);
  EXPECT_EQ(game("SceneSeconds"), Value(3599)) << "the clock never runs below 0:00";
  EXPECT_EQ(game("Timer"), Value(0));
  EXPECT_EQ(hud._displayminutes.get(), "0");
  // One shout at the first tick and three more in the 3 s since.
  EXPECT_EQ(eventCount("FoundGoal"), 4);
}

TEST_F(HudRender, PausedAtZeroTheEndIsShoutedAtEveryTick) {
  HUD& hud = startHud();
  setGame("SceneSeconds", 3598);
  step(69);
  hud._IsPaused = true;
  // Two more ticks pass under the pause and both shout, giving 1 + 2 = 3. The pause stops the
  // counting, but not the end of a clock that already stands at zero.
  step(200);
  EXPECT_EQ(eventCount("FoundGoal"), 3);
}

TEST_F(HudRender, WhilePausedTheClockStands) {
  HUD& hud = startHud();
  setGame("SceneSeconds", 100);
  hud._IsPaused = true;
  // Three ticks fall into this time and none is counted. They are not made up for later either:
  // after the pause the next tick adds just one, from 100 to 101.
  step(300);
  EXPECT_EQ(game("SceneSeconds"), Value(100));
  hud._IsPaused = false;
  step(100);
  EXPECT_EQ(game("SceneSeconds"), Value(101));
}

TEST_F(HudRender, ADamagedSavedClockStartsAgainFromZero) {
  startHud();
  setGame("SceneSeconds", "lots");
  // The bad value is put in after the start, so it is the tick that meets it: it traces the value,
  // takes 0 in its place and adds its one second.
  step(100);
  EXPECT_EQ(game("SceneSeconds"), Value(1));
  EXPECT_TRUE(traced("SceneSeconds holds lots"));
}

// What a case shows: each text by where it stands.
using Shown = std::set<std::string>;

// The two step counts used in the cases fall on either side of the hero's discovery: 10 steps are
// 100 ms, before it, and 25 are 250 ms, after it but still ahead of the full read.
struct ReadCase {
  const char* what;
  bool mobile;
  double load;        // the hero's "LOAD"
  int stepsBefore;    // before the event (the hero is found at 200 ms)
  const char* event;  // shouted to the scene; empty: none
  Shown shown;        // the counters and the reload hint then, before the HUD's own read at 300 ms
};

class HudBeforeItsRead : public HudRender, public ::testing::WithParamInterface<ReadCase> {
 protected:
  // The counters of the last frame as "text@right edge,y" and the reload hint as "text@y" (the
  // clock, the weapon's name, the goal line and the control hints aside).
  Shown gauges() {
    Shown out;
    for (const DrawCommand& c : frameTexts()) {
      if (c.fontId == 567) out.insert(c.text + "@" + numberToText(c.y));
      // The row limit drops the goal line and control hints at y 45, which share this font. Since
      // x was cut to a whole pixel, x plus width falls up to a pixel short of the edge and ceil
      // restores it: 73 + 9.6 = 82.6 gives 83. The tiny subtraction keeps floating-point noise
      // above a whole number from giving 84.
      if (c.fontId == 1084 && c.y < 20 && c.text != "MP99")
        out.insert(c.text + "@" + numberToText(std::ceil(c.x + c.w - 1e-6)) + "," + numberToText(c.y));
    }
    return out;
  }
};

// Until the HUD has read a gauge in this visit it draws nothing for it: not its attribute's
// default, and no hint to reload a magazine it has not seen. An update event reads its own
// gauges at once; the HUD reads them all 300 ms in.
TEST_P(HudBeforeItsRead, DrawsOnlyTheGaugesReadSoFar) {
  const ReadCase& c = GetParam();
  preset("IsMobile", c.mobile);
  HUD& hud = enterMission();
  // Replaces the 12 rounds set by enterMission, before the HUD has taken its first step.
  standIn()->setActorValue("LOAD", c.load);
  step();
  EXPECT_EQ(gauges(), Shown{}) << "the first frame";
  EXPECT_NE(text("59:59"), nullptr) << "the clock shows the time run so far";
  EXPECT_NE(text("MP99"), nullptr) << "the weapon is read as the scene starts";
  // One step is already done, so the event comes after exactly stepsBefore steps. The single step
  // after it draws the result.
  step(c.stepsBefore - 1);
  if (*c.event) hud.callMember(c.event, {});
  step();
  EXPECT_EQ(gauges(), c.shown);
  // Brings the total to 31 steps whatever the case: stepsBefore, one for the event's frame, and
  // the rest. That is the same point startHud reaches, just past the read at 300 ms.
  step(30 - c.stepsBefore);
  const std::string rounds = numberToText(c.load) + "@365,18";
  // Once flares are in use they take the grenades' place at 460,18, so that spot shows 6 instead
  // of 5, and the full read does not turn it back.
  Shown all{"80@83,4",
            "2@83,18",
            "4@178,4",
            "3@178,18",
            "4@365,4",
            rounds,
            c.event == std::string("_customEvent_UseFlares") ? "6@460,18" : "5@460,18"};
  if (c.load < 1) all.insert(c.mobile ? "RELOAD@47" : "Press R to RELOAD@72");
  EXPECT_EQ(gauges(), all) << "all read at 300 ms";
}

// Before the hero is found the magazine event has nothing to read, so even with 0 rounds neither
// the counters nor the hint appear. The other events read game attributes and work at once.
INSTANTIATE_TEST_SUITE_P(
    Events, HudBeforeItsRead,
    ::testing::Values(
        ReadCase{"none", false, 12, 10, "", {}},
        ReadCase{"the player", false, 12, 10, "_customEvent_UpdatePlayer", {"80@83,4", "2@83,18"}},
        ReadCase{"the enemies", false, 12, 10, "_customEvent_UpdateEnemies", {"4@178,4", "3@178,18"}},
        ReadCase{"the grenades", false, 12, 10, "_customEvent_UpdateGrenades", {"5@460,18"}},
        ReadCase{"the flares", false, 12, 10, "_customEvent_UseFlares", {"6@460,18"}},
        ReadCase{"the magazine before the hero is found", false, 0, 10, "_customEvent_UpdateLoad", {}},
        ReadCase{
            "the magazine once the hero is found", false, 12, 25, "_customEvent_UpdateLoad", {"4@365,4", "12@365,18"}},
        ReadCase{"an empty magazine",
                 false,
                 0,
                 25,
                 "_customEvent_UpdateLoad",
                 {"4@365,4", "0@365,18", "Press R to RELOAD@72"}},
        ReadCase{
            "an empty magazine on touch", true, 0, 25, "_customEvent_UpdateLoad", {"4@365,4", "0@365,18", "RELOAD@47"}},
        ReadCase{"an unread magazine on touch", true, 0, 10, "", {}}),
    [](const ::testing::TestParamInfo<ReadCase>& param) {
      // Test names may hold only letters, digits and underscores, so the spaces are dropped: "the
      // player" becomes "theplayer". The cast is needed because isalnum is undefined for negative
      // char values.
      std::string name;
      for (char ch : std::string(param.param.what))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

TEST_F(HudRender, UpdateEventsRefreshTheCopiesTheHudShows) {
  HUD& hud = startHud();
  EXPECT_EQ(hud._Mags, 4);
  EXPECT_EQ(hud._Load, 12);
  EXPECT_EQ(hud._ScaledHealth, 80);
  // All enemies killed leaves 7 - 7 = 0, which must be drawn as "0" and not left out.
  setGame("EnemyKill", 7);
  setGame("EnemyCount", 7);
  hud.callMember("_customEvent_UpdateEnemies", {});
  step();
  EXPECT_NE(text("0"), nullptr);
  EXPECT_EQ(hud._EnemyKill, 7);

  setGame("PlayerHealth", 2.525);
  setGame("LivesLost", 3);
  // The player event also copies the pause, at once. PREFS copies it with a delay, so after 90 ms
  // the old value must still stand and after 110 ms the new one.
  setGame("IsPaused", true);
  hud.callMember("_customEvent_UpdatePlayer", {});
  EXPECT_EQ(hud._ScaledHealth, 51) << "round half up of 50.5";
  EXPECT_EQ(hud._PlayerDeaths, 3);
  EXPECT_TRUE(hud._IsPaused);
  setGame("IsPaused", false);
  hud.callMember("_customEvent_PREFS", {});
  step(9);
  EXPECT_TRUE(hud._IsPaused) << "PREFS re-reads the pause 100 ms later";
  step(2);
  EXPECT_FALSE(hud._IsPaused);

  standIn()->setActorValue("MAGS", 2);
  standIn()->setActorValue("LOAD", 20);
  hud.callMember("_customEvent_UpdateLoad", {});
  EXPECT_EQ(hud._Mags, 2);
  EXPECT_EQ(hud._Load, 20);

  setGame("Grenades", 1);
  setGame("Flares", 6);
  hud.callMember("_customEvent_UpdateGrenades", {});
  EXPECT_EQ(hud._Grenades, 1);
  hud.callMember("_customEvent_UseFlares", {});
  EXPECT_EQ(hud._Flares, 6);
  // UseFlares has switched the HUD over, so the same grenade event now refreshes the flares: 4 is
  // taken and the 9 grenades are left unread.
  setGame("Flares", 4);
  setGame("Grenades", 9);
  hud.callMember("_customEvent_UpdateGrenades", {});
  EXPECT_EQ(hud._Flares, 4);
  EXPECT_EQ(hud._Grenades, 1) << "with flares in use the grenades stay";
  step();
  EXPECT_NE(text("4"), nullptr);
  EXPECT_FALSE(traced("SHOW FLARE ICON")) << "the flare icon is only in mission 31";
}

TEST_F(HudRender, TheFlareIconShowsInTheLastMissionOnly) {
  // The scene's name "31" is what keeps the icon. It is there from the start but not drawn until
  // the first flare event.
  HUD& hud = startHud({}, "31");
  ASSERT_TRUE(hud._FlareIcon->isAlive());
  EXPECT_FALSE(hud._FlareIcon->isDrawingEnabled());
  hud.callMember("_customEvent_UseFlares", {});
  EXPECT_TRUE(hud._FlareIcon->isDrawingEnabled());
  EXPECT_TRUE(traced("SHOW FLARE ICON"));
}

TEST_F(HudRender, TheFrameSitsCentredAtTheTopAndTheIconGoesOutsideTheLastMission) {
  HUD& hud = startHud();
  // Three tiles of 100 pixels stand side by side from 90 to 390, with the middle one centred on
  // 240.
  EXPECT_DOUBLE_EQ(hud._HUDBase2->getX(), 240 - 150);
  EXPECT_DOUBLE_EQ(hud._HUDBase->getX(), 240 - 50);
  EXPECT_DOUBLE_EQ(hud._HUDBase3->getX(), 240 + 50);
  for (const ActorRef& tile : {hud._HUDBase2.get(), hud._HUDBase.get(), hud._HUDBase3.get()}) {
    EXPECT_DOUBLE_EQ(tile->getY(), -2);
    EXPECT_TRUE(tile->isAnchored());
  }
  EXPECT_EQ(hud._HUDBase->getZIndex(), 2);
  EXPECT_EQ(hud._HUDBase->getAnimation(), "base");
  EXPECT_EQ(hud._HUDBase2->getAnimation(), "blackHUD");
  EXPECT_FALSE(hud._FlareIcon->isAlive());
}

TEST_F(HudRender, TheReloadHintFollowsTheBindingsAndTheDevice) {
  struct Case {
    bool changed, gamepad;
    Value keyboardList;
    std::string hint;
  };
  // With changed controls the key is the fifth entry of the saved list, here F. A list too short
  // to have one falls back to R, and a name of 300 letters is cut to 16 so that the hint stays
  // short.
  const Case cases[] = {
      {false, false, Value(), "Press R to RELOAD"},
      {false, true, Value(), "Press X to RELOAD"},
      {true, false, makeList({"X", "C", "Z", "B", "F", "UP", "DN", "LT", "RT"}), "Press F to RELOAD"},
      {true, false, makeList({"X"}), "Press R to RELOAD"},  // a short saved list: the default key
      {true, false, makeList({"X", "C", "Z", "B", std::string(300, 'Q')}),
       "Press " + std::string(16, 'Q') + " to RELOAD"},
  };
  HUD& hud = startHud();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    setGame("Changed Controls", c.changed);
    setGame("Gamepad", c.gamepad);
    setGame("Keyboard_List", c.keyboardList);
    standIn()->setActorValue("LOAD", 0);
    hud.callMember("_customEvent_UpdateLoad", {});
    EXPECT_EQ(hud._ReloadMessage.get(), c.hint);
    EXPECT_FALSE(hud._ShowReloadMessage) << "the trigger clears itself";
  }
  // With a pad and changed controls the name comes from the fifth entry of the pad's own list, not
  // from the default X.
  setGame("Changed Controls", true);
  setGame("Gamepad", true);
  setGame("Gamepad_List", makeList({"RT", "LT", "Y", "A", "PAD_X"}));
  hud.callMember("_customEvent_UpdateLoad", {});
  EXPECT_EQ(hud._ReloadMessage.get(), "Press PAD_X to RELOAD");
}

TEST_F(HudRender, APadButtonSwitchesTheHintsWhenTheSensorSaysSo) {
  // The sensor stands before the HUD, and behaviours start in list order. The test changes no
  // attribute itself: the pad press has to reach the HUD through the sensor.
  mission("05", {scriptUse("Design_839_839_GamepadSensor", "Gamepad Sensor"),
                 scriptUse("Design_682_682_HUDRender", "HUD Render")});
  begin();
  HUD& hud = behaviour<HUD>("HUD Render");
  step(5);
  EXPECT_NE(text("ESC = SETTINGS"), nullptr);
  padTap("0, 1");
  step(10);
  EXPECT_TRUE(hud._Gamepad);
  EXPECT_NE(text("BACK = SETTINGS"), nullptr);
}

TEST_F(HudRender, PickupsSeeTheSceneStartForItsFirstSecond) {
  startHud();
  EXPECT_TRUE(isTrue(engine().getValueForScene("HUD Render", "_SceneStart")));
  // 101 steps in all, so the flag is checked at 0.31 s and again just after 1 s.
  step(70);
  EXPECT_FALSE(isTrue(engine().getValueForScene("HUD Render", "_SceneStart")));
}

}  // namespace
}  // namespace dx::testing

namespace dx::testing {
namespace {

class HudWithPauseKeys : public HudFixture {};

TEST_F(HudWithPauseKeys, PHidesTheGoalAndHintsAndTheResumePutsTheFrameBack) {
  // The switch must be listed before the HUD. Both react to the same key, and the HUD would copy
  // the old pause state if it ran first.
  mission("05", {scriptUse("Design_854_854_EscSwitch", "ESC Switch"),
                 scriptUse("Design_682_682_HUDRender", "HUD Render", {{"Scene Goal", "TEST"}})});
  begin();
  auto& hud = behaviour<Design_682_682_HUDRender>("HUD Render");
  step(100);
  tap(80);
  EXPECT_TRUE(hud._IsPaused) << "the toggle runs before the HUD copies it";
  EXPECT_EQ(text("GOAL:"), nullptr);
  EXPECT_EQ(text("ESC ="), nullptr);
  EXPECT_NE(text("59:"), nullptr) << "the clock stays";
  // Moves the frame out of place, so that finding it at -2 after the resume proves it was put back
  // and not merely left alone.
  hud._HUDBase->setY(40);
  tap(80);
  EXPECT_FALSE(hud._IsPaused);
  EXPECT_DOUBLE_EQ(hud._HUDBase->getY(), -2);
  EXPECT_NE(text("GOAL: TEST"), nullptr);
}

}  // namespace
}  // namespace dx::testing
