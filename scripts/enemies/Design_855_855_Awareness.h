// Keeps an enemy asleep off screen: its health, fire, AI, drop, pause hiding and sound
// behaviours are off while the camera does not show it, and on again when it does. An enemy
// far ahead of the hero therefore neither takes hits, fires, chases nor makes a sound.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_855_855_Awareness : public ActorScript {
 public:
  explicit Design_855_855_Awareness(Engine& engine) : ActorScript(engine) {}
  void init() override;

 private:
  void switchAll(bool on);
};

}  // namespace dx
