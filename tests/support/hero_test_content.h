// Content and input pieces both headless hero scenes build on: the 960 × 320 mission scene
// with its floor, box actor types with stand-in looks, the hero's body, and the game's keys
// for the named controls.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/actor.h"
#include "platform/backend/headless/headless_audio.h"
#include "platform/script/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/content/resources.h"
#include "platform/content/scene_data.h"

namespace dx::testing {

inline constexpr int kHeroTestSceneId = 39;
inline constexpr double kHeroTestFloorTop = 288;  // top of the floor's tile row
inline constexpr double kHeroTestWidth = 16, kHeroTestHeight = 30;

ScriptUse scriptUse(const std::string& cls, const std::string& name,
                    std::vector<std::pair<std::string, Value>> values = {});
PlacedActor placed(int id, int type, double x, double y);

// One w × h box of the type's group; every look is w × h and looping, the first the default.
ActorType boxType(int id, const std::string& name, double w, double h, int group, BodyDef::Kind kind,
                  bool sensor, const std::vector<std::string>& looks = {"default"});
// The hero's body: a dynamic 16 × 30 box of mass 1 in group 0 that never turns.
ActorType heroBodyType(int id, const std::string& name, const std::vector<std::string>& looks,
                       std::vector<ScriptUse> scripts);

// The mission scene, 960 × 320, with a 60-tile floor whose top is at kHeroTestFloorTop.
SceneData heroTestScene(const std::string& name, double gravityY, bool floor);

// An engine on the headless audio, saving under the temp folder's saveFolder.
std::unique_ptr<Engine> makeHeroTestEngine(ClassRegistry& registry, HeadlessAudio& audio,
                                           const std::string& saveFolder);
// Starts the scene or throws, naming the fixture in the message.
void startHeroTestScene(Engine& engine, int sceneId, const std::string& fixture);

// The behaviour of that name on the actor, or an exception.
Script& behaviourOf(const ActorRef& actor, const std::string& name);

// The controls a scene binds, with the game's keys for them. A control the scene does not
// bind is a mistake in the test, so it throws rather than sending nothing.
class ControlKeys {
 public:
  ControlKeys(std::string fixture, std::initializer_list<std::string> controls);
  int code(const std::string& control) const;
  void bind(Engine& engine) const;  // defines every control and enables input
  void send(Engine& engine, const std::string& control, bool down) const;

 private:
  std::string fixture_;
  std::vector<std::string> controls_;
};

}  // namespace dx::testing
