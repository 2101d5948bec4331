/*
 * Runs a repeating half-second timer that turns the actor's on-screen state into one of two
 * shouts.
 */
#include "scripts/common/presence_shout.h"

#include "platform/script/actor.h"

namespace dx {

void addPresenceShout(ActorScript& self) {
  ActorScript* s = &self;
  self.runPeriodically(
      500,
      [s] {
        // Tested at every tick, so a disabled script falls silent while its timer runs on.
        if (s->isEnabled()) s->shout(s->actor->isOnScreen() ? "_customEvent_Follow" : "_customEvent_Static");
      },
      self.actor);
}

}  // namespace dx
