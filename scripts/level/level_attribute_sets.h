// The sets of attributes the missions' scripts hold. Their values come from the scenes; most
// are read by nothing and kept so that the scenes may still give them. Each set builds on the
// one it extends, so its attributes follow the smaller set's.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class WeaponsSet : public LevelScript {
 public:
  explicit WeaponsSet(Engine& engine) : LevelScript(engine) {}
  DX_ATTR(bool, _weapons, "weapons", false);
  DX_ATTR(bool, _preferences, "preferences", false);
};

class BossRegionSet : public WeaponsSet {
 public:
  explicit BossRegionSet(Engine& engine) : WeaponsSet(engine) {}
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(bool, _InBossRegion, "InBossRegion", false);
};

class SpawnGirlSet : public BossRegionSet {
 public:
  explicit SpawnGirlSet(Engine& engine) : BossRegionSet(engine) {}
  DX_ATTR(bool, _SpawnGirl, "SpawnGirl", false);
};

class ElevatorKillerSet : public WeaponsSet {
 public:
  explicit ElevatorKillerSet(Engine& engine) : WeaponsSet(engine) {}
  DX_ATTR(ActorRef, _ElevatorKiller1, "ElevatorKiller1");
  DX_ATTR(ActorRef, _ElevatorKiller2, "ElevatorKiller2");
};

class BossDeadSet : public WeaponsSet {
 public:
  explicit BossDeadSet(Engine& engine) : WeaponsSet(engine) {}
  DX_ATTR(bool, _BossDead1, "BossDead1", false);
  DX_ATTR(bool, _BossDead2, "BossDead2", false);
  DX_ATTR(bool, _BossDead3, "BossDead3", false);
  DX_ATTR(bool, _BossDead4, "BossDead4", false);
  DX_ATTR(bool, _BossDead5, "BossDead5", false);
  DX_ATTR(bool, _BossDead6, "BossDead6", false);
  DX_ATTR(bool, _BossDead7, "BossDead7", false);
  DX_ATTR(bool, _BossDead8, "BossDead8", false);
  DX_ATTR(bool, _BossDead9, "BossDead9", false);
  DX_ATTR(bool, _BossDead10, "BossDead10", false);
  DX_ATTR(bool, _BossDead11, "BossDead11", false);
  DX_ATTR(bool, _BossDead12, "BossDead12", false);
  DX_ATTR(bool, _BossDead13, "BossDead13", false);
};

class SpawnFlareSet : public LevelScript {
 public:
  explicit SpawnFlareSet(Engine& engine) : LevelScript(engine) {}
  DX_ATTR(bool, _Spawn, "Spawn", false);
  DX_ATTR(ActorRef, _Flare, "Flare");
};

// The counters: how many are left, and whether the count is armed.
class BossesCounter : public LevelScript {
 public:
  explicit BossesCounter(Engine& engine) : LevelScript(engine) {}
  DX_ATTR(double, _Bosses, "Bosses", 0);
  DX_ATTR(bool, _BossCounter, "BossCounter", false);
};

class PodsCounter : public LevelScript {
 public:
  explicit PodsCounter(Engine& engine) : LevelScript(engine) {}
  DX_ATTR(double, _Pods, "Pods", 0);
  DX_ATTR(bool, _PodCounter, "PodCounter", false);
};

}  // namespace dx
