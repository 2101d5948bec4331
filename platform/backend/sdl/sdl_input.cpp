/*
 * Turns SDL's event queue into DeviceEvents, appended to the caller's list in arrival order.
 * poll() hands each event to handle(), which checks keys, the mouse button and pad buttons against
 * records of what is held and drops a press or release that changes nothing. The same records let
 * releaseEverything() and releasePadInputs() send the releases that a lost focus or an unplugged
 * pad would swallow. Pads wait in pads_ in order of connection, and only the front one is heard.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <algorithm>

#include "platform/backend/sdl/sdl_keymap.h"
#include "platform/script/stage.h"

namespace dx {
namespace {

DeviceEvent event(DeviceEvent::Type type) {
  DeviceEvent e;
  e.type = type;
  return e;
}

}  // namespace

SdlInput::~SdlInput() {
  // Closing a controller also closes the joystick beneath it, so a joystick is closed directly
  // only when it was opened without a controller.
  for (auto& pad : pads_) {
    if (pad.controller)
      SDL_GameControllerClose(pad.controller);
    else if (pad.joystick)
      SDL_JoystickClose(pad.joystick);
  }
}

void SdlInput::poll(std::vector<DeviceEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, out);
}

void SdlInput::handle(const SDL_Event& e, std::vector<DeviceEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(event(DeviceEvent::Type::Quit));
      break;
    case SDL_KEYDOWN:
      key(e.key, true, out);
      break;
    case SDL_KEYUP:
      key(e.key, false, out);
      break;
    case SDL_MOUSEMOTION: {
      auto m = event(DeviceEvent::Type::MouseMove);
      // The position is remembered for the release sent on focus loss, which has no mouse event to
      // take it from.
      m.x = mouseX_ = e.motion.x;
      m.y = mouseY_ = e.motion.y;
      out.push_back(m);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The game knows one mouse button; touches arrive as the left one.
      if (e.button.button != SDL_BUTTON_LEFT) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Drops a release already sent by releaseEverything(), and a second press without a release
      // between.
      if (down == mouseHeld_) break;
      mouseHeld_ = down;
      auto m = event(down ? DeviceEvent::Type::MouseDown : DeviceEvent::Type::MouseUp);
      m.x = mouseX_ = e.button.x;
      m.y = mouseY_ = e.button.y;
      out.push_back(m);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window; the game wants stage pixels.
      // Menus keep working from the mouse events SDL makes of the first finger.
      auto t = event(e.type == SDL_FINGERDOWN ? DeviceEvent::Type::TouchDown
                     : e.type == SDL_FINGERUP ? DeviceEvent::Type::TouchUp
                                              : DeviceEvent::Type::TouchMove);
      t.finger = static_cast<long long>(e.tfinger.fingerId);
      t.x = e.tfinger.x * kStageWidth;
      t.y = e.tfinger.y * kStageHeight;
      out.push_back(t);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus never report their release here.
        releaseEverything(out);
        out.push_back(event(DeviceEvent::Type::FocusLost));
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        out.push_back(event(DeviceEvent::Type::FocusGained));
      }
      break;
    // In the "added" events `which` is a device index, good only for opening the device; in the
    // other pad events it is the instance id stored in pads_.
    case SDL_CONTROLLERDEVICEADDED:
      addController(e.cdevice.which);
      break;
    case SDL_JOYDEVICEADDED:
      addJoystick(e.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      removePad(e.cdevice.which, out);
      break;
    case SDL_JOYDEVICEREMOVED:
      removePad(e.jdevice.which, out);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // The flag says which kind of event this is. An opened controller also sends raw joystick
      // events, and without the check one press could be reported twice.
      if (fromActivePad(e.cbutton.which, true)) {
        std::string text = padButtonText(SDL_GameControllerButton(e.cbutton.button));
        if (!text.empty()) padButton(text, e.type == SDL_CONTROLLERBUTTONDOWN, out);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (fromActivePad(e.caxis.which, true)) {
        // A negative index marks an axis that is not passed on.
        int axis = padAxisIndex(SDL_GameControllerAxis(e.caxis.axis));
        if (axis >= 0) padAxis(axis, padAxisValue(e.caxis.value), out);
      }
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (fromActivePad(e.jbutton.which, false))
        padButton(rawPadButtonText(e.jbutton.button), e.type == SDL_JOYBUTTONDOWN, out);
      break;
    case SDL_JOYAXISMOTION:
      if (fromActivePad(e.jaxis.which, false)) padAxis(e.jaxis.axis, padAxisValue(e.jaxis.value), out);
      break;
    case SDL_JOYHATMOTION:
      // Only the first hat is read. Its directions become button texts, and the old and new lists
      // are compared: a direction in both stays held without an event, and releases go out before
      // presses.
      if (fromActivePad(e.jhat.which, false) && e.jhat.hat == 0) {
        auto before = padHatTexts(pads_.front().hat), now = padHatTexts(e.jhat.value);
        pads_.front().hat = e.jhat.value;
        for (const auto& t : before)
          if (std::find(now.begin(), now.end(), t) == now.end()) padButton(t, false, out);
        for (const auto& t : now)
          if (std::find(before.begin(), before.end(), t) == before.end()) padButton(t, true, out);
      }
      break;
    default:
      break;
  }
}

void SdlInput::key(const SDL_KeyboardEvent& k, bool down, std::vector<DeviceEvent>& out) {
  if (k.repeat) return;  // holding a key gives one press
  // Held keys are recorded by physical key, with the code reported at the press. The release looks
  // that code up instead of working it out again, so both carry the same one.
  SDL_Scancode physical = k.keysym.scancode;
  int code = 0;
  if (down) {
    code = displayKeyCode(k.keysym.sym, physical);
    // A key without a code is not recorded, so its release is dropped further down as well.
    if (code == 0 || heldKeys_.count(physical)) return;
  } else {
    auto it = heldKeys_.find(physical);
    if (it == heldKeys_.end()) return;  // its press was never reported
    code = it->second;
    heldKeys_.erase(it);
  }
  // Left and right Shift share one code: only the first press and the last release count.
  bool otherHeld = std::any_of(heldKeys_.begin(), heldKeys_.end(), [&](const auto& h) { return h.second == code; });
  // Recorded even when no event follows, or the release of the first Shift would look like the
  // last.
  if (down) heldKeys_[physical] = code;
  if (otherHeld) return;
  auto e = event(down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp);
  e.keyCode = code;
  e.charCode = displayCharCode(code, (k.keysym.mod & KMOD_SHIFT) != 0, (k.keysym.mod & KMOD_CAPS) != 0);
  out.push_back(e);
}

void SdlInput::releaseEverything(std::vector<DeviceEvent>& out) {
  // A set, so that two keys sharing one code give a single release.
  std::set<int> codes;
  for (const auto& [physical, code] : heldKeys_) codes.insert(code);
  // With the record empty, a late release of one of these keys finds no entry in key() and is
  // ignored.
  heldKeys_.clear();
  for (int code : codes) {
    auto e = event(DeviceEvent::Type::KeyUp);
    e.keyCode = code;
    e.charCode = displayCharCode(code, false, false);
    out.push_back(e);
  }
  if (mouseHeld_) {
    mouseHeld_ = false;
    auto m = event(DeviceEvent::Type::MouseUp);
    m.x = mouseX_;
    m.y = mouseY_;
    out.push_back(m);
  }
}

void SdlInput::addController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    SDL_Log("Cannot open the game controller %d: %s", deviceIndex, SDL_GetError());
    return;
  }
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
  SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  // Compared by instance id, which stays with a device while it is connected; device indexes shift
  // as others come and go.
  if (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; })) {
    SDL_GameControllerClose(controller);  // SDL counts opens; ours is already held
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  SDL_Log("Game controller connected: %s%s", name ? name : "(unnamed)", pads_.empty() ? " (pad 0)" : "");
  // Added at the back, so a newly connected pad does not take over from the one in use.
  pads_.push_back({id, controller, joystick, SDL_HAT_CENTERED});
}

void SdlInput::addJoystick(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex)) return;  // arrives as a controller as well
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) {
    SDL_Log("Cannot open the joystick %d: %s", deviceIndex, SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  // As in addController(), a second open of a held device is closed again to keep SDL's open count
  // even.
  if (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; })) {
    SDL_JoystickClose(joystick);
    return;
  }
  const char* name = SDL_JoystickName(joystick);
  SDL_Log("Joystick without a controller mapping connected: %s%s", name ? name : "(unnamed)",
          pads_.empty() ? " (pad 0)" : "");
  // The null controller marks a raw joystick, both for fromActivePad() and for choosing how to
  // close it.
  pads_.push_back({id, nullptr, joystick, SDL_HAT_CENTERED});
}

void SdlInput::removePad(SDL_JoystickID id, std::vector<DeviceEvent>& out) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
  // An unplugged controller is announced as a controller and as a joystick; whichever event comes
  // second finds nothing here.
  if (it == pads_.end()) return;
  // A button held on a pad that is pulled out must not stay down.
  if (it == pads_.begin()) releasePadInputs(out);
  if (it->controller)
    SDL_GameControllerClose(it->controller);
  else
    SDL_JoystickClose(it->joystick);
  // When the front pad goes, the next in line becomes the active one. Its buttons were ignored
  // until now, so the held records must already be empty.
  pads_.erase(it);
  SDL_Log("Pad disconnected; %zu left", pads_.size());
}

// True only for the front pad, and only when the event's kind matches the way that pad was opened.
bool SdlInput::fromActivePad(SDL_JoystickID id, bool controller) const {
  return !pads_.empty() && pads_.front().id == id && (pads_.front().controller != nullptr) == controller;
}

void SdlInput::padButton(const std::string& text, bool down, std::vector<DeviceEvent>& out) {
  // Updates the record and tests it in one step: a press already in the set, or a release of
  // something not in it, ends here.
  if (down ? !heldPadInputs_.insert(text).second : heldPadInputs_.erase(text) == 0) return;
  auto e = event(down ? DeviceEvent::Type::PadDown : DeviceEvent::Type::PadUp);
  e.pad = text;
  out.push_back(e);
}

// Unlike buttons, each axis reading is passed on, even an unchanged one. The map holds only axes
// away from zero, the ones releasePadInputs() has to report.
void SdlInput::padAxis(int axis, double value, std::vector<DeviceEvent>& out) {
  if (value == 0)
    deflectedAxes_.erase(axis);
  else
    deflectedAxes_[axis] = value;
  auto e = event(DeviceEvent::Type::PadAxis);
  e.axis = axis;
  e.axisValue = value;
  out.push_back(e);
}

void SdlInput::releasePadInputs(std::vector<DeviceEvent>& out) {
  std::set<std::string> held;
  // The swap empties the member and leaves the old contents to walk through, so nothing can be
  // released twice.
  held.swap(heldPadInputs_);
  for (const auto& text : held) {
    auto e = event(DeviceEvent::Type::PadUp);
    e.pad = text;
    out.push_back(e);
  }
  std::map<int, double> axes;
  axes.swap(deflectedAxes_);
  // Axes already at rest are not in the map and get no event.
  for (const auto& [axis, value] : axes) {
    auto e = event(DeviceEvent::Type::PadAxis);
    e.axis = axis;
    out.push_back(e);
  }
}

}  // namespace dx
