// Step 3: the safety tips; five seconds on only "Keep walking right." remains.
#pragma once

#include <string>

#include "scripts/tutorial/two_line_step.h"

namespace dx {

class Design_827_827_Tutorial03 : public RegionStep {
 public:
  explicit Design_827_827_Tutorial03(Engine& engine)
      : RegionStep(engine, 3, "Okay, first lets go over some safety tips.", "No swimming, and dont touch enemies!") {}
  void init() override;

  DX_ATTR(bool, _03, "03", false);
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(std::string, _TextAlt, "Text Alt", "Keep walking right.");

 protected:
  Attr<bool>& stepFlag() override { return _03; }
};

}  // namespace dx
