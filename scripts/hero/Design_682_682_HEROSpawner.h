// A mission scene behaviour: creates the hero of the player's look and weapon at the last
// checkpoint reached, and moves "Checkpoint" on when the hero walks into a checkpoint region.
#pragma once

#include "platform/script/region.h"
#include "platform/script/script.h"

namespace dx {

class Design_682_682_HEROSpawner : public SceneScript {
 public:
  explicit Design_682_682_HEROSpawner(Engine& engine) : SceneScript(engine) {}
  void init() override;

  // The hero actor type of a look (1 or 2) and weapon (1 to 8); 0 outside the table.
  static int heroType(int avatar, int weapon);

  DX_ATTR(RegionRef, _Checkpoint2, "Checkpoint 2");
  DX_ATTR(RegionRef, _Checkpoint3, "Checkpoint 3");
  DX_ATTR(double, _Checkpoint1X, "Checkpoint 1 X", 0);
  DX_ATTR(double, _Checkpoint1Y, "Checkpoint 1 Y", 0);
  DX_ATTR(double, _Checkpoint2X, "Checkpoint 2 X", 0);
  DX_ATTR(double, _Checkpoint2Y, "Checkpoint 2 Y", 0);
  DX_ATTR(double, _Checkpoint3X, "Checkpoint 3 X", 0);
  DX_ATTR(double, _Checkpoint3Y, "Checkpoint 3 Y", 0);
  DX_ATTR(double, _Checkpoint, "Checkpoint", 1);
  DX_ATTR(bool, _TestEnd, "Test End", false);
  DX_ATTR(bool, _UseCheckpoint4, "Use Checkpoint 4?", false);
  DX_ATTR(RegionRef, _Checkpoint4, "Checkpoint 4");
  DX_ATTR(double, _Checkpoint4X, "Checkpoint 4 X", 0);
  DX_ATTR(double, _Checkpoint4Y, "Checkpoint 4 Y", 0);

 private:
  void createHero();
  // The game attribute as a whole number from 1 to `highest`; any other value is logged,
  // replaced by 1 in the store, and read as 1.
  int choice(const std::string& name, int highest);
  void onCheckpoint(const RegionRef& region, int number);
};

}  // namespace dx
