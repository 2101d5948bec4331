// The scene harness reads back what a described scene did, and refuses a test's mistakes
// loudly rather than passing on nothing.
#include "support/scene_harness.h"

#include <gtest/gtest.h>

#include "platform/script/graphics.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// Builds small scenes from descriptions, runs them headlessly and checks what the harness reports
// back. Most tests share chatterScene, whose Chatter script acts once in init and then only draws,
// so expected events, sounds and texts are known exactly. A test steps the scene, or draws it,
// before reading the matching log. The remaining tests cover refused lookups, a scene that cannot
// start, save folders, and two worked examples.
constexpr int kCrate = 5, kChime = 12;

// Greets the scene, rings once, and writes the score near the top-left corner.
class Chatter : public SceneScript {
 public:
  explicit Chatter(Engine& e) : SceneScript(e) {}
  void init() override {
    shoutToScene("_customEvent_Hello");
    shoutToScene("_customBlock_Count");  // a block is asked, not announced
    playSound(getSound(kChime));
    // The text comes from a listener, so it is logged when the scene draws, not when init runs.
    addWhenDrawingListener([](Graphics& g, double, double) { g.drawString("Score", 20, 30); });
  }
};

// The name registered in prepare must match the class name given to scriptUse, or the scene cannot
// start. Both crates are of the hero type, which lets a test check which one is picked.
SceneDesc chatterScene() {
  SceneDesc desc;
  desc.types = {boxType(kCrate, "Crate", 16, 16, 0, BodyDef::Kind::Static, false)};
  desc.heroTypes = {kCrate};
  desc.actors = {placed(1, kCrate, 40, 40), placed(2, kCrate, 80, 40)};
  desc.sounds = {Sound{kChime, "Chime", "", 100}};
  desc.scripts = {scriptUse("TestChatter", "Chatter")};
  desc.controls = {{"Jump", 90}};
  desc.prepare = {[](SceneHarness& h) { h.registry.add<Chatter>("TestChatter"); }};
  return desc;
}

TEST(SceneHarness, ReadsBackTheEventsSoundsAndTextsOfADescribedScene) {
  SceneHarness scene(chatterScene());
  scene.step();
  // The log drops the "_customEvent_" prefix, and exact equality also proves that the
  // "_customBlock_Count" shout was left out.
  EXPECT_EQ(scene.events(), std::vector<std::string>{"Hello"});
  EXPECT_EQ(scene.played(), std::vector<int>{kChime});
  ASSERT_FALSE(scene.sounds().empty());
  EXPECT_EQ(scene.sounds().front().op, "play");
  EXPECT_EQ(scene.hero()->getID(), 2) << "the last live actor of a hero type";

  scene.draw();
  const auto texts = scene.texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Score");
  EXPECT_EQ(texts[0].x, 20);
  EXPECT_EQ(texts[0].y, 30);
  EXPECT_GT(texts[0].width, 0);
  EXPECT_DOUBLE_EQ(texts[0].width, scene.engine().graphics().getTextWidth(nullptr, "Score"));
  EXPECT_EQ(texts[0].font, 0);

  scene.clearEvents();
  scene.clearSounds();
  // Chatter shouts and rings only in init, so three more steps must leave both cleared logs empty.
  scene.step(3);
  EXPECT_TRUE(scene.events().empty());
  EXPECT_TRUE(scene.sounds().empty());
}

TEST(SceneHarness, AnUnboundControlOrAMissingBehaviourIsAMistakeInTheTest) {
  SceneHarness scene(chatterScene());
  EXPECT_EQ(scene.keyCode("Jump"), 90);
  EXPECT_THROW(scene.press("Fire"), std::invalid_argument);
  EXPECT_THROW(scene.behaviour("Nobody"), std::invalid_argument);
  // The name exists here, so this throw comes from the requested type not matching.
  EXPECT_THROW(scene.behaviour<ActorScript>("Chatter"), std::invalid_argument) << "a scene script";
  EXPECT_EQ(&scene.behaviour<Chatter>("Chatter"), scene.engine().sceneBehavior("Chatter"));
  EXPECT_THROW(scene.behaviour(scene.actor(1), "Chatter"), std::invalid_argument);
}

TEST(SceneHarness, ASceneThatCannotStartStopsTheTestWithTheEnginesReason) {
  SceneDesc desc;
  desc.scripts = {scriptUse("NoSuchClass", "Ghost")};
  // The braces matter: with parentheses this statement would declare a new variable called desc
  // instead of building a harness from it.
  EXPECT_THROW(SceneHarness{desc}, std::runtime_error);
}

// The paths are declared outside the inner block so they can still be checked once both harnesses
// are destroyed.
TEST(SceneHarness, EachHarnessSavesIntoAFreshFolderThatIsGoneAfterwards) {
  std::filesystem::path first, second;
  {
    SceneHarness a(chatterScene()), b(chatterScene());
    first = a.saveDir(), second = b.saveDir();
    EXPECT_NE(first, second);
    EXPECT_FALSE(std::filesystem::exists(first)) << "the engine makes it when it saves";
    bool saved = false;
    a.behaviour("Chatter").saveGame("mySave", [&](bool ok) { saved = ok; });
    // Checked with no step in between, so the save callback must have run before saveGame
    // returned.
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(first));
  }
  EXPECT_FALSE(std::filesystem::exists(first.parent_path()));
  EXPECT_FALSE(std::filesystem::exists(second.parent_path()));
}

// The two examples at the top of scene_harness.h, as written there.
TEST(SceneHarness, TheDocumentedExamplesRun) {
  SceneDesc desc;
  desc.height = 640;
  desc.terrain = floorTiles(38, 0, 29);
  desc.types = {boxType(5, "Lift", 32, 8, 0, BodyDef::Kind::Kinematic, false)};
  desc.types[0].scripts = {scriptUse("Design_552_552_Elevatormovementvertical", "Elevator")};
  desc.actors = {placed(1, 5, 100, 200)};
  desc.controls = {{"Jump", 90}};
  SceneHarness lift(desc);
  lift.tap("Jump");
  lift.step(10);
  EXPECT_DOUBLE_EQ(lift.actor(1)->getYVelocity(), -5);

  SceneHarness scene(heroMission({animationManagerUse(), onGroundUse(), walkingUse(), gunDoubleUse()}));
  scene.press("Right");
  scene.step(30);
  EXPECT_TRUE(scene.heroFlag("Facing Right?"));
}

}  // namespace
}  // namespace dx::testing
