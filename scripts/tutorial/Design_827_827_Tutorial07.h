// Step 7: the hostage's cage. Blowing up the barrier makes it current. Whenever the cage is
// in the scene the hero opens it by touching it: it fades away and frees the hostage. Once
// the tutorial has passed step 6, a restarted scene has no barrier, cage or hostage.
#pragma once

#include "scripts/tutorial/two_line_step.h"

namespace dx {

class Design_827_827_Tutorial07 : public TwoLineStep {
 public:
  explicit Design_827_827_Tutorial07(Engine& engine);
  void init() override;

  DX_ATTR(bool, _07, "07", false);
  DX_ATTR(ActorRef, _Cage, "Cage");
  DX_ATTR(ActorRef, _Barrier, "Barrier");
  DX_ATTR(bool, _OpenCage, "OpenCage", false);
  DX_ATTR(ActorRef, _Hostage, "Hostage");

 protected:
  Attr<bool>& stepFlag() override { return _07; }
  // A restart past step 5 takes the barrier, the cage and the hostage away (step 7's start),
  // so this prompt would send the player to nothing; step 8's lines stand there instead.
  bool showsAgainAfterRestart() const override { return false; }

 private:
  void clearPassedScenery();
  void watchCage();
  void openCage();

  const Sound* cageSound_;
  const Sound* freedSound_;
};

}  // namespace dx
