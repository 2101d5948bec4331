// The credit lines, each centred on its own width, rising by "Pen Speed" pixels every step.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_773_773_EndCredits : public SceneScript {
 public:
  explicit Design_773_773_EndCredits(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(List, _CreditsList, "Credits List", makeList());
  DX_ATTR(double, _InitialY, "Initial Y", 200);
  DX_ATTR(double, _Distance, "Distance", 30);
  DX_ATTR(double, _PenPosition, "Pen Position", 0);
  DX_ATTR(double, _PenSpeed, "Pen Speed", 0.05);
};

}  // namespace dx
