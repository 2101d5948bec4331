// Ducking: while the duck control is held, publishes "Is Ducking?" and requests the duck
// animation by facing, in the air too. Letting go clears its category.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_503_503_Ducking : public ActorScript {
 public:
  explicit Design_503_503_Ducking(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(std::string, _DuckKey, "Duck Key");
  DX_ATTR(std::string, _DuckRightAnimation, "Duck Right Animation");
  DX_ATTR(std::string, _DuckLeftAnimation, "Duck Left Animation");
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Ducking");

 private:
  void duckStep();
};

}  // namespace dx
