#include "scripts/actors/register_actors.h"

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

void registerActorScripts(ClassRegistry& registry) {
  registry.add<ActorEvents_435>("ActorEvents_435");
  registry.add<ActorEvents_510>("ActorEvents_510");
  registry.add<ActorEvents_514>("ActorEvents_514");
  registry.add<ActorEvents_516>("ActorEvents_516");
  registry.add<ActorEvents_527>("ActorEvents_527");
  registry.add<ActorEvents_533>("ActorEvents_533");
  registry.add<ActorEvents_537>("ActorEvents_537");
  registry.add<ActorEvents_539>("ActorEvents_539");
  registry.add<ActorEvents_555>("ActorEvents_555");
  registry.add<ActorEvents_634>("ActorEvents_634");
  registry.add<ActorEvents_723>("ActorEvents_723");
  registry.add<ActorEvents_725>("ActorEvents_725");
  registry.add<ActorEvents_757>("ActorEvents_757");
  registry.add<ActorEvents_961>("ActorEvents_961");
  registry.add<ActorEvents_963>("ActorEvents_963");
  registry.add<ActorEvents_967>("ActorEvents_967");
  registry.add<ActorEvents_977>("ActorEvents_977");
  registry.add<ActorEvents_979>("ActorEvents_979");
  registry.add<ActorEvents_999>("ActorEvents_999");
  registry.add<ActorEvents_1001>("ActorEvents_1001");
  registry.add<ActorEvents_1067>("ActorEvents_1067");
  registry.add<ActorEvents_1070>("ActorEvents_1070");
  registry.add<ActorEvents_1072>("ActorEvents_1072");
  registry.add<ActorEvents_1076>("ActorEvents_1076");
  registry.add<ActorEvents_1090>("ActorEvents_1090");
  registry.add<ActorEvents_1092>("ActorEvents_1092");
  registry.add<ActorEvents_1094>("ActorEvents_1094");
  registry.add<ActorEvents_1213>("ActorEvents_1213");
  registry.add<ActorEvents_1282>("ActorEvents_1282");
  for (int type : kEmptyActorEventTypes) registry.add<EmptyActorEvents>("ActorEvents_" + std::to_string(type));
}

}  // namespace dx
