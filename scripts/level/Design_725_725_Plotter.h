// The goal of a hostage mission. When the hero walks into the goal region he stops and
// vanishes, the hostage speaks over lowered music, and then "Scene Logic" hears that the
// goal is reached. When the chosen enemy dies, the hostage's cage opens.
#pragma once

#include "platform/script/region.h"
#include "platform/script/script.h"

namespace dx {

class Design_725_725_Plotter : public SceneScript {
 public:
  explicit Design_725_725_Plotter(Engine& engine) : SceneScript(engine) {}
  void init() override;

  // Seconds each hostage speaks, by the sound's name; 0 for any other sound.
  static double speechSeconds(const std::string& soundName);

  DX_ATTR(bool, _IsPlaying, "IsPlaying", false);
  DX_ATTR(bool, _GoalZone, "GoalZone", false);
  DX_ATTR(RegionRef, _GoalRegion, "Goal Region");
  DX_ATTR(const Sound*, _SpeakerSound, "Speaker Sound", nullptr);
  DX_ATTR(ActorRef, _Player, "Player");
  DX_ATTR(bool, _EndSpeak, "End Speak ?", true);
  DX_ATTR(bool, _HasCage, "Has Cage ?", false);
  DX_ATTR(ActorRef, _Cage, "Cage");
  DX_ATTR(ActorRef, _EnemyKill, "Enemy Kill");
  DX_ATTR(double, _SpeakerSoundLength, "SpeakerSound_Length", 0);

 private:
  void measureSpeech();
  void heroAtGoal(const ActorRef& actor);
  void startEnding(const Value& playing);
  void openCage();
  void tellGoal();
};

}  // namespace dx
