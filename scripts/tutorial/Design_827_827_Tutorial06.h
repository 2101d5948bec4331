// Step 6: blow up the barrier. Taking the box of grenades makes it current; the desktop line
// names the player's grenade key where the content's text marks it with "@".
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_827_827_Tutorial06 : public TutorialStep {
 public:
  explicit Design_827_827_Tutorial06(Engine& engine) : TutorialStep(engine, 6) {}
  void init() override;

  DX_ATTR(bool, _06, "06", false);
  DX_ATTR(std::string, _Text1, "Text 1", "Now blow-up the barrier with a grenade.");
  DX_ATTR(std::string, _Text2M, "Text 2M", "Press the Grenade button to throw.");
  DX_ATTR(std::string, _Text2D, "Text 2D", "Press ~x2018V~x2019 to throw a grenade.");
  DX_ATTR(ActorRef, _GrenadesBox, "Grenades Box");
  DX_ATTR(std::string, _ControlText, "ControlText");

 protected:
  Attr<bool>& stepFlag() override { return _06; }
  // A restart past step 5 takes the barrier, the cage and the hostage away (step 7's start),
  // so this prompt would send the player to nothing; step 8's lines stand there instead.
  bool showsAgainAfterRestart() const override { return false; }

 private:
  void takeLabel();
};

}  // namespace dx
