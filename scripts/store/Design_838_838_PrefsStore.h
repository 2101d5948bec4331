// The preferences' STORE tab: the hub's store a second time, so score can be spent in the
// middle of a mission. It reads "tab_Store" of "PrefsMatrix" 100 ms after each tab event,
// tells nobody of a purchase, lets the pad through in the touch build too, and keeps a
// background panel for the touch face. It also answers the online game service's ready
// event with a score and progress report; the desktop has no such service.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "scripts/store/store_tab.h"

namespace dx {

class Design_838_838_PrefsStore : public game::StoreTab {
 public:
  explicit Design_838_838_PrefsStore(Engine& engine);

  DX_ATTR(bool, _tabStore, "tab_Store", false);
  DX_ATTR(ActorRef, _Store_Background, "Store_Background");
  DX_ATTR(ActorRef, _mMainMenu, "m_MainMenu");

  // The progress report for the mission named by "SceneName", when that mission is the one
  // after "LevelUnlock": "gameFinished" with its share of the campaign, or "Winner!" with 100
  // past the last mission. None for any other scene.
  static std::optional<std::pair<std::string, double>> progressReport(const Value& sceneName, const Value& levelUnlock,
                                                                      const TraceSink& log);

  static constexpr int kGameCenterReady = 300;

 protected:
  Attr<bool>& tabOpen() override { return _tabStore; }
  void createExtras() override;
  void registerFirst() override;
  void parkExtras() override;

 private:
  void report();
};

}  // namespace dx
