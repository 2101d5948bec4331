// The boss fight's sound, for a mission with a boss (type 725). A 400 × 300 region follows
// the boss; when the hero first enters it, every sound stops, the boss music loops and the
// boss growls and stomps. When the boss dies every sound stops again and the ambience is
// switched off and, 200 ms later, on again.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_702_702_BossSound : public SceneScript {
 public:
  explicit Design_702_702_BossSound(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Boss, "Boss");
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(RegionRef, _BossRegion, "BossRegion");
  DX_ATTR(bool, _InRegion, "InRegion", false);  // the fight has begun
  DX_ATTR(bool, _Growl, "Growl", false);
  DX_ATTR(bool, _Feet, "Feet", false);

 private:
  void heroEntered(const ActorRef& actor);
  void fightStart(const Value& inRegion);
  void followBoss();
  void bossKilled();
};

}  // namespace dx
