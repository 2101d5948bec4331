// The Ops hub as the game ships it, for the scene harness: the generated game attributes,
// actor types, sounds and fonts, and scene 121 with its scripts, plus empty stand-ins for the
// scenes the hub leads to. A test sets game attributes, opens the hub, then clicks the tab
// bar and the tabs' buttons and reads the tab behaviours back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing {

namespace ops {
inline constexpr int kHub = 121, kNameEntry = 77, kPrefs = 122, kPreMain = 126, kStory = 128, kLoading = 140,
                     kSwitcher = 157;
inline constexpr int kTabClick = 1150, kMenuClick = 1151;
}  // namespace ops

class OpsHub : public SceneHarness {
 public:
  // The game attributes replace the generated defaults of the same names (or join them).
  explicit OpsHub(std::vector<std::pair<std::string, Value>> attributes = {});

  // Enters the hub and steps past the tab bar's first announcement and the tabs' reading.
  void open(int steps = 25);
  // The mouse down on the actor's centre for one step, then up for one step.
  void click(const ActorRef& a);
  // Clicks tab k (1 to 6) and steps until every tab has read its flag.
  void chooseTab(int k);
  // A pad button pressed and released.
  void pad(const std::string& button);

  Script& matrix() const { return behaviour("OpsMatrix"); }
  Script& tab(const std::string& name) const { return behaviour(name); }
  ActorRef actorOf(const std::string& behaviourName, const std::string& attribute) const;
  bool flag(const std::string& behaviourName, const std::string& attribute) const;
  double number(const std::string& behaviourName, const std::string& attribute) const;
  int lastSwitch() const { return switches().empty() ? -1 : switches().back().to; }
};

}  // namespace dx::testing
