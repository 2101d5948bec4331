/*
 * Fits the shared store tab into the preferences by adding a background panel to its creation,
 * opening and parking. Apart from that it waits for the game service's ready event, then submits
 * the score and, when progressReport yields one, an achievement with its percentage.
 */
#include "scripts/store/Design_838_838_PrefsStore.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr int kBackgroundType = 1103;
constexpr double kTabReadMs = 100, kReportMs = 500;
constexpr double kBackgroundTop = 50;
constexpr int kLastMission = 30;
// Each mission's share of the campaign, as the service has always been told it.
constexpr double kPercentPerMission = 3.334;
}  // namespace

Design_838_838_PrefsStore::Design_838_838_PrefsStore(Engine& engine)
    : StoreTab(engine, {.announcesPurchases = false, .writesUpgradeTwice = false, .padOnTouch = true}) {
  event(game::ev::kPrefsTab, [this](const Args&) {
    readTabLater(kTabReadMs, [this] { return game::sceneFlag(*this, game::bh::kPrefsMatrix, "tab_Store"); });
  });
}

void Design_838_838_PrefsStore::createExtras() {
  // Created out of sight and on the middle layer, while the store's buttons go on the front one.
  // Only opening the tab in the touch build brings it into view.
  create(_Store_Background, kBackgroundType, -500, -550, MIDDLE)->setAnimation("4");
  _Store_Background->setZIndex(1);
}

void Design_838_838_PrefsStore::registerFirst() {
  addGameCenterListener(kGameCenterReady, [this](const std::string&) {
    if (isEnabled()) runLater(kReportMs, [this] { report(); });
  });
  trace("No online game service on the desktop: the store's score and progress reports stay unsent.");
  onChange(_tabStore, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v) || !_Mobile) return;
    _Store_Background->setX(getScreenWidth() / 2 - _Store_Background->getWidth() / 2);
    _Store_Background->setY(kBackgroundTop);
  });
}

void Design_838_838_PrefsStore::parkExtras() { park(_Store_Background); }

std::optional<std::pair<std::string, double>> Design_838_838_PrefsStore::progressReport(const Value& sceneName,
                                                                                        const Value& levelUnlock,
                                                                                        const TraceSink& log) {
  const double mission = dx::asNumber(sceneName, log);
  // An unlock level held as text gives no report, whatever it says.
  if (levelUnlock.isText()) return std::nullopt;
  if (mission != dx::asNumber(levelUnlock, log) + 1) return std::nullopt;
  // With "LevelUnlock" 4, mission 5 reports floor(16.67) = 16. Mission 30 gives floor(100.02) =
  // 100; a share of 3.333 would leave it at 99.
  for (int k = 1; k <= kLastMission; ++k)
    if (mission == k) return std::pair{std::string("gameFinished"), std::floor(kPercentPerMission * k)};
  if (mission > kLastMission) return std::pair{std::string("Winner!"), 100.0};
  // Reached by a mission below 1 or one that is not whole, such as 2.5 after 1.5.
  return std::nullopt;
}

void Design_838_838_PrefsStore::report() {
  gameCenterSubmitScore(_PlayerScore, "playerScore");
  if (auto progress =
          progressReport(getGameAttribute(game::ga::kSceneName), getGameAttribute(game::ga::kLevelUnlock), traceSink()))
    gameCenterSubmitAchievement(progress->first, progress->second);
}

}  // namespace dx
