#include "scripts/actors/ActorEvents_510.h"

// Everything of this script is in its header: it has no logic.
