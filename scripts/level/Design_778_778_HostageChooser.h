// Dresses every hostage of the scene in one of the four hostage looks.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_778_778_HostageChooser : public ActorScript {
 public:
  explicit Design_778_778_HostageChooser(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _Hostage, "Hostage", 1);
  DX_ATTR(ActorRef, _HostageBase, "HostageBase");
  DX_ATTR(std::string, _HostageAnim, "HostageAnim");
};

}  // namespace dx
