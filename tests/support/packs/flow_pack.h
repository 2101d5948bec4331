// The screens between missions for the scene harness: every scene of the game's table, the
// flow screens with their event scripts and the actors their data places (the picture 1 of
// the tally, the rewards and the tutorial result; the frame 1 and the town 2 of the chapter
// screens), the routing behaviour on "Switcher", and the button, icon and picture types at
// their stand-in sizes. Mission and menu scenes the flow leads to are empty.
//
//   FlowWorld w; w.set("SceneName", "06"); w.enter(157); w.run(210); w.arrivedAt() == 130
// set() gives a game attribute its starting value; arrivedAt() is the last switch's target,
// switchedTo() every target in order. Pads count from the start (the joystick is on).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing::flow {

inline constexpr int kMenuButton = 1097, kPlainButton = 1101, kIcon = 1238;
inline constexpr double kMenuButtonW = 80, kMenuButtonH = 24, kPlainButtonW = 66, kPlainButtonH = 24;

class FlowWorld : public SceneHarness {
 public:
  FlowWorld();
  // A game attribute's starting value, before enter().
  void set(const std::string& name, const Value& v);
  void enter(int sceneId);
  int arrivedAt() const;
  static int sceneId(const std::string& name);
  std::vector<int> switchedTo() const;
  bool saved() const;
  // A click: down on one step, up the next.
  void click(double x, double y);
  void pad(const std::string& button);
  // Runs ms of game time.
  void run(double ms) { step(static_cast<int>(ms / 10)); }
  std::vector<std::string> drawnTexts();
};

}  // namespace dx::testing::flow
