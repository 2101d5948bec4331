// The score store as the game ships it, in either of its two places: the hub (scene 121,
// "OpsStore" behind the tab bar's fourth tab) or the preferences (scene 122, "PrefsStore"
// behind their third tab). Both scenes come from the generated content, with empty stand-ins
// for the scenes they lead to. A test picks the place, sets game attributes, opens the scene,
// opens the store's tab and presses its buttons by mouse or pad.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing {

namespace store {
inline constexpr int kHub = 121, kPrefs = 122;
inline constexpr int kItemType = 1215, kBoxType = 1097;
}  // namespace store

class StoreScene : public SceneHarness {
 public:
  // The game attributes replace the generated defaults of the same names (or join them).
  StoreScene(int sceneId, std::vector<std::pair<std::string, Value>> attributes = {});

  // Enters the scene and steps past its tab bar's first announcement and the store's reading.
  void open();
  // Enters the scene without stepping; open() then goes on from there.
  void enter();
  // Opens the store's tab (or, with another k, that tab of the bar) and waits for the store to read it.
  void chooseStore() { chooseTab(isHub() ? 4 : 3); }
  void chooseTab(int k);
  // The mouse down over the actor's centre for one step, then up for one step.
  void click(const ActorRef& a);
  // A pad button pressed and let go (two steps).
  void pad(const std::string& button);

  bool isHub() const { return sceneId_ == store::kHub; }
  const char* storeName() const { return isHub() ? "OpsStore" : "PrefsStore"; }
  Script& store() const { return behaviour(storeName()); }
  ActorRef item(int k) const { return actorOf("_StoreBuy" + std::to_string(k)); }
  ActorRef confirmButton() const { return actorOf("_ConfirmPurchase"); }
  ActorRef backButton() const { return actorOf("_DenyPurchase"); }
  ActorRef actorOf(const std::string& attribute) const;
  Value value(const std::string& attribute) const;
  bool boxOpen() const { return isTrue(value("_PurchaseConfirmation")); }
  // The tab read's wait after the bar's announcement, in steps.
  int readSteps() const { return isHub() ? 2 : 10; }

 private:
  int sceneId_;
  bool entered_ = false;
};

}  // namespace dx::testing
