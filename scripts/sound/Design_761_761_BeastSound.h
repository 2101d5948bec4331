// "BeastSound": the beast's voice. Its walk repeats on channel 4 whatever the beast does;
// a scream or its death mutes that channel for one walk period. Hits, blocked hits, the
// scream and the death play their own sounds on any idle channel.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_761_761_BeastSound : public ActorScript {
 public:
  explicit Design_761_761_BeastSound(Engine& engine);
  void init() override;

  DX_ATTR(const Sound*, _WalkSound, "Walk Sound", nullptr);
  DX_ATTR(double, _WalkSoundLength, "Walk Sound Length", 0);
  DX_ATTR(bool, _Walking, "Walking", false);  // false while the walk channel is muted
  DX_ATTR(const Sound*, _DamageSound, "Damage Sound", nullptr);
  DX_ATTR(const Sound*, _ShieldSound, "Shield Sound", nullptr);
  DX_ATTR(const Sound*, _ScreamSound, "ScreamSound", nullptr);
  DX_ATTR(const Sound*, _DeathSound, "Death Sound", nullptr);
  DX_ATTR(const Sound*, _GrowlSound, "Growl Sound", nullptr);
  DX_ATTR(double, _GrowlLoopSpeed, "Growl Loop Speed", 2.0);

 private:
  void muteWalk();
};

}  // namespace dx
