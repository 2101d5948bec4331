// The routing point between the Ops hub and the missions ("Switcher"). Entered after the
// hub's CONTINUE ("OPS") or after the reward screen ("UNLOCK"), it looks at its routes every
// 200 ms until one of them leaves: to a chapter screen, into "Loading", to the vote or review
// prompt, or back to the hub through "PreOps".
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_850_850_CentralStation : public SceneScript {
 public:
  static constexpr double kTickMs = 200;

  explicit Design_850_850_CentralStation(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _Switch, "Switch", false);
  DX_ATTR(double, _NextScene, "NextScene", 0);
  DX_ATTR(std::string, _Referrer, "Referrer");
  DX_ATTR(bool, _ReturnToOps, "ReturnToOps", false);

 private:
  bool fromOps() const;
  bool acts(const Value& v) const;
  void chapterRoute(int mission, const char* flag, int chapterScene);
  void loadingRoute();
  void voteRoute();
  void reviewRoute();
  void returnToOps();
  void askForReturn();
};

}  // namespace dx
