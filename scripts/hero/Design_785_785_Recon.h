// "Recon": holds the hero's recon view (the camera looks further down) while "Recon" is
// held, announcing each change to the hero's behaviours. With "Debug" on it also carries
// the developer keys G (gravity), S (+100 flares) and H (no damage).
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_785_785_Recon : public ActorScript {
 public:
  explicit Design_785_785_Recon(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(bool, _ReconMode, "ReconMode", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(ActorRef, _Recon, "Recon");
  DX_ATTR(double, _ReconID, "ReconID", 0);
  DX_ATTR(bool, _Gravity, "Gravity", false);

 private:
  // The developer key is held while "Debug" is on.
  bool cheat(const char* control) const;
  void flipGravity();
};

}  // namespace dx
