// Mission "31", the last: the hero picks up flares at a fixed spot to light his way, the boss
// music plays, a bar shows the beast's health, and five seconds after the beast dies the
// game goes on to the reward screen.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Graphics;

class SceneEvents_147 : public SceneScript {
 public:
  explicit SceneEvents_147(Engine& engine);
  void init() override;

  DX_ATTR(bool, _ElevatorActivated, "ElevatorActivated", false);
  DX_ATTR(bool, _SpawnFlare, "SpawnFlare", false);
  DX_ATTR(ActorRef, _Elevator, "Elevator");
  DX_ATTR(ActorRef, _Flare, "Flare");
  DX_ATTR(bool, _UseFlares, "Use Flares", false);
  DX_ATTR(double, _Health, "Health", 10);
  DX_ATTR(ActorRef, _Beast, "Beast");
  DX_ATTR(bool, _UpdateEnemies, "Update Enemies", false);
  DX_ATTR(bool, _GhostGenerateLeft, "GhostGenerateLeft", false);
  DX_ATTR(bool, _HideHealth, "HideHealth", false);

 private:
  void placeFlare();
  void enterFlareZone(const ActorRef& hero);
  void pickUpFlare();
  void readHealth();
  void enemiesChanged();
  void beastKilled();
  void drawHealth(Graphics& g);

  // The way on to the reward screen starts once, however the beast died.
  bool ending_ = false;
};

}  // namespace dx
