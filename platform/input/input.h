// The control map and the state of keys, pad inputs and the mouse.
//
// Scripts ask for named controls ("Fire", "Jump"), not keys. A control is bound to a list of
// key codes (the very list object the scripts hold, so they may change it in place) and may
// be driven by pad inputs mapped to it. It is down while any of its keys or pad inputs is.
//
// The engine owns the timing: it queues device events as they arrive, applies them at the
// start of a step (where the any-key and any-pad handlers run through the hooks), reads the
// control edges for the key-state handlers later in the step and ends the step.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input/device_event.h"
#include "platform/input/touches.h"
#include "platform/script/value.h"

namespace dx {

struct InputHooks {
  std::function<void(int keyCode, int charCode)> anyKeyPressed, anyKeyReleased;
  std::function<void(const std::string& padInput)> anyPadPressed;
  // A pad input mapped to a defined control went down (up): for the any-key handlers that is
  // a press (release) of that control, as a key of it would be. It comes after anyPadPressed.
  std::function<void(const std::string&padInput)> boundPadPressed, boundPadReleased;
};

// A control whose down state changed since the previous takeControlEdges. A press and a
// release between two calls (a simulated tap) come as one edge with both set.
struct ControlEdge {
  std::string control;
  bool pressed = false;
  bool released = false;
};

class Input {
 public:
  // The engine's own controls for Shift (16) and Control (17). No script uses these names.
  static constexpr const char* kShiftControl = "__shift";
  static constexpr const char* kControlControl = "__control";
  static constexpr double kDefaultJoySensitivity = 0.15;

  Input();

  // --- Control map ---------------------------------------------------------------------
  // Binds the name to that list object, replacing an earlier binding; a new name goes to the
  // end of the definition order. Names are case-sensitive.
  void define(const std::string& control, List codes);
  // The live list of a control, or null when the name was never defined.
  List codes(const std::string& control) const;
  const std::vector<std::string>& controlNames() const { return names_; }
  void defineInternalControls();
  // Turns keyboard input on; key events that arrive before are ignored. Idempotent.
  void enable() { keyboardEnabled_ = true; }

  // --- State ---------------------------------------------------------------------------
  // Held now, by any key of the control's current list or by a pad input mapped to it.
  // List elements are key codes as numbers or as texts holding a number; others never match.
  bool isKeyDown(const std::string& control) const;
  // Went down (up) in this step: true from the device events at its start to its end.
  bool isKeyPressed(const std::string& control) const;
  bool isKeyReleased(const std::string& control) const;

  // --- Pad (pad 0 only) ----------------------------------------------------------------
  // After this the pad input ("0, 3", "0, up hat", "0, +axis 5") drives only that control:
  // its state, its key-state edges and, through the hooks, the any-key handlers.
  void mapJoystickButton(const std::string& padInput, const std::string& control);
  // The deflection beyond which an axis counts as pushed.
  void setJoySensitivity(double sensitivity);
  double joySensitivity() const { return joySensitivity_; }
  // Turns pad input on; pad events that arrive before are ignored. Idempotent.
  void enableJoystick() { joystickEnabled_ = true; }
  // Pad input → the one control it drives.
  const std::map<std::string, std::string>& padBindings() const { return padControl_; }
  // The control a pad input drives, or empty.
  std::string padControl(const std::string& padInput) const {
    auto it = padControl_.find(padInput);
    return it == padControl_.end() ? std::string() : it->second;
  }

  // --- Mouse (logical stage pixels) ----------------------------------------------------
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool isMouseDown() const { return mouseDown_; }
  bool mousePressedThisStep() const { return mousePressedStep_; }
  bool mouseReleasedThisStep() const { return mouseReleasedStep_; }

  // --- Touches ------------------------------------------------------------------------
  // Fingers by id and the on-screen joysticks. A finger lifted in the batch that put it
  // down waits for the next step, as a key does.
  Touches& touches() { return touches_; }
  const Touches& touches() const { return touches_; }

  // --- Swipes --------------------------------------------------------------------------
  // The mouse carries touches: a press and release that moved at least kSwipeDistance
  // logical pixels, mostly along one axis, is a swipe in that direction. The flags hold
  // for the step of the release.
  static constexpr double kSwipeDistance = 40;
  bool swipedThisStep() const { return swipedUp_ || swipedDown_ || swipedLeft_ || swipedRight_; }
  bool swipedUp() const { return swipedUp_; }
  bool swipedDown() const { return swipedDown_; }
  bool swipedLeft() const { return swipedLeft_; }
  bool swipedRight() const { return swipedRight_; }

  // --- Step integration ----------------------------------------------------------------
  void queue(const DeviceEvent& event);
  // Applies the queued events in arrival order. A release whose press came in this same
  // batch waits, with everything after it, for the next step, so a tap is held for one
  // whole step. Key repeats are dropped.
  void applyQueued(const InputHooks& hooks);
  std::vector<ControlEdge> takeControlEdges();
  // Clears the pressed and released flags of the step.
  void endStep();
  // Presses (releases) the control's first key, at once, as a real key would be.
  void simulateKeyPress(const std::string& control, const InputHooks& hooks);
  void simulateKeyRelease(const std::string& control, const InputHooks& hooks);
  // Lets go of every key, pad input and the mouse button, without any-key handlers.
  void releaseAll();

  // Which side a pad axis at `value` counts as pushed to: -1, 0 (within the sensitivity) or +1.
  int axisDirection(double value) const;

  // Where the complaints about malformed device values go; standard error by default.
  void setLogSink(std::function<void(const std::string&)> sink);

 private:
  struct Control {
    std::string name;
    List codes;
    bool down = false;  // as last evaluated after a device change
    bool pressedStep = false, releasedStep = false;
    bool edgePressed = false, edgeReleased = false;
  };

  // What the current batch has pressed, to hold back the releases that would undo it.
  struct Batch {
    std::set<int> keys;
    std::set<std::string> pads;
    std::set<long long> fingers;
    bool mouse = false;
    bool any() const { return !keys.empty() || !pads.empty() || !fingers.empty() || mouse; }
  };

  const Control* find(const std::string& control) const;
  bool evaluate(const Control& control) const;
  bool listHoldsKeyDown(const List& codes) const;
  bool padDrives(const std::string& control) const;
  bool listNames(const Control& control, int keyCode) const;
  // Re-reads the controls the changed input belongs to, and those that were down (a rebound
  // control is let go through any input), and records their edges.
  void refreshControls(int changedKey, const std::string& changedPad);

  bool holdsBack(const DeviceEvent& event, const Batch& batch) const;
  void apply(const DeviceEvent& event, const InputHooks& hooks, Batch& batch);
  void applyKey(const DeviceEvent& event, const InputHooks& hooks, Batch& batch);
  void applyPad(const DeviceEvent& event, const InputHooks& hooks, Batch& batch);
  void applyAxis(const DeviceEvent& event, const InputHooks& hooks, Batch& batch);
  void applyMouse(const DeviceEvent& event, Batch& batch);
  void applyTouch(const DeviceEvent& event, Batch& batch);
  void pressKey(int code, int charCode, const InputHooks& hooks);
  void releaseKey(int code, int charCode, const InputHooks& hooks);
  void pressPad(const std::string& padInput, const InputHooks& hooks);
  void releasePad(const std::string& padInput, const InputHooks& hooks);
  bool padDrivesAControl(const std::string& padInput) const;
  void log(const std::string& line) const;

  std::vector<Control> controls_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, size_t> index_;
  std::set<int> keysDown_;
  std::set<std::string> padsDown_;
  std::map<std::string, std::string> padControl_;  // pad input → the one control it drives
  std::map<int, int> axisDirection_;               // axis → -1, 0 or +1
  std::map<std::string, int> simulatedKey_;        // control → the key its simulation holds
  std::deque<DeviceEvent> queue_;
  Touches touches_;
  bool keyboardEnabled_ = false;
  bool joystickEnabled_ = false;
  double joySensitivity_ = kDefaultJoySensitivity;
  double mouseX_ = 0, mouseY_ = 0;
  bool mouseDown_ = false, mousePressedStep_ = false, mouseReleasedStep_ = false;
  double pressX_ = 0, pressY_ = 0;  // where the mouse button went down
  bool swipedUp_ = false, swipedDown_ = false, swipedLeft_ = false, swipedRight_ = false;
  void recogniseSwipe();
  std::function<void(const std::string&)> log_;
};

}  // namespace dx
