// The hub's STATISTICS tab. Once per visit it ranks the player by the career score and keeps
// the rank in "PlayerRank"; while its tab is open it shows the name, the rank, the career
// totals, the hero's look and the two upgrades the store sells.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_792_792_OpsStats : public SceneScript {
 public:
  explicit Design_792_792_OpsStats(Engine& engine);
  void init() override;

  // The rank for a career score: 1 ("NOOB") to 7 ("DEATH"); each upper bound belongs to the
  // lower rank.
  static int rankForScore(double score);
  static const char* rankName(int rank);  // "" outside 1 to 7

  DX_ATTR(double, _Ystart, "Y_start", 120);
  DX_ATTR(std::string, _Rank, "Rank");
  DX_ATTR(double, _Ydistance, "Y_distance", 16);
  DX_ATTR(bool, _t1, "t1", false);
  DX_ATTR(ActorRef, _RankIcon, "Rank_Icon");
  DX_ATTR(ActorRef, _Avatar, "Avatar");
  DX_ATTR(bool, _t2, "t2", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(ActorRef, _BackgroundHoriz, "BackgroundHoriz");
  DX_ATTR(ActorRef, _HitIcon, "HitIcon");
  DX_ATTR(ActorRef, _ShieldIcon, "ShieldIcon");
  DX_ATTR(bool, _HitX, "HitX", false);
  DX_ATTR(bool, _VestX, "VestX", false);

 private:
  void rankPlayer();
  void readUpgrades();
  void showUpgrades();
  void placeIcons();
  void showAvatar();
  void drawTotals(Graphics& g);
  void drawUpgradeLabels(Graphics& g);
};

}  // namespace dx
