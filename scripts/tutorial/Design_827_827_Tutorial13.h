// Step 13: on to the remaining enemies. It has no region: the death of step 12's zombie makes
// it current.
#pragma once

#include "scripts/tutorial/two_line_step.h"

namespace dx {

class Design_827_827_Tutorial13 : public TwoLineStep {
 public:
  explicit Design_827_827_Tutorial13(Engine& engine)
      : TwoLineStep(engine, 13, "Okay hotshot, time to kill more enemies.", "Hint- walk to the right!") {}
  void init() override {
    beginStep();
    drawWhenShowing([this](Graphics& g) { drawLines(g); });
  }

  DX_ATTR(bool, _13, "13", false);

 protected:
  Attr<bool>& stepFlag() override { return _13; }
};

}  // namespace dx
