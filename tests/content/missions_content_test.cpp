// Missions as the real content makes them. The flare: lit at rest by missions "13" and "31", it
// stays where it was put; thrown at the beast of "31", its armour stops it and its weak spot
// burns. The music of "31": the boss theme alone. Each goal line says what ends its mission.
// Left alone, no mission piles up enemies (a spawner's brood goes again) or loses one out of the
// world; a hero brought back at a checkpoint is left alone a while.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/scene_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/media/draw_list.h"
#include "platform/script/actor.h"
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"
#include "support/game_fonts.h"
#include "support/shipped_content.h"
#include "support/short_runs.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

constexpr int kFlare = 1001, kBeast = 73, kFinalMission = 147, kFlareGateMission = 108;

// One mission of the committed content, entered the way the game enters it: at its start, or
// as a hero brought back at a checkpoint enters it.
struct RealMission {
  explicit RealMission(int sceneId, int checkpoint = 1, const std::vector<std::pair<std::string, Value>>& more = {}) {
    registerGameScripts(registry);
    EngineConfig config = testing::shippedContent(saveDir);
    engine = std::make_unique<Engine>(registry, headless.backend(), config);
    testing::installSceneTable(*engine);
    std::string error;
    EXPECT_TRUE(engine->loadContent(&error)) << error;
    testing::installGameFonts(*engine);
    engine->gameAttributes().set("Checkpoint", checkpoint);
    for (const auto& [name, value] : more) engine->gameAttributes().set(name, value);
    EXPECT_TRUE(engine->start(sceneId, Transition::fadeIn(0.5), &error)) << error;
    engine->step(2);
  }
  ~RealMission() { fs::remove_all(saveDir); }
  ActorRef light(double x, double y) { return engine->createRecycledActor(engine->actorType(kFlare), x, y, FRONT); }

  fs::path saveDir = fs::temp_directory_path() / ("dx-flare-" + std::to_string(::getpid()));
  ClassRegistry registry;
  HeadlessBackend headless;
  std::unique_ptr<Engine> engine;
};

TEST(Flare, ALitFlareStaysWhereAMissionPutsIt) {
  struct Case {
    const char* what;
    int scene;
    double x, y;
  };
  const Case cases[] = {{"the pickup flare of 31", kFinalMission, 1366, 81},
                        {"the flare of 13's gate", kFlareGateMission, 510, 4264}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealMission mission(c.scene);
    ActorRef flare = mission.light(c.x, c.y);
    mission.engine->step(500);
    ASSERT_TRUE(flare->isAlive()) << "gone within five seconds";
    EXPECT_EQ(flare->getX(), c.x);
    EXPECT_EQ(flare->getY(), c.y);
  }
}

TEST(Flare, AFlareThrownAtTheBeastBurnsItsHeadAndIsStoppedByItsArmour) {
  struct Case {
    const char* what;
    double rise;  // how far above the beast's top the flare flies, negative below
    bool burns;
  };
  const Case cases[] = {{"at its head", -2, true}, {"at its armour", -24, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealMission mission(kFinalMission);
    Engine& engine = *mission.engine;
    ActorRef beast = engine.getActor(kBeast);
    ASSERT_TRUE(beast);
    // The hero close by, so that the beast is on screen and awake.
    const List heroes = engine.groupMembers(Group{0});
    for (const Value& v : *heroes)
      if (v.isActor()) v.actor()->setX(beast->getX() - 160);
    engine.step(100);
    const double before = beast->getValue("HealthManager_Enemy", "Health").number();
    // Thrown as the hero throws it: level, at 50 toward the beast.
    ActorRef flare = mission.light(beast->getX() - 12, beast->getY() - c.rise);
    flare->setXVelocity(50);
    engine.step(20);
    EXPECT_FALSE(flare->isAlive()) << "the flare ends at the beast";
    const double after = beast->getValue("HealthManager_Enemy", "Health").number();
    if (c.burns)
      EXPECT_LT(after, before);
    else
      EXPECT_EQ(after, before);
  }
}

TEST(FinalMission, LoopsTheBossThemeAloneOnTheMusicChannel) {
  RealMission mission(kFinalMission);
  mission.engine->step(1000);
  std::vector<int> music;
  for (const HeadlessAudio::Call& c : mission.headless.audio.calls())
    if (c.op == "play" && c.channel == 0) music.push_back(c.sound);
  EXPECT_EQ(music, std::vector<int>{735}) << "what played on the music channel in ten seconds";
}

// The low kinds (the animal, the spider, the pod, the brood) stand tall enough on the floor for
// a hero who fires standing to hit them, whatever weapon he holds. Each stands still a little
// way ahead of him at the start of "29", whose floor is open for two screens.
TEST(LowKinds, AStandingShotHitsEachOneOnTheFloorWithEveryWeapon) {
  constexpr int kOpenFloorMission = 115;
  constexpr double kAhead = 120, kFloor = 32;
  const int kinds[] = {961, 1003, 1092, 1094};
  // What would move it off the line of fire meanwhile: its walk, hop, leap or slither.
  const char* const moves[] = {"Enemy AI", "Spider Jump", "Animal_AI", "ActorEvents_1092"};
  for (int weapon = 1; weapon <= 8; ++weapon) {
    for (int kind : kinds) {
      SCOPED_TRACE("weapon " + std::to_string(weapon) + ", type " + std::to_string(kind));
      RealMission mission(kOpenFloorMission, 1, {{"WeaponArmed", weapon}, {"Ammunition", 100}});
      Engine& engine = *mission.engine;
      engine.step(50);
      const List heroes = engine.groupMembers(Group{0});
      ASSERT_FALSE(heroes->empty());
      ActorRef enemy =
          engine.createRecycledActor(engine.actorType(kind), heroes->front().actor()->getX() + kAhead, 0, FRONT);
      enemy->setY(engine.sceneHeight() - kFloor - enemy->getHeight());
      for (const char* move : moves)
        if (enemy->hasBehavior(move)) enemy->disableBehavior(move);
      engine.step(5);
      const double before = enemy->getValue("HealthManager_Enemy", "Health").number();
      engine.simulateKey("Fire", true);
      engine.step(3);
      engine.simulateKey("Fire", false);
      engine.step(60);
      // One shot takes a low kind's health down, or ends it.
      const bool hit = !enemy->isAlive() || enemy->getValue("HealthManager_Enemy", "Health").number() < before;
      EXPECT_TRUE(hit) << "the shot passed over it";
    }
  }
}

// The goal line shows for the first seconds of a mission, right-aligned at 455, on the row of
// the control hints, whose right one ends at 178.
TEST(GoalLine, EachMissionSaysWhatEndsItAndTheLineClearsTheControlHints) {
  struct Case {
    int scene;
    const char* goal;
  };
  const Case cases[] = {
      {39, "GOAL: FREE THE HOSTAGE"},  {42, "GOAL: TAKE OUT THE TARGET"},
      {46, "GOAL: DESTROY ALL PODS"},  {48, "GOAL: KILL ALL BOSSES"},
      {115, "GOAL: KILL ALL BOSSES"},  {108, "GOAL: KILL THE BOSSES, REACH THE FLARE"},
      {113, "GOAL: FREE THE HOSTAGE"}, {100, "GOAL: FREE THE HOSTAGE"},
      {114, "GOAL: REACH THE EXIT"},   {kFinalMission, "GOAL: KILL THE BEAST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    RealMission mission(c.scene);
    mission.engine->step(150);
    mission.engine->draw();
    std::vector<DrawCommand> goals;
    for (const DrawCommand& d : mission.headless.renderer.last().commands)
      if (d.kind == DrawCommand::Kind::Text && d.text.rfind("GOAL: ", 0) == 0) goals.push_back(d);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0].text, c.goal);
    EXPECT_GE(goals[0].x, 178 + 6) << "runs into the control hints";
    EXPECT_NEAR(goals[0].x + goals[0].w, 455, 1);
  }
}

// The enemies alive in the scene, the uncounted brood of a spawner among them.
std::vector<std::shared_ptr<Actor>> enemiesAlive(const Engine& engine) {
  static const std::set<int> kEnemies = {514,  516,  533,  539,  537, 1070, 1072, 961, 1092,
                                         1094, 1003, 1008, 1018, 725, 963,  967,  1213};
  std::vector<std::shared_ptr<Actor>> alive;
  for (const auto& a : engine.liveActors())
    if (a->getType() && kEnemies.count(a->getType()->id)) alive.push_back(a);
  return alive;
}

int liveEnemies(const Engine& engine) { return static_cast<int>(enemiesAlive(engine).size()); }

// Those that have left the world: out past a side of the scene, or fallen below its floor
// (two tiles thick at the bottom), where the hero can never reach them.
std::vector<std::string> outOfTheWorld(const Engine& engine) {
  constexpr double kFloor = 32;
  std::vector<std::string> gone;
  for (const auto& a : enemiesAlive(engine))
    if (a->getX() < 0 || a->getX() + a->getWidth() > engine.sceneWidth() || a->getY() < 0 ||
        a->getY() + a->getHeight() > engine.sceneHeight() - kFloor + 1)
      gone.push_back("type " + std::to_string(a->getType()->id) + " at " + std::to_string(a->getX()) + ", " +
                     std::to_string(a->getY()));
  return gone;
}

// The levels left alone: the catalogue level (it has a spawner too) and the missions "01" to "31".
std::vector<SceneRow> idleLevels() {
  std::vector<SceneRow> levels;
  for (const SceneRow& row : sceneTable()) {
    const std::string name = row.name;
    if (row.id == 20 || (name.size() == 2 && std::isdigit(static_cast<unsigned char>(name[0])))) levels.push_back(row);
  }
  return levels;
}

// A spawner puts out one every five seconds and each lives twelve: never more than three of
// its brood at once, however long the mission is left alone. One case a level, so that the
// slow builds (the sanitizers') play them side by side; there, a short run of forty seconds
// still sees eight spawns and the brood at its most more than once.
class IdleMission : public ::testing::TestWithParam<SceneRow> {};

// And none of them walks, is chased or hops out of the world: every one left is still inside
// the scene, on its floor or over it, where the hero can reach it.
TEST_P(IdleMission, LeftAloneKeepsItsLiveEnemiesBoundedAndInsideTheWorld) {
  constexpr int kBroodAtOnce = 3, kSpawners = 1;
  RealMission mission(GetParam().id);
  Engine& engine = *mission.engine;
  const int placed = liveEnemies(engine);
  int most = placed;
  // Two minutes: long enough for twenty-four spawns, sampled every second.
  const int seconds = testing::fullOrShort(120, 40);
  for (int second = 0; second < seconds; ++second) {
    engine.step(100);
    most = std::max(most, liveEnemies(engine));
  }
  EXPECT_LE(most, placed + kSpawners * kBroodAtOnce) << "placed " << placed;
  // The catalogue is the developers' row of everything, its pit beside its walkers.
  if (GetParam().id != 20) {
    EXPECT_EQ(outOfTheWorld(engine), std::vector<std::string>{});
  }
}

// "mission_01" to "mission_31", and "speedtester".
std::string levelName(const ::testing::TestParamInfo<SceneRow>& info) {
  const std::string name = info.param.name;
  return std::isdigit(static_cast<unsigned char>(name[0])) ? "mission_" + name : name;
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleMission, ::testing::ValuesIn(idleLevels()), levelName);

// A hero brought back at the start or at checkpoint 2 or 3, with every enemy of the mission alive
// and standing still, takes no hit for five seconds and loses no life for ten. One case a
// mission, its three places in turn.
class RespawnMission : public ::testing::TestWithParam<SceneRow> {};

TEST_P(RespawnMission, AHeroBroughtBackStandingStillIsLeftAloneAtEveryCheckpoint) {
  constexpr int kUnhurtTenths = 50, kAliveTenths = 100;
  for (int checkpoint = 1; checkpoint <= 3; ++checkpoint) {
    SCOPED_TRACE("checkpoint " + std::to_string(checkpoint));
    RealMission mission(GetParam().id, checkpoint);
    Engine& engine = *mission.engine;
    // Brought back where the checkpoint is: the start, a third and two thirds along.
    const List heroes = engine.groupMembers(Group{0});
    ASSERT_FALSE(heroes->empty());
    EXPECT_NEAR(heroes->front().actor()->getX(), (checkpoint - 1) * engine.sceneWidth() / 3, 48);
    const Value health = engine.gameAttributes().get("PlayerHealth");
    for (int tenth = 1; tenth <= kAliveTenths; ++tenth) {
      engine.step(10);
      if (tenth <= kUnhurtTenths) {
        ASSERT_EQ(engine.gameAttributes().get("PlayerHealth"), health) << "hit after " << tenth * 100 << " ms";
      }
      ASSERT_EQ(engine.gameAttributes().get("LivesLost"), Value(0)) << "a life lost after " << tenth * 100 << " ms";
    }
  }
}

std::vector<SceneRow> missions() {
  std::vector<SceneRow> rows = idleLevels();
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const SceneRow& r) { return r.id == 20; }), rows.end());
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Missions, RespawnMission, ::testing::ValuesIn(missions()), levelName);

}  // namespace
}  // namespace dx
