// Turns SDL's keyboard, mouse, game-controller and window events into the game's device
// events. Only one pad counts, as pad 0: the first one connected; when it goes, the next.
#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace dx {

class SdlInput : public InputSource {
 public:
  // Needs SDL's video and game-controller subsystems; pads already plugged in arrive as
  // "added" events on the first polls.
  SdlInput() = default;
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void poll(std::vector<DeviceEvent>& out) override;
  // One SDL event; poll() feeds every pending event through here.
  void handle(const SDL_Event& e, std::vector<DeviceEvent>& out);

 private:
  struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;  // null: a raw joystick SDL has no mapping for
    SDL_Joystick* joystick = nullptr;
    uint8_t hat = SDL_HAT_CENTERED;
  };

  void key(const SDL_KeyboardEvent& k, bool down, std::vector<DeviceEvent>& out);
  void releaseEverything(std::vector<DeviceEvent>& out);
  void addController(int deviceIndex);
  void addJoystick(int deviceIndex);
  void removePad(SDL_JoystickID id, std::vector<DeviceEvent>& out);
  bool fromActivePad(SDL_JoystickID id, bool controller) const;
  void padButton(const std::string& text, bool down, std::vector<DeviceEvent>& out);
  void padAxis(int axis, double value, std::vector<DeviceEvent>& out);
  void releasePadInputs(std::vector<DeviceEvent>& out);

  std::map<SDL_Scancode, int> heldKeys_;  // physical key → the code it reported
  bool mouseHeld_ = false;
  double mouseX_ = 0, mouseY_ = 0;
  std::vector<Pad> pads_;  // in connection order; the front one is pad 0
  std::set<std::string> heldPadInputs_;
  std::map<int, double> deflectedAxes_;
};

}  // namespace dx
