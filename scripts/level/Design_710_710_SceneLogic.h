// The behaviour every mission carries as "Scene Logic": at the start it records the hero,
// names the mission in "SceneName" and keeps the hero's atlas for the next switch; when
// anything says the goal is reached it forgets the mission's kills and pickups and, a moment
// later, cross-fades into the tally.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_710_710_SceneLogic : public SceneScript {
 public:
  explicit Design_710_710_SceneLogic(Engine& engine);
  void init() override;

  // The atlas holding the hero of this look (1 or 2) and weapon (1 to 8); 0 for any other pair.
  static int heroAtlas(const Value& avatar, const Value& weapon);

  DX_ATTR(bool, _weapons, "weapons", false);
  DX_ATTR(bool, _preferences, "preferences", false);
  DX_ATTR(bool, _SceneStart, "SceneStart", true);
  DX_ATTR(ActorRef, _Hero, "Hero");

 private:
  void findHero();
  void foundGoal();
};

}  // namespace dx
