#include "scripts/hero/Design_549_549_ClimbLadder.h"

namespace dx {

// No handlers: the values are there for the level data to fill and to read back.
Design_549_549_ClimbLadder::Design_549_549_ClimbLadder(Engine& engine) : ActorScript(engine) {}

}  // namespace dx
