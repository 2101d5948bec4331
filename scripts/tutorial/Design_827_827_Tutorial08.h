// Step 8: the HM249. No trigger makes it current: a scene that starts once the tutorial has
// passed step 5 (the restart at the second checkpoint) shows it from the first frame, until
// the next change of step; a scene restarted at a later step gives way to that step's own
// prompt at once. A player who owns the HM249 is only told to walk on.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_827_827_Tutorial08 : public TutorialStep {
 public:
  explicit Design_827_827_Tutorial08(Engine& engine) : TutorialStep(engine, 8) {}
  void init() override;

  DX_ATTR(bool, _08, "08", false);
  DX_ATTR(std::string, _Text1, "Text 1", "The HM249 is a very special weapon.");
  DX_ATTR(std::string, _Text2D, "Text 2D", "You can unlock it with 200,000 points");
  DX_ATTR(std::string, _Text2M, "Text 2M", "Unlock it in the store!");
  DX_ATTR(std::string, _TextAlt1, "Text Alt1", "Walk right.");
  DX_ATTR(std::string, _TextAlt2, "Text Alt2", "Keep going!");
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(RegionRef, _RegionTrigger, "Region Trigger");  // kept for the content; never watched

 protected:
  Attr<bool>& stepFlag() override { return _08; }

 private:
  void swapLines();
};

}  // namespace dx
