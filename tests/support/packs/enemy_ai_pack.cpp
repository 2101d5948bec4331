#include "support/packs/enemy_ai_pack.h"

namespace dx::testing::ai {

namespace {

constexpr int kHeroGroup = 0, kTerrainGroup = 1, kEnemyGroup = 4, kShotGroup = 18;

class ShoutLog : public ActorScript {
 public:
  ShoutLog(Engine& e, SceneHarness& h) : ActorScript(e), harness_(h) {}
  void forwardMessage(const std::string& name) override {
    const std::string prefix = "_customEvent_";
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

ActorType floating(ActorType t) {
  t.body.ignoreGravity = true;
  t.body.fixedRotation = true;
  t.body.mass = 1000;
  t.scripts.push_back(scriptUse("TestShoutLog", "Shout Log"));
  return t;
}

}  // namespace

SceneSpec arena(double heroX, double heroY) {
  SceneSpec spec;
  spec.id = 39;
  spec.width = 1200;
  spec.height = 400;
  spec.types.push_back(floating(boxType(kHeroType, "Hero", 16, 30, kHeroGroup, BodyDef::Kind::Dynamic, false)));
  spec.heroTypes = {kHeroType};
  spec.actors = {placed(kHeroId, kHeroType, heroX, heroY)};
  ActorType shot = boxType(kShotType, "Enemy Shot", 6, 6, kShotGroup, BodyDef::Kind::Dynamic, true);
  shot.body.ignoreGravity = true;
  spec.types.push_back(shot);
  for (int id : {kShotSound, 1128, 1145}) spec.sounds.push_back(Sound{id, "Sound " + std::to_string(id), "", 100});
  spec.collidingGroups = {{kHeroGroup, kEnemyGroup}, {kTerrainGroup, kEnemyGroup}};
  spec.gameAttributes = {{"DifficultyEasy", true}, {"IsPaused", false}, {"Player X", heroX}, {"Player Y", heroY}};
  spec.scripts = {scriptUse("TestAiSoundSwitch", "PlaySFX")};
  spec.prepare.push_back([](SceneHarness& h) {
    h.registry.add<SoundSwitch>("TestAiSoundSwitch");
    h.registry.addFactory("TestShoutLog", [&h](Engine& e) { return std::make_shared<ShoutLog>(e, h); });
  });
  return spec;
}

ActorType& addEnemyType(SceneSpec& spec, int id, double w, double h, const std::vector<std::string>& looks,
                        std::vector<ScriptUse> behaviours) {
  ActorType t = boxType(id, "Enemy " + std::to_string(id), w, h, kEnemyGroup, BodyDef::Kind::Dynamic, false, looks);
  t.scripts = std::move(behaviours);
  spec.types.push_back(floating(t));
  return spec.types.back();
}

void put(SceneSpec& spec, int placedId, int typeId, double x, double y) {
  spec.actors.push_back(placed(placedId, typeId, x, y));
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
