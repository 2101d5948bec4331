// "Animal_AI": an animal that slithers after the hero along the ground while the two are at
// about the same height, within 100 px up or down, wherever he is along the level. Once its
// health is used up it plays the death of its facing and goes two seconds later. Every half
// second it tells its own behaviours whether it is on screen.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_AnimalAI : public ActorScript {
 public:
  explicit Design_682_682_AnimalAI(Engine& engine);
  void init() override;

  DX_ATTR(double, _SlitherSpeed, "SlitherSpeed", 16);
  DX_ATTR(ActorRef, _target, "target");
  DX_ATTR(bool, _Healthy, "Healthy", true);
  DX_ATTR(bool, _InRange, "InRange", false);

 private:
  void slither();
  void die();
};

}  // namespace dx
