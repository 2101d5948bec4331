// "SceneMux": a mission's music. It draws one of two opening tracks and one of two later
// tracks, loops the opening track at once and changes to the later one when the hero first
// enters "Region Switch". While a boss is in range it plays the boss track, and when the
// boss dies it goes back to the track of the stage the level has reached.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_731_731_SceneMux : public SceneScript {
 public:
  explicit Design_731_731_SceneMux(Engine& engine);
  void init() override;

  DX_ATTR(double, _rand1, "rand1", 0);
  DX_ATTR(double, _rand2, "rand2", 0);
  DX_ATTR(const Sound*, _Track1, "Track1", nullptr);
  DX_ATTR(const Sound*, _Track2, "Track2", nullptr);
  DX_ATTR(bool, _Switch, "Switch", false);
  DX_ATTR(RegionRef, _RegionSwitch, "Region Switch");
  DX_ATTR(bool, _PlayCue1, "Play Cue 1", true);
  DX_ATTR(bool, _PlayCue2, "Play Cue 2", true);
  DX_ATTR(bool, _PlayBossMusic, "Play Boss Music", false);
  DX_ATTR(bool, _Boss, "Boss?", false);
  DX_ATTR(bool, _BossMusicPlaying, "BossMusicPlaying?", false);

 private:
  void heroEntered(const ActorRef& actor);
  void bossMusicStart(const Value& playing);
  void bossMusicEnd(const Value& playing);
  // The level track of the stage reached, if its cue is on.
  void loopLevelTrack();
};

}  // namespace dx
