// The preferences scene for the scene harness: scene 122 "Prefs" with the music and effect
// switches and the tab bar, the start-up's controls, the menu actor types in the sizes of the game's stand-ins, the
// two clicks, the scenes the way out leads to, and the settings and binding lists as the
// game data gives them. A test adds the pages it needs with pages(), changes attributes with
// attribute(), calls start() and steps; the tab bar's timeline is in the constants.
#pragma once

#include <string>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing {

namespace prefs {
inline constexpr int kScene = 122;
inline constexpr int kTabClick = 1150, kMenuClick = 1151;
inline constexpr int kPreOps = 124, kPreMain = 126, kLoading = 140, kPreTutorial = 151;
// Steps of 10 ms after the start: the bar is built, its tabs placed, the first tab announced
// and the first page's flag read.
inline constexpr int kBuilt = 30, kPlaced = 40, kAnnounced = 50, kPageOpen = 60;
}  // namespace prefs

class PrefsScene : public SceneHarness {
 public:
  PrefsScene();

  // The pages after the tab bar, in init order.
  void pages(std::vector<ScriptUse> scripts);
  void attribute(const std::string& name, const Value& v);
  void start();

  // Presses and lets go of the mouse over the middle of the actor (two steps).
  void click(const ActorRef& a);
  // A pad button, pressed and let go (two steps).
  void pad(const std::string& input);
  // A key with its character (two steps).
  void typeKey(int keyCode, int charCode);
  // The flag of the tab bar, as the pages read it.
  bool tabOpen(const std::string& flag);
  Script& bar() { return behaviour("PrefsMatrix"); }
  ActorRef tab(int k);  // the tab bar's button k, 1 to 4
  bool switchOn(const std::string& name);
  int clicks(int sound);               // how often the sound was played since the start
  bool drew(const std::string& text);  // draws a frame; the text is in it
  // The keys a control is bound to now.
  std::vector<int> keys(const std::string& control);

  SceneData& scene;
};

}  // namespace dx::testing
