// Ground pound: pressing the pound control during a jump (with the down control, unless that
// is switched off) drives the hero straight down with its horizontal position frozen, and
// shakes the screen when it lands. Publishes "Is Ground Pounding?".
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_507_507_GroundPound : public ActorScript {
 public:
  explicit Design_507_507_GroundPound(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(bool, _CanPound, "Can Pound?", false);
  DX_ATTR(std::string, _GroundPoundKey, "Ground Pound Key");
  DX_ATTR(std::string, _DownKey, "Down Key");
  DX_ATTR(bool, _DownKeyRequired, "Down Key Required?", true);
  DX_ATTR(double, _Force, "Force", 0);
  DX_ATTR(std::string, _PoundRightAnimation, "Pound Right Animation");
  DX_ATTR(std::string, _PoundLeftAnimation, "Pound Left Animation");
  DX_ATTR(double, _OldX, "Old X", 0);
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Ground Pounding");

 private:
  void poundStep();
  void airborneJumpStep();
};

}  // namespace dx
