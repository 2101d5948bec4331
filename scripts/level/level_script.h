// What the missions' own scripts are made of. Each mission has a script of its own,
// SceneEvents_<scene id>, that adds what is particular to it: a count of bosses or pods that
// ends the mission or opens the way once they are all dead, placed actors that go when
// another dies, a chapter flag cleared on entry, one placed actor's look. The pieces are
// here once; each mission's script names its own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/script/script.h"

namespace dx {

// Empties one of the mission's lists ("EnemyList", "PickupList") in place, so every holder
// sees it empty. A value that is no list (an old or edited save) is logged and replaced.
void forgetMissionList(Script& self, const char* list);

class LevelScript : public SceneScript {
 public:
  explicit LevelScript(Engine& engine) : SceneScript(engine) {}

 protected:
  // Counts the live actors of a type into `count`; every later death of the type takes one
  // off. A second after entry the count is armed (and, with "Debug", `label` and the count
  // are traced when a label is given); from then on every change that leaves it below 1 runs
  // `outcome`. Deaths heard before arming that already brought the count below 1 (the last
  // boss killed in the first second, or killed before a reload and so gone at once) run the
  // outcome when the count is armed, so such a mission can still end.
  void countDown(int type, Attr<double>& count, Attr<bool>& armed, const char* label, std::function<void()> outcome);

  // When `watched` dies or goes, the targets go, in this order.
  void removeWhenKilled(int watched, std::vector<int> targets);
  // A second after `watched` dies, the mission is won.
  void goalAfterKilled(int watched);
  // When `watched` starts, `target` goes.
  void removeWhenCreated(int watched, int target);
  // Clears a chapter flag of the game attributes (not saved here).
  void clearFlag(const char* flag);
  // Gives a placed actor one of its looks; nothing when the scene lacks it.
  void setLook(int placed, const char* look);
  // With "Debug", each key press while "Screengrab" is held adds 100 rounds, and the HUD
  // hears of it a moment later, with the pickup sound.
  void debugAmmunitionKey();

  void remove(int placed);
  void sayGoal();
};

}  // namespace dx
