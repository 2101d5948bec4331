// The developers' keys, alive only while "Debug" is set: win the mission, step the weapon,
// move the unlocked missions, jump to the first mission, the music tests or the hub, and
// print where the game stands.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_755_755_DEBUGGER : public SceneScript {
 public:
  explicit Design_755_755_DEBUGGER(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(double, _DamageGiven, "Damage Given", 0.5);
  DX_ATTR(double, _Health, "Health", 2);
  DX_ATTR(double, _EnemyID, "EnemyID", 0);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(ActorRef, _Recon, "Recon");

 private:
  struct Key {
    const char* control;
    void (Design_755_755_DEBUGGER::*action)();
  };
  static const Key kKeys[];

  bool debugOn() const;
  void nextWeapon();
  void previousWeapon();
  void fewerMissions();
  void moreMissions();
  void toMusicTests();
  void toFirstMission();
  void report();
  void unlockAll();
  void toHub();
  void winMission();

  void setWeapon(double weapon);
  void traceUnlocks();
  void leaveFor(int scene);
  void reload(double seconds);
};

}  // namespace dx
