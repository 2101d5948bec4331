// Throws a grenade (or, in a mission that hands out flares, a flare) from the hero toward
// the side it faces, on "Grenades" or the touch HUD's GRENADE button. It keeps its own
// copies of the counts and writes each back after a throw; desktop flares cool down 1 s.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_ThrowExplosive : public ActorScript {
 public:
  explicit Design_682_682_ThrowExplosive(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _Explosive, "Explosive");
  DX_ATTR(double, _Grenades, "Grenades", 0);
  DX_ATTR(double, _GrenadeThrowSoundChannel, "GrenadeThrow Sound Channel", 3);
  DX_ATTR(double, _Flares, "Flares", 20);
  DX_ATTR(bool, _UseFlares, "Use Flares ?", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _GrenadeThrow, "GrenadeThrow", false);
  DX_ATTR(bool, _FlareTimer, "FlareTimer", false);

 private:
  enum class Kind { Grenade, DesktopFlare, TouchFlare };
  bool desktopPress(bool pressed) const;
  void grenadePress(bool pressed);
  void flarePress(bool pressed);
  void touchThrow(const Value& v);
  void grenadeSpent();
  void flareSpent();
  void throwOne(Kind kind);
};

}  // namespace dx
