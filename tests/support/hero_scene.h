// A tiny headless mission for the hero's tests: a 960 × 320 scene with a floor (its top at
// y = 288), gravity of 60 units/s² and one placed hero (actor type 1181, a 16 × 30 box of
// mass 1) carrying the behaviours a test asks for. Keys drive the named controls, and the
// engine is stepped 10 ms at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_audio.h"
#include "platform/script/class_registry.h"
#include "platform/script/handlers.h"
#include "platform/physics/physics.h"
#include "platform/script/script.h"
#include "platform/engine/engine.h"
#include "support/hero_test_content.h"

namespace dx::testing {

inline constexpr int kHeroType = 1181;
inline constexpr int kHeroId = 1;         // placed-actor id of the hero
inline constexpr int kLadderType = 1032;  // a 16 × 64 sensor in collision group 31
inline constexpr int kDustType = 655;
inline constexpr int kJumpSound = 1153;
inline constexpr double kFloorTop = kHeroTestFloorTop;
inline constexpr double kHeroHeight = kHeroTestHeight;

struct HeroSceneSpec {
  // The hero's behaviours in data order (use the *Use() helpers below).
  std::vector<ScriptUse> heroScripts;
  std::vector<ScriptUse> sceneScripts;
  double gravityY = 60;
  bool floor = true;
  double heroX = 100, heroY = kFloorTop - kHeroHeight;  // standing on the floor
  std::vector<std::pair<std::string, Value>> gameAttributes;
  // Test-only script classes, and changes to the content before the scene starts.
  std::function<void(ClassRegistry&)> registerExtra;
  std::function<void(Resources&, SceneData&)> editContent;
};

// A layout with these behaviours on the hero; a floating hero when floor is false (no gravity).
HeroSceneSpec heroSpec(std::vector<ScriptUse> heroScripts, bool floor = true);

class HeroScene {
 public:
  explicit HeroScene(HeroSceneSpec layout);
  ~HeroScene();

  Engine& engine() { return *engine_; }
  HeadlessAudio& audio() { return audio_; }
  ActorRef hero() const;
  Script* behaviour(const std::string& name) const;
  template <class T>
  T& script(const std::string& name) const {
    return dynamic_cast<T&>(*behaviour(name));
  }

  void step(int n = 1);
  // Press or release the key bound to a control; it takes effect in the next step.
  void press(const std::string& control);
  void release(const std::string& control);
  // Steps until the condition holds after a step, at most maxSteps; the steps taken or -1.
  int stepUntil(const std::function<bool()>& condition, int maxSteps = 500);

  Value actorValue(const std::string& name) const;
  bool flag(const std::string& name) const;  // "counts as true"
  Value attribute(const std::string& behaviourName, const std::string& attribute) const;

  static int keyCode(const std::string& control);

 private:
  ClassRegistry registry_;
  HeadlessAudio audio_;
  std::unique_ptr<Engine> engine_;
};

// The hero's behaviours with the stand-in animation names ("Walk Right", "Idle Left" …),
// under the behaviour names the game addresses.
ScriptUse animationManagerUse();
ScriptUse onGroundUse();
ScriptUse walkingUse();
ScriptUse jumpingUse();
ScriptUse fallingUse();
ScriptUse slowdownUse();
ScriptUse runningUse();
ScriptUse duckingUse();
ScriptUse groundPoundUse();
ScriptUse smoothCameraUse();
ScriptUse positionPublisherUse();
ScriptUse tracerUse();
ScriptUse ladderUse();
// A stand-in gun that publishes "RELOAD" false, as the real gun does from its start.
ScriptUse gunDoubleUse();
// Every movement behaviour in the game's order, with the gun double.
std::vector<ScriptUse> movementScripts();

}  // namespace dx::testing
