// A scene behaviour that restarts the scene when one given actor is killed or recycled.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_247_247_ReloadSceneOnActorDeath : public SceneScript {
 public:
  explicit Design_247_247_ReloadSceneOnActorDeath(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Actor, "Actor");
  DX_ATTR(double, _FadeOutTime, "Fade Out Time", 0);
  DX_ATTR(double, _FadeInTime, "Fade In Time", 0);
};

}  // namespace dx
