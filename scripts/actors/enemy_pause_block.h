// The enemies' pause block, shared by the enemy types' event scripts. A little after ESC or
// a pad back button it re-reads "IsPaused": while the game is paused the enemy is hidden (if
// on screen) and its movement and AI behaviours are off; when the game runs again both come
// back, whatever had switched those behaviours off.
#pragma once

#include "platform/script/script.h"

namespace dx {

class EnemyPauseBlock : public ActorScript {
 public:
  // Which behaviours the pause freezes: the movement and AI set, or that set and the
  // enemy's gun.
  enum class Freezes { MovementAndAi, MovementAiAndGun };

  void init() final;

  DX_ATTR(bool, _IsPaused, "IsPaused?", false);

 protected:
  EnemyPauseBlock(Engine& engine, Freezes freezes);
  // The script's "Mobile" flag, for the types that keep one: set from "IsMobile" in init.
  virtual Attr<bool>* mobileFlag() { return nullptr; }
  // The type's own timed behaviours, registered before the block.
  virtual void addExtras() {}

 private:
  void syncIsPaused();
  void pauseEnemy(const Value& v);
  void resumeEnemy(const Value& v);
  void reloadIfResumed();
  Freezes freezes_;
};

}  // namespace dx
