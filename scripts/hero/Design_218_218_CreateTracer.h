// Dust tracer: every 100 ms, while its actor runs along the ground, makes one dust puff
// (actor type 655) behind the actor's back at its feet and recycles it 400 ms after the
// decision to make it.
#pragma once

#include <memory>

#include "platform/script/script.h"

namespace dx {

class Design_218_218_CreateTracer : public ActorScript {
 public:
  explicit Design_218_218_CreateTracer(Engine& engine);
  void init() override;

  DX_ATTR(double, _Delay, "Delay", 0);
  DX_ATTR(bool, _CreatingTracer, "Creating Tracer", false);
  DX_ATTR(bool, _Trace, "Trace", false);
  DX_ATTR(ActorRef, _dust, "dust");

 private:
  // One puff from decision to recycling, so that each recycle step takes its own puff.
  struct Puff {
    ActorRef actor;
    bool recycleDue = false;
  };
  void tick();
  void makePuff(const std::shared_ptr<Puff>& puff);
  void recyclePuff(const std::shared_ptr<Puff>& puff);
};

}  // namespace dx
