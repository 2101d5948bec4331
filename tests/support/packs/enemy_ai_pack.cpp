/*
 * Describes the arena as a SceneDesc that a test extends with enemy types and placed actors before
 * a harness runs it. The hero and each added enemy type pass through floating, which gives them
 * the log script. That script writes the custom events its actor receives into the harness's
 * single event list, and heard picks one actor's events back out by their suffix.
 */
#include "support/packs/enemy_ai_pack.h"

namespace dx::testing::ai {

namespace {

constexpr int kHeroGroup = 0, kTerrainGroup = 1, kEnemyGroup = 4, kShotGroup = 18;

class ShoutLog : public ActorScript {
 public:
  ShoutLog(Engine& e, SceneHarness& h) : ActorScript(e), harness_(h) {}
  void forwardMessage(const std::string& name) override {
    const std::string prefix = "_customEvent_";
    // rfind from position 0 is a starts-with test. "_customEvent_Follow" sent to actor 2 is
    // recorded as "Follow on 2"; a message without the prefix is ignored.
    if (name.rfind(prefix, 0) == 0)
      harness_.recordEvent(name.substr(prefix.size()) + " on " + std::to_string(actor->getID()));
  }

 private:
  SceneHarness& harness_;
};

// The scene's sound switch: sound effects play while it is on.
class SoundSwitch : public SceneScript {
 public:
  explicit SoundSwitch(Engine& e) : SceneScript(e) {}
};

// Works on a copy and appends the log behind the scripts the type already has, so a type's own
// behaviours must be set before this call; assigning them later would drop the log.
ActorType floating(ActorType t) {
  t.body.ignoreGravity = true;
  t.body.fixedRotation = true;
  t.body.mass = 1000;
  t.scripts.push_back(scriptUse("TestShoutLog", "Shout Log"));
  return t;
}

}  // namespace

SceneDesc arena(double heroX, double heroY) {
  SceneDesc desc;
  desc.id = 39;
  desc.width = 1200;
  desc.height = 400;
  desc.types.push_back(floating(boxType(kHeroType, "Hero", 16, 30, kHeroGroup, BodyDef::Kind::Dynamic, false)));
  desc.heroTypes = {kHeroType};
  desc.actors = {placed(kHeroId, kHeroType, heroX, heroY)};
  // Does not go through floating, so shots carry no log. Their group is in no colliding pair
  // below.
  ActorType shot = boxType(kShotType, "Enemy Shot", 6, 6, kShotGroup, BodyDef::Kind::Dynamic, true);
  shot.body.ignoreGravity = true;
  desc.types.push_back(shot);
  for (int id : {kShotSound, 1128, 1145}) desc.sounds.push_back(Sound{id, "Sound " + std::to_string(id), "", 100});
  desc.collidingGroups = {{kHeroGroup, kEnemyGroup}, {kTerrainGroup, kEnemyGroup}};
  desc.gameAttributes = {{"DifficultyEasy", true}, {"IsPaused", false}, {"Player X", heroX}, {"Player Y", heroY}};
  desc.scripts = {scriptUse("TestAiSoundSwitch", "PlaySFX")};
  desc.prepare.push_back([](SceneHarness& h) {
    h.registry.add<SoundSwitch>("TestAiSoundSwitch");
    // A factory is needed because ShoutLog takes the harness besides the engine. It holds the
    // harness by reference, so the harness must outlive the scripts.
    h.registry.addFactory("TestShoutLog", [&h](Engine& e) { return std::make_shared<ShoutLog>(e, h); });
  });
  return desc;
}

ActorType& addEnemyType(SceneDesc& desc, int id, double w, double h, const std::vector<std::string>& looks,
                        std::vector<ScriptUse> behaviours) {
  ActorType t = boxType(id, "Enemy " + std::to_string(id), w, h, kEnemyGroup, BodyDef::Kind::Dynamic, false, looks);
  t.scripts = std::move(behaviours);
  desc.types.push_back(floating(t));
  // The reference points into desc.types; adding another type may move the vector's contents and
  // leave it dangling.
  return desc.types.back();
}

void put(SceneDesc& desc, int placedId, int typeId, double x, double y) {
  desc.actors.push_back(placed(placedId, typeId, x, y));
}

std::vector<std::string> heard(const SceneHarness& scene, int placedId) {
  const std::string suffix = " on " + std::to_string(placedId);
  std::vector<std::string> out;
  for (const std::string& e : scene.events())
    if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e.substr(0, e.size() - suffix.size()));
  return out;
}

}  // namespace dx::testing::ai
