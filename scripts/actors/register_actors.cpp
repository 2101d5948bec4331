/*
 * Fills the registry with the actor types' event scripts, so that a script can be found by the
 * name of its type. Types with behaviour of their own have a class and a line each; the remaining
 * types share one empty class, added in a loop from a table of ids. A new type with its own script
 * needs an include and a line here, and its id must stay out of that table, or the name would be
 * registered twice.
 */
#include "scripts/register_scripts.h"

#include <string>

#include "platform/script/class_registry.h"
#include "scripts/actors/ActorEvents_1001.h"
#include "scripts/actors/ActorEvents_1067.h"
#include "scripts/actors/ActorEvents_1070.h"
#include "scripts/actors/ActorEvents_1072.h"
#include "scripts/actors/ActorEvents_1076.h"
#include "scripts/actors/ActorEvents_1090.h"
#include "scripts/actors/ActorEvents_1092.h"
#include "scripts/actors/ActorEvents_1094.h"
#include "scripts/actors/ActorEvents_1213.h"
#include "scripts/actors/ActorEvents_1282.h"
#include "scripts/actors/ActorEvents_435.h"
#include "scripts/actors/ActorEvents_510.h"
#include "scripts/actors/ActorEvents_514.h"
#include "scripts/actors/ActorEvents_516.h"
#include "scripts/actors/ActorEvents_527.h"
#include "scripts/actors/ActorEvents_533.h"
#include "scripts/actors/ActorEvents_537.h"
#include "scripts/actors/ActorEvents_539.h"
#include "scripts/actors/ActorEvents_555.h"
#include "scripts/actors/ActorEvents_634.h"
#include "scripts/actors/ActorEvents_723.h"
#include "scripts/actors/ActorEvents_725.h"
#include "scripts/actors/ActorEvents_757.h"
#include "scripts/actors/ActorEvents_961.h"
#include "scripts/actors/ActorEvents_963.h"
#include "scripts/actors/ActorEvents_967.h"
#include "scripts/actors/ActorEvents_977.h"
#include "scripts/actors/ActorEvents_979.h"
#include "scripts/actors/ActorEvents_999.h"
#include "scripts/actors/EmptyActorEvents.h"

namespace dx {

// Every actor type's event script, each under the name of its type.
void registerActorScripts(ClassRegistry& registry) {
  // The animal's script tests for this id, as type or as group, to know what stuns it.
  DX_REGISTER(registry, ActorEvents_435);
  DX_REGISTER(registry, ActorEvents_510);
  DX_REGISTER(registry, ActorEvents_514);
  DX_REGISTER(registry, ActorEvents_516);
  DX_REGISTER(registry, ActorEvents_527);
  DX_REGISTER(registry, ActorEvents_533);
  DX_REGISTER(registry, ActorEvents_537);
  DX_REGISTER(registry, ActorEvents_539);
  DX_REGISTER(registry, ActorEvents_555);
  DX_REGISTER(registry, ActorEvents_634);
  // This projectile stops at groups 1 and 22, whereas 757 goes at any contact.
  DX_REGISTER(registry, ActorEvents_723);
  DX_REGISTER(registry, ActorEvents_725);
  DX_REGISTER(registry, ActorEvents_757);
  // Uses the pause block without the gun; 725, 963 and 967 freeze the gun too.
  DX_REGISTER(registry, ActorEvents_961);
  DX_REGISTER(registry, ActorEvents_963);
  DX_REGISTER(registry, ActorEvents_967);
  // burstApart creates 977, 979 and 999 by type number, so debris, explosion and particles count
  // on these three lines for their behaviour.
  DX_REGISTER(registry, ActorEvents_977);
  DX_REGISTER(registry, ActorEvents_979);
  DX_REGISTER(registry, ActorEvents_999);
  DX_REGISTER(registry, ActorEvents_1001);
  DX_REGISTER(registry, ActorEvents_1067);
  DX_REGISTER(registry, ActorEvents_1070);
  DX_REGISTER(registry, ActorEvents_1072);
  DX_REGISTER(registry, ActorEvents_1076);
  DX_REGISTER(registry, ActorEvents_1090);
  DX_REGISTER(registry, ActorEvents_1092);
  DX_REGISTER(registry, ActorEvents_1094);
  DX_REGISTER(registry, ActorEvents_1213);
  DX_REGISTER(registry, ActorEvents_1282);
  // The array's size is part of its declaration, so the loop covers all 84 ids, and a longer table
  // needs that number changed as well.
  for (int type : kEmptyActorEventTypes) registry.add<EmptyActorEvents>("ActorEvents_" + std::to_string(type));
}

}  // namespace dx
