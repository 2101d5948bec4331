// "Unlock", the reward screen after a won mission. On entry it adds the mission to the
// career, opens the missions up to the next one and grants the mission's reward (a weapon,
// bullets, grenades or the final bonus); it shows the reward under "BONUS" and two seconds
// later goes on to the routing scene, or after the final mission to the victory screen.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class SceneEvents_120 : public SceneScript {
 public:
  static constexpr double kSoundMs = 200, kGrantMs = 500, kExitMs = 2000, kExitFade = 0.1;
  static constexpr double kTitleY = 55, kTextY = 210, kBonusTextY = 100, kIconLift = 20;
  static constexpr double kBonusPoints = 50000;
  static constexpr int kIconType = 1238, kRewardSound = 1240, kBonusRow = 31, kMobileRow = 27;

  // One row of the reward table, by the number of the mission just won. A row whose mission
  // unlocks a weapon (the weapon table says which) grants it while it is still locked and
  // otherwise the row's supplies.
  struct Supply {
    const char* look;       // the icon's animation
    const char* attribute;  // "Ammunition" or "Grenades"
    double amount;
    const char* text;
  };
  struct Reward {
    int row;
    Supply supply;     // the row's supplies, or the weapon row's alternative
    bool supplyLater;  // the alternative is added after 500 ms
  };
  // The row for this number, null when none.
  static const Reward* rewardFor(double row);

  explicit SceneEvents_120(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Icon, "Icon");
  DX_ATTR(double, _UnlockWeapon, "UnlockWeapon", 0);
  DX_ATTR(bool, _sound, "sound", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _UnlockIndex, "UnlockIndex", 0);

 private:
  void placeIcon();
  void addToCareer();
  void grant(const Reward& r);
  void grantSupply(const Supply& s, bool later);
  void grantBonus();
  bool weaponStaysLocked(const Reward& r) const;
  std::string rewardText() const;
  void leave();
};

}  // namespace dx
