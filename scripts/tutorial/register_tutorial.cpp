/*
 * Hands the tutorial's script classes to the class registry in one call. The TutorialStep classes
 * do not name one another: they share an index held as a game attribute, and the update event
 * makes each compare it with its own number. A class listed here needs its header included above.
 */
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"
#include "scripts/tutorial/BlastBarrier.h"
#include "scripts/tutorial/Design_807_807_SkipButton.h"
#include "scripts/tutorial/Design_813_813_Tutorial01.h"
#include "scripts/tutorial/Design_826_826_TutorialMain.h"
#include "scripts/tutorial/Design_827_827_Tutorial02.h"
#include "scripts/tutorial/Design_827_827_Tutorial03.h"
#include "scripts/tutorial/Design_827_827_Tutorial04.h"
#include "scripts/tutorial/Design_827_827_Tutorial05.h"
#include "scripts/tutorial/Design_827_827_Tutorial06.h"
#include "scripts/tutorial/Design_827_827_Tutorial07.h"
#include "scripts/tutorial/Design_827_827_Tutorial08.h"
#include "scripts/tutorial/Design_827_827_Tutorial10.h"
#include "scripts/tutorial/Design_827_827_Tutorial11.h"
#include "scripts/tutorial/Design_827_827_Tutorial13.h"
#include "scripts/tutorial/Design_827_827_Tutorial14.h"
#include "scripts/tutorial/Design_828_828_Tutorial09.h"
#include "scripts/tutorial/Design_829_829_Tutorial12.h"
#include "scripts/tutorial/Design_831_831_TutorialSpawner.h"

namespace dx {

// The tutorial: its controller, the opening question, the steps in their order, the
// spawner, the barrier that a grenade breaks, and the skip button that other scenes carry too.
void registerTutorialScripts(ClassRegistry& registry) {
  DX_REGISTER(registry, Design_826_826_TutorialMain);
  DX_REGISTER(registry, Design_813_813_Tutorial01);
  // The ending of a step's class name matches the number it passes to its base. Keep that number
  // unique: two steps with the same one would both turn their flags on and draw over each other.
  DX_REGISTER(registry, Design_827_827_Tutorial02);
  DX_REGISTER(registry, Design_827_827_Tutorial03);
  DX_REGISTER(registry, Design_827_827_Tutorial04);
  DX_REGISTER(registry, Design_827_827_Tutorial05);
  // Steps 6, 7 and 13 are raised by a kill instead of a region.
  DX_REGISTER(registry, Design_827_827_Tutorial06);
  DX_REGISTER(registry, Design_827_827_Tutorial07);
  DX_REGISTER(registry, Design_827_827_Tutorial08);
  // The list follows the step numbers, not the class prefixes, so step 9 stands among the 827
  // classes.
  DX_REGISTER(registry, Design_828_828_Tutorial09);
  DX_REGISTER(registry, Design_827_827_Tutorial10);
  DX_REGISTER(registry, Design_827_827_Tutorial11);
  DX_REGISTER(registry, Design_829_829_Tutorial12);
  DX_REGISTER(registry, Design_827_827_Tutorial13);
  DX_REGISTER(registry, Design_827_827_Tutorial14);
  DX_REGISTER(registry, Design_831_831_TutorialSpawner);
  DX_REGISTER(registry, BlastBarrier);
  DX_REGISTER(registry, Design_807_807_SkipButton);
}

}  // namespace dx
