/*
 * Queued device events become sets of held keys and pad inputs, mouse and touch state, and from
 * the held sets the state of named controls. applyQueued works through the queue until an event
 * would undo a press made in the same call, so a quick tap is still seen as held. Key and pad
 * changes first update their set, then the controls, and then run the hooks. Pressed and released
 * flags last until endStep, while control edges wait separately until takeControlEdges collects
 * them.
 */
#include "platform/input/input.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/input/key_codes.h"

namespace dx {
namespace {

constexpr const char* kPadPrefix = "0, ";  // only the first pad is read

// The key code a control-list element stands for: a whole number, or a text that holds
// exactly one. Anything else is -1 and matches no key.
int keyCodeOf(const Value& element) {
  double d = std::numeric_limits<double>::quiet_NaN();
  if (element.isNumber()) {
    d = element.number();
  } else if (element.isText()) {
    std::string t = trim(element.text());
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, d);
    // The number must use up the whole trimmed text: "65" gives 65, but "65a" stops early and
    // gives -1.
    if (ec != std::errc() || ptr != end) return -1;
  } else {
    return -1;
  }
  // Fractions, negatives and values beyond int are turned away here, so checkedInt only gets a
  // whole number that fits.
  if (!std::isfinite(d) || d != std::floor(d) || d < 0 || d > std::numeric_limits<int>::max()) return -1;
  return checkedInt(d);
}

int firstKeyCode(const List& codes) {
  if (!codes || codes->empty()) return -1;
  return keyCodeOf(codes->front());
}

// Gives an axis side the same text form as a button, for example "0, -axis 1" for axis 1 and
// direction -1, so both share the pad map and the held set.
std::string axisInput(int axis, int direction) {
  return std::string(kPadPrefix) + (direction > 0 ? "+axis " : "-axis ") + std::to_string(axis);
}

bool isFirstPad(const std::string& padInput) { return padInput.rfind(kPadPrefix, 0) == 0; }

// The handlers behind a hook may throw; the rest of the input must still be applied.
template <class Hook, class... Args>
void runHook(const Hook& hook, const std::function<void(const std::string&)>& log, Args&&... args) {
  if (!hook) return;
  try {
    hook(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    log(std::string("An input handler failed: ") + e.what());
  }
}

}  // namespace

Input::Input() {
  log_ = [](const std::string& line) { std::cerr << "[input] " << line << '\n'; };
}

void Input::setLogSink(std::function<void(const std::string&)> sink) {
  // An empty sink is ignored and the current one stays, because log_ is called without a check.
  if (sink) log_ = std::move(sink);
}

void Input::log(const std::string& line) const { log_(line); }

// --- Control map -------------------------------------------------------------------------

void Input::define(const std::string& control, List codes) {
  if (!codes) {
    log("Control " + control + " was given no key list; it is bound to no keys.");
    codes = makeList();
  }
  auto it = index_.find(control);
  if (it != index_.end()) {
    // A redefined control keeps its position and its flags. isKeyDown follows the new list at
    // once, while the stored down state is only settled by a later refreshControls.
    controls_[it->second].codes = std::move(codes);
    return;
  }
  // The index holds positions rather than pointers, since growth of controls_ may move its
  // elements. The size before the push is the new control's position.
  index_.emplace(control, controls_.size());
  names_.push_back(control);
  Control c;
  c.name = control;
  c.codes = std::move(codes);
  controls_.push_back(std::move(c));
}

List Input::codes(const std::string& control) const {
  const Control* c = find(control);
  return c ? c->codes : nullptr;
}

void Input::defineInternalControls() {
  define(kShiftControl, makeList({16}));
  define(kControlControl, makeList({17}));
}

const Input::Control* Input::find(const std::string& control) const {
  auto it = index_.find(control);
  return it == index_.end() ? nullptr : &controls_[it->second];
}

// --- State -------------------------------------------------------------------------------

bool Input::listHoldsKeyDown(const List& codes) const {
  for (const Value& element : *codes) {
    // An element that names no key gives -1, which is not found in keysDown_ because applyKey and
    // simulateKeyPress both turn away codes of 0 or less.
    if (keysDown_.count(keyCodeOf(element))) return true;
  }
  return false;
}

// Several held pad inputs may drive the same control, so it stays down until the last of them is
// let go. Each input drives at most one control.
bool Input::padDrives(const std::string& control) const {
  for (const std::string& pad : padsDown_) {
    auto it = padControl_.find(pad);
    if (it != padControl_.end() && it->second == control) return true;
  }
  return false;
}

bool Input::listNames(const Control& control, int keyCode) const {
  for (const Value& element : *control.codes) {
    if (keyCodeOf(element) == keyCode) return true;
  }
  return false;
}

bool Input::evaluate(const Control& control) const {
  return listHoldsKeyDown(control.codes) || padDrives(control.name);
}

bool Input::isKeyDown(const std::string& control) const {
  const Control* c = find(control);
  // Worked out afresh from the held sets, unlike the pressed and released queries, which read
  // flags stored by refreshControls.
  return c && evaluate(*c);
}

bool Input::isKeyPressed(const std::string& control) const {
  const Control* c = find(control);
  return c && c->pressedStep;
}

bool Input::isKeyReleased(const std::string& control) const {
  const Control* c = find(control);
  return c && c->releasedStep;
}

// Brings the stored state of controls in line with the held sets after one input has changed.
// Callers update keysDown_ or padsDown_ first; -1 and an empty text mean that no key or no pad
// input is named.
void Input::refreshControls(int changedKey, const std::string& changedPad) {
  for (Control& c : controls_) {
    // A control that is down is rechecked on every call, because a redefinition or a new pad
    // mapping may have taken away what held it.
    bool affected = c.down || (changedKey >= 0 && listNames(c, changedKey));
    if (!affected && !changedPad.empty()) {
      auto it = padControl_.find(changedPad);
      affected = it != padControl_.end() && it->second == c.name;
    }
    if (!affected) continue;
    bool now = evaluate(c);
    // Only a real change leaves a mark: if two keys of one control are held and one is let go, the
    // control stays down and no release is recorded.
    if (now == c.down) continue;
    // The step flags and the edges are set together but cleared by different calls. A control let
    // go and pressed again within one step carries both the pressed and the released mark.
    c.down = now;
    (now ? c.pressedStep : c.releasedStep) = true;
    (now ? c.edgePressed : c.edgeReleased) = true;
  }
}

// --- Pad ---------------------------------------------------------------------------------

void Input::mapJoystickButton(const std::string& padInput, const std::string& control) {
  padControl_[padInput] = control;
}

void Input::setJoySensitivity(double sensitivity) {
  if (!std::isfinite(sensitivity) || sensitivity < 0) {
    log("Ignored pad sensitivity " + numberToText(sensitivity) + "; it stays " + numberToText(joySensitivity_) + ".");
    return;
  }
  joySensitivity_ = sensitivity;
}

int Input::axisDirection(double value) const {
  // The threshold itself counts as centred: at a sensitivity of 0.5, a value of 0.5 gives 0 and
  // -0.6 gives -1.
  if (value > joySensitivity_) return 1;
  if (value < -joySensitivity_) return -1;
  return 0;
}

// --- Applying device events --------------------------------------------------------------

void Input::queue(const DeviceEvent& event) { queue_.push_back(event); }

// Tells whether an event would undo a press made earlier in this batch. With a key's down and up
// both queued, the first applyQueued call applies the down and stops, and the up waits for the
// next call.
bool Input::holdsBack(const DeviceEvent& e, const Batch& batch) const {
  switch (e.type) {
    case DeviceEvent::Type::KeyUp:
      return batch.keys.count(e.keyCode) > 0;
    case DeviceEvent::Type::PadUp:
      return batch.pads.count(e.pad) > 0;
    case DeviceEvent::Type::PadAxis: {
      auto it = axisDirection_.find(e.axis);
      int old = it == axisDirection_.end() ? 0 : it->second;
      double value = std::isfinite(e.axisValue) ? e.axisValue : 0;
      // Leaving a side releases that side's input, whether the stick returns to the centre or
      // swings across, so the event waits if that side was pressed in this batch.
      return old != 0 && axisDirection(value) != old && batch.pads.count(axisInput(e.axis, old)) > 0;
    }
    case DeviceEvent::Type::MouseUp:
      return batch.mouse;
    case DeviceEvent::Type::TouchUp:
      return batch.fingers.count(e.finger) > 0;
    case DeviceEvent::Type::FocusLost:
      // Losing focus releases everything, so a press of any kind in this batch is enough to hold
      // it back.
      return batch.any();
    default:
      return false;
  }
}

void Input::applyQueued(const InputHooks& hooks) {
  Batch batch;
  // The loop stops at a held event instead of stepping over it, so later events cannot overtake
  // it. The next call starts with an empty batch and can apply it.
  while (!queue_.empty() && !holdsBack(queue_.front(), batch)) {
    DeviceEvent event = std::move(queue_.front());
    queue_.pop_front();
    apply(event, hooks, batch);
  }
}

void Input::apply(const DeviceEvent& event, const InputHooks& hooks, Batch& batch) {
  switch (event.type) {
    case DeviceEvent::Type::KeyDown:
    case DeviceEvent::Type::KeyUp:
      applyKey(event, hooks, batch);
      break;
    case DeviceEvent::Type::PadDown:
    case DeviceEvent::Type::PadUp:
      applyPad(event, hooks, batch);
      break;
    case DeviceEvent::Type::PadAxis:
      applyAxis(event, hooks, batch);
      break;
    case DeviceEvent::Type::MouseDown:
    case DeviceEvent::Type::MouseUp:
    case DeviceEvent::Type::MouseMove:
      applyMouse(event, batch);
      break;
    case DeviceEvent::Type::TouchDown:
    case DeviceEvent::Type::TouchMove:
    case DeviceEvent::Type::TouchUp:
      applyTouch(event, batch);
      break;
    case DeviceEvent::Type::FocusLost:
      releaseAll();
      break;
    case DeviceEvent::Type::FocusGained:
    case DeviceEvent::Type::Quit:
      break;
  }
}

void Input::applyKey(const DeviceEvent& event, const InputHooks& hooks, Batch& batch) {
  if (!keyboardEnabled_) return;
  if (event.keyCode <= 0) {
    // Code 0 stands for "no key" in control lists read from the save; never let it press.
    log("Ignored a key event without a key code (" + std::to_string(event.keyCode) + ").");
    return;
  }
  bool held = keysDown_.count(event.keyCode) > 0;
  if (event.type == DeviceEvent::Type::KeyDown) {
    if (held) return;  // the system's key repeat
    batch.keys.insert(event.keyCode);
    pressKey(event.keyCode, event.charCode, hooks);
  } else if (held) {
    // Only a key recorded as held is released, so the key-up that follows a releaseAll does
    // nothing.
    releaseKey(event.keyCode, event.charCode, hooks);
  }
}

void Input::applyPad(const DeviceEvent& event, const InputHooks& hooks, Batch& batch) {
  if (!joystickEnabled_ || !isFirstPad(event.pad)) return;
  bool held = padsDown_.count(event.pad) > 0;
  if (event.type == DeviceEvent::Type::PadDown) {
    if (held) return;
    batch.pads.insert(event.pad);
    pressPad(event.pad, hooks);
  } else if (held) {
    releasePad(event.pad, hooks);
  }
}

void Input::applyAxis(const DeviceEvent& event, const InputHooks& hooks, Batch& batch) {
  if (!joystickEnabled_) return;
  if (event.axis < 0) {
    log("Ignored a pad axis with the index " + std::to_string(event.axis) + ".");
    return;
  }
  double value = event.axisValue;
  if (!std::isfinite(value)) {
    log("Pad axis " + std::to_string(event.axis) + " reported no number; it counts as centred.");
    value = 0;
  }
  // An axis not seen before is entered here with direction 0, the centre.
  int& direction = axisDirection_[event.axis];
  int now = axisDirection(value);
  if (now == direction) return;  // still on the same side of the threshold: no repeat
  int old = direction;
  direction = now;
  // The old side is let go before the new one is pressed. At a sensitivity of 0.5, axis 0 going
  // from 0.9 to -0.9 releases "0, +axis 0" and then presses "0, -axis 0". The new direction is
  // already stored when the hooks run.
  if (old != 0) releasePad(axisInput(event.axis, old), hooks);
  if (now != 0) {
    std::string input = axisInput(event.axis, now);
    batch.pads.insert(input);
    pressPad(input, hooks);
  }
}

void Input::applyMouse(const DeviceEvent& event, Batch& batch) {
  // A bad position leaves the last good one in place, but the button change carried by the same
  // event is still applied below.
  if (std::isfinite(event.x) && std::isfinite(event.y)) {
    mouseX_ = event.x;
    mouseY_ = event.y;
  } else {
    log("Ignored a mouse position that is not a number.");
  }
  if (event.type == DeviceEvent::Type::MouseDown && !mouseDown_) {
    mouseDown_ = true;
    mousePressedStep_ = true;
    batch.mouse = true;
    // The press point is kept for recogniseSwipe, which measures from it when the button is let
    // go.
    pressX_ = mouseX_;
    pressY_ = mouseY_;
  } else if (event.type == DeviceEvent::Type::MouseUp && mouseDown_) {
    mouseDown_ = false;
    mouseReleasedStep_ = true;
    recogniseSwipe();
  }
}

void Input::applyTouch(const DeviceEvent& event, Batch& batch) {
  std::string why;
  bool ok = true;
  if (event.type == DeviceEvent::Type::TouchDown) {
    ok = touches_.down(event.finger, event.x, event.y, &why);
    // Only an accepted touch joins the batch, where it holds back the same finger's up until the
    // next call.
    if (ok) batch.fingers.insert(event.finger);
  } else if (event.type == DeviceEvent::Type::TouchMove) {
    ok = touches_.move(event.finger, event.x, event.y, &why);
  } else {
    ok = touches_.up(event.finger, event.x, event.y, &why);
  }
  if (!ok) log(why);
}

// Compares the press and release points and sets at most one swipe flag. The longer axis decides
// and a tie counts as vertical: a move of 40 right and 60 up can only be an upward swipe, provided
// 60 reaches kSwipeDistance. Upward means a smaller y.
void Input::recogniseSwipe() {
  double dx = mouseX_ - pressX_, dy = mouseY_ - pressY_;
  if (std::abs(dy) >= std::abs(dx)) {
    if (std::abs(dy) < kSwipeDistance) return;
    (dy < 0 ? swipedUp_ : swipedDown_) = true;
  } else {
    if (std::abs(dx) < kSwipeDistance) return;
    (dx < 0 ? swipedLeft_ : swipedRight_) = true;
  }
}

void Input::pressKey(int code, int charCode, const InputHooks& hooks) {
  keysDown_.insert(code);
  // Controls are refreshed before the hook runs, so a handler that asks about a control already
  // sees this key as held.
  refreshControls(code, "");
  runHook(hooks.anyKeyPressed, log_, code, charCode);
}

void Input::releaseKey(int code, int charCode, const InputHooks& hooks) {
  keysDown_.erase(code);
  refreshControls(code, "");
  runHook(hooks.anyKeyReleased, log_, code, charCode);
}

bool Input::padDrivesAControl(const std::string& padInput) const {
  auto it = padControl_.find(padInput);
  // A mapping alone is not enough: the control it names must also have been defined.
  return it != padControl_.end() && find(it->second) != nullptr;
}

void Input::pressPad(const std::string& padInput, const InputHooks& hooks) {
  padsDown_.insert(padInput);
  refreshControls(-1, padInput);
  runHook(hooks.anyPadPressed, log_, padInput);
  // The mapping is looked up after the general hook has run, so a mapping made by that hook
  // already counts for this press.
  if (padDrivesAControl(padInput)) runHook(hooks.boundPadPressed, log_, padInput);
}

void Input::releasePad(const std::string& padInput, const InputHooks& hooks) {
  padsDown_.erase(padInput);
  refreshControls(-1, padInput);
  if (padDrivesAControl(padInput)) runHook(hooks.boundPadReleased, log_, padInput);
}

// --- Step bookkeeping --------------------------------------------------------------------

std::vector<ControlEdge> Input::takeControlEdges() {
  std::vector<ControlEdge> edges;
  for (Control& c : controls_) {
    if (!c.edgePressed && !c.edgeReleased) continue;
    edges.push_back({c.name, c.edgePressed, c.edgeReleased});
    // Edges are cleared when collected and not by endStep, so those not yet taken carry over into
    // later steps. A control with both edges gives a single entry.
    c.edgePressed = c.edgeReleased = false;
  }
  return edges;
}

// Ends the life of the pressed, released and swipe marks, so whatever reads them must run before
// this call. Held keys, down states and uncollected edges stay.
void Input::endStep() {
  for (Control& c : controls_) c.pressedStep = c.releasedStep = false;
  mousePressedStep_ = mouseReleasedStep_ = false;
  swipedUp_ = swipedDown_ = swipedLeft_ = swipedRight_ = false;
  // The result is dropped on purpose: taking the changes is what discards this step's touches.
  touches_.takeChanges();
}

// Presses the first key of the control's list directly, without the queue or the keyboard switch.
// Other controls that list the same key go down as well.
void Input::simulateKeyPress(const std::string& control, const InputHooks& hooks) {
  const Control* c = find(control);
  if (!c) return;
  int code = firstKeyCode(c->codes);
  if (code <= 0) {
    log("Control " + control + " has no key to press.");
    return;
  }
  if (keysDown_.count(code)) return;
  simulatedKey_[control] = code;
  pressKey(code, keyCharCode(code, keysDown_.count(16) > 0), hooks);
}

void Input::simulateKeyRelease(const std::string& control, const InputHooks& hooks) {
  const Control* c = find(control);
  if (!c) return;
  // Let go of the key the simulation pressed, even if the control was rebound since.
  int code = firstKeyCode(c->codes);
  if (auto it = simulatedKey_.find(control); it != simulatedKey_.end()) {
    code = it->second;
    simulatedKey_.erase(it);
  }
  // Also covers a control without a usable key, since its -1 is not among the held keys.
  if (!keysDown_.count(code)) return;
  releaseKey(code, keyCharCode(code, keysDown_.count(16) > 0), hooks);
}

// Lets go of everything at once without running the key or pad hooks. Controls still record their
// release, and the mouse release skips recogniseSwipe, so a drag cut short this way makes no
// swipe.
void Input::releaseAll() {
  keysDown_.clear();
  padsDown_.clear();
  axisDirection_.clear();
  simulatedKey_.clear();
  touches_.liftAll();
  if (mouseDown_) {
    mouseDown_ = false;
    mouseReleasedStep_ = true;
  }
  // This must follow the clearing of the held sets: controls that were down then evaluate to false
  // and get their released marks.
  refreshControls(-1, "");
}

}  // namespace dx
