// The hub's tabs make their actors the same way: one of the type from the recycle pool,
// kept in the tab's actor attribute with a change notice.
#pragma once

#include "platform/script/script.h"

namespace dx::ops {

ActorRef createInto(Script& self, Attr<ActorRef>& into, int type, double x, double y, int layer = FRONT);

}  // namespace dx::ops
