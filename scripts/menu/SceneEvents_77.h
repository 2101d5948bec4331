// The player-name entry: up to ten digits and capital letters, typed on the on-screen
// keyboard with the mouse or on the real keyboard; Backspace deletes, Enter confirms. The
// confirmed name goes to "PlayerName" and the screen returns through "PreOps" to the hub.
// The pad's back buttons return the same way and keep the name the hub had.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

struct KeyEvent;

class SceneEvents_77 : public SceneScript {
 public:
  static constexpr int kNameFont = 854;
  static constexpr int kMaxLength = 10;
  // The key regions: 0 to 35 type a character, 36 deletes, 37 confirms.
  static constexpr int kDeleteKey = 36, kEnterKey = 37, kKeyCount = 38;

  explicit SceneEvents_77(Engine& engine);
  void init() override;

  DX_ATTR(std::string, _PlayerName, "PlayerName");
  DX_ATTR(double, _counter, "counter", 0);

  // The character that region k types; 0 for the delete and enter keys.
  static char characterOfKey(int region);

 private:
  void placeKeys();
  void readStoredName();
  void typeKeys(const KeyEvent& e, const char* row);
  void appendNameCharacter(char c);
  void deleteNameCharacter();
  void confirmName();
  void leaveUnnamed();
  void leave();

  bool confirmed_ = false;  // on the way out to "PreOps"
  bool unnamed_ = false;    // left by the pad's back button: no name is stored
};

}  // namespace dx
