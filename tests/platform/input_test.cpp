/*
 * Feeds device events to Input and checks control states, edges, hook calls and log lines. Events
 * are queued first and take effect in applyQueued(), which also runs the hooks; takeControlEdges()
 * then reports changed controls, and endStep() closes the step. A release queued together with its
 * press is held back for a later pass, so that even a short tap is seen as down. Controls are
 * looked up through their key lists at the time of the query, so a list changed in place counts at
 * once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/input/input.h"

namespace dx {
namespace {

using Type = DeviceEvent::Type;

// Fields not set here keep their defaults; the character code matters only to tests that check
// what the any-key hook receives.
DeviceEvent keyEvent(Type type, int code, int charCode = 0) {
  DeviceEvent e;
  e.type = type;
  e.keyCode = code;
  e.charCode = charCode;
  return e;
}

DeviceEvent padEvent(Type type, const std::string& pad) {
  DeviceEvent e;
  e.type = type;
  e.pad = pad;
  return e;
}

// An axis event carries a number and a value. Input itself builds the text such as "0, +axis 2"
// from them, whereas button events already bring theirs.
DeviceEvent axisEvent(int axis, double value) {
  DeviceEvent e;
  e.type = Type::PadAxis;
  e.axis = axis;
  e.axisValue = value;
  return e;
}

DeviceEvent mouseEvent(Type type, double x, double y) {
  DeviceEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  return e;
}

// A few controls as the game defines them at start-up: shared arrows, a two-key Fire, the
// letters X and Z, SPACE, and Delete on backspace.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input.setLogSink([this](const std::string& line) { logLines.push_back(line); });
    input.defineInternalControls();
    input.enable();
    input.enableJoystick();
    // "Right" and "RIGHTARW" share key 39, so one key press has to move two controls.
    input.define("Right", makeList({39}));
    input.define("Left", makeList({37}));
    input.define("Fire", makeList({219, 67}));
    input.define("Jump", makeList({186}));
    input.define("ESC", makeList({27}));
    input.define("X", makeList({88}));
    input.define("Z", makeList({90}));
    input.define("SPACE", makeList({32}));
    input.define("RIGHTARW", makeList({39}));
    input.define("Delete", makeList({8}));
    // The hooks write down their arguments and, through heldNote(), the state of the watched
    // control at the moment of the call.
    hooks.anyKeyPressed = [this](int code, int ch) {
      calls.push_back("press " + std::to_string(code) + "/" + std::to_string(ch) + heldNote());
    };
    hooks.anyKeyReleased = [this](int code, int ch) {
      calls.push_back("release " + std::to_string(code) + heldNote());
    };
    hooks.anyPadPressed = [this](const std::string& text) { calls.push_back("pad " + text + heldNote()); };
  }

  // What the watched control reads inside a hook.
  std::string heldNote() const {
    // With no watched control the recorded calls stay plain, as in "release 219".
    if (watched.empty()) return "";
    return std::string(input.isKeyDown(watched) ? " down" : " up") + (input.isKeyPressed(watched) ? " pressed" : "") +
           (input.isKeyReleased(watched) ? " released" : "");
  }

  // One step as the engine runs it: device events, then the key-state edges; the flags are
  // read before the step ends.
  struct StepSeen {
    std::vector<ControlEdge> edges;
    bool down = false, pressed = false, released = false;
  };
  StepSeen step(const std::string& control) {
    // The order matters: edges come from the events applied just before, and the pressed and
    // released flags last only until endStep().
    input.applyQueued(hooks);
    StepSeen seen;
    seen.edges = input.takeControlEdges();
    seen.down = input.isKeyDown(control);
    seen.pressed = input.isKeyPressed(control);
    seen.released = input.isKeyReleased(control);
    input.endStep();
    return seen;
  }
  // No control has an empty name, so the three flags read false and only the edges are of use.
  std::vector<ControlEdge> stepEdges() { return step("").edges; }

  void downNow(int code) { input.queue(keyEvent(Type::KeyDown, code)); }
  void upNow(int code) { input.queue(keyEvent(Type::KeyUp, code)); }

  // Keeps the order of definition, so tests can compare the result with a fixed list.
  std::vector<std::string> downControls() const {
    std::vector<std::string> down;
    for (const std::string& name : input.controlNames()) {
      if (input.isKeyDown(name)) down.push_back(name);
    }
    return down;
  }

  Input input;
  InputHooks hooks;
  std::vector<std::string> calls;
  std::vector<std::string> logLines;
  std::string watched;
};

// Writes edges as "Right+ Fire-". A control that was both pressed and released in one step gets
// both signs, as in "X+-".
std::string edgeText(const std::vector<ControlEdge>& edges) {
  std::string out;
  for (const ControlEdge& e : edges) {
    out += (out.empty() ? "" : " ") + e.control + (e.pressed ? "+" : "") + (e.released ? "-" : "");
  }
  return out;
}

TEST_F(InputTest, KeysDriveEveryControlThatListsThem) {
  struct Case {
    int code;
    std::vector<std::string> down;
  };
  const std::vector<Case> cases = {
      {39, {"Right", "RIGHTARW"}},
      {219, {"Fire"}},
      {67, {"Fire"}},  // Fire's second key
      {186, {"Jump"}},
      {8, {"Delete"}},  // backspace, not the Delete key
      {46, {}},
      {16, {Input::kShiftControl}},
      {17, {Input::kControlControl}},
      {88, {"X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    downNow(c.code);
    input.applyQueued(hooks);
    EXPECT_EQ(downControls(), c.down);
    // The press was applied in an earlier pass, so this release takes effect at once.
    upNow(c.code);
    input.applyQueued(hooks);
    EXPECT_TRUE(downControls().empty());
  }
}

TEST_F(InputTest, ControlNamesAreExactAndUnknownNamesNeverDown) {
  downNow(27);
  input.applyQueued(hooks);
  EXPECT_TRUE(input.isKeyDown("ESC"));
  // These names differ from "ESC" in case, in a trailing blank or altogether. codes() answers null
  // for them, which sets an unknown control apart from one with an empty list.
  for (const char* name : {"esc", "Esc", "ESC ", "", "Escape", "Nothing"}) {
    EXPECT_FALSE(input.isKeyDown(name)) << name;
    EXPECT_FALSE(input.isKeyPressed(name)) << name;
    EXPECT_EQ(input.codes(name), nullptr) << name;
  }
}

TEST_F(InputTest, DefinitionOrderAndReplacement) {
  // Keeps the old list alive in order to check that define() puts a new one in its place.
  List fire = input.codes("Fire");
  // Redefining keeps the control's position among the names; "New" goes to the end.
  input.define("Fire", makeList({88}));
  input.define("New", makeList({1}));
  const std::vector<std::string> expected = {Input::kShiftControl,
                                             Input::kControlControl,
                                             "Right",
                                             "Left",
                                             "Fire",
                                             "Jump",
                                             "ESC",
                                             "X",
                                             "Z",
                                             "SPACE",
                                             "RIGHTARW",
                                             "Delete",
                                             "New"};
  EXPECT_EQ(input.controlNames(), expected);
  EXPECT_NE(input.codes("Fire"), fire);
  // The replaced list no longer counts, even when it is changed afterwards.
  fire->push_back(90);
  // Key 219 was in the old list and 90 has just been added to it. Neither is in the new list,
  // which holds 88 alone.
  downNow(219);
  downNow(90);
  input.applyQueued(hooks);
  EXPECT_FALSE(input.isKeyDown("Fire"));
  downNow(88);
  input.applyQueued(hooks);
  EXPECT_TRUE(input.isKeyDown("Fire"));
}

TEST_F(InputTest, ListsChangedInPlaceAreReadAsTheyAreNow) {
  // Key 90 stays held for the whole test, so isKeyDown() can change only through the contents of
  // Fire's list.
  downNow(90);
  input.applyQueued(hooks);
  List fire = input.codes("Fire");
  EXPECT_FALSE(input.isKeyDown("Fire"));

  struct Case {
    Value element;
    bool matchesZ;
  };
  // Whole numbers match, also as text with blanks around them. A fraction, text with trailing
  // letters, a boolean, null and a nested list do not match.
  const std::vector<Case> cases = {
      {90, true},   {90.0, true},  {"90", true},     {" 90 ", true},          {90.5, false}, {"90abc", false},
      {"Z", false}, {true, false}, {Value(), false}, {makeList({90}), false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.element));
    // Replaces the contents of the list that Input already holds, so no new define() is needed.
    fire->assign({c.element});
    EXPECT_EQ(input.isKeyDown("Fire"), c.matchesZ);
  }
}

TEST_F(InputTest, PressAndReleaseTimelines) {
  struct Case {
    const char* name;
    std::vector<std::vector<DeviceEvent>> steps;  // events queued before each step
    std::vector<std::string> seen;                // per step: down, pressed, released of X, and edges
    int anyKeyCalls;                              // press and release handlers together
  };
  auto down = keyEvent(Type::KeyDown, 88), up = keyEvent(Type::KeyUp, 88);
  // In the double tap, step 1 applies the first press and holds back the rest. Step 2 applies the
  // first release and the second press, so X is down with both flags set and the edge reads "X+-".
  // Step 3 applies the last release. That makes four any-key calls, with no press lost.
  const std::vector<Case> cases = {
      {"hold over steps", {{down}, {}, {}, {up}, {}}, {"D P . X+", "D . . ", "D . . ", ". . R X-", ". . . "}, 2},
      {"tap in one batch is held a full step", {{down, up}, {}, {}}, {"D P . X+", ". . R X-", ". . . "}, 2},
      {"os key repeats are dropped", {{down, down, down}, {down}, {up}}, {"D P . X+", "D . . ", ". . R X-"}, 2},
      {"double tap in one batch loses no press",
       {{down, up, down, up}, {}, {}},
       {"D P . X+", "D P R X+-", ". . R X-"},
       4},
      {"release of a key never pressed", {{up}, {}}, {". . . ", ". . . "}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> seen;
    for (const auto& events : c.steps) {
      for (const DeviceEvent& e : events) input.queue(e);
      StepSeen s = step("X");
      seen.push_back(std::string(s.down ? "D " : ". ") + (s.pressed ? "P " : ". ") + (s.released ? "R " : ". ") +
                     edgeText(s.edges));
    }
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(calls.size(), static_cast<size_t>(c.anyKeyCalls));
    calls.clear();
    // Lets go of whatever a case left held, and the step after it uses up the resulting edges, so
    // that the next case starts from rest.
    input.releaseAll();
    stepEdges();
  }
}

TEST_F(InputTest, AnyKeyHandlersSeeTheKeyAlreadyRecorded) {
  watched = "Fire";
  input.queue(keyEvent(Type::KeyDown, 219, '['));
  input.queue(keyEvent(Type::KeyDown, 88, 'x'));
  input.queue(keyEvent(Type::KeyDown, 67, 'c'));  // Fire's second key: already down
  // Fire stays down here because key 67 still holds it; only the release of 67 lets it go.
  // "pressed" is still noted for both releases, as no endStep() comes between the two passes.
  input.queue(keyEvent(Type::KeyUp, 219));
  input.queue(keyEvent(Type::KeyUp, 67));
  input.applyQueued(hooks);
  input.applyQueued(hooks);  // the releases of this batch's presses come a step later
  const std::vector<std::string> expected = {
      "press 219/91 down pressed", "press 88/120 down pressed",      "press 67/99 down pressed",
      "release 219 down pressed",  "release 67 up pressed released",
  };
  EXPECT_EQ(calls, expected);
}

TEST_F(InputTest, EdgesComeOncePerChangeInDefinitionOrder) {
  downNow(39);
  // One key gives an edge for each control that lists it.
  EXPECT_EQ(edgeText(stepEdges()), "Right+ RIGHTARW+");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(edgeText(stepEdges()), "");
  downNow(219);
  EXPECT_EQ(edgeText(stepEdges()), "Fire+");
  downNow(67);  // a second key of a held control changes nothing
  // Key 67 goes down before 219 comes up, so Fire is held without a gap and reports no edge.
  upNow(219);
  EXPECT_EQ(edgeText(stepEdges()), "");
  upNow(39);
  upNow(67);
  // Key 39 is released before 67, yet Fire stands between the two arrow controls: edges follow the
  // order of definition, not that of the events.
  EXPECT_EQ(edgeText(stepEdges()), "Right- Fire- RIGHTARW-");
  EXPECT_EQ(edgeText(stepEdges()), "");
}

TEST_F(InputTest, ReboundControlsGiveNoPhantomEdges) {
  downNow(88);
  stepEdges();
  // Rebinding to a key that is already held does not press the control…
  input.codes("Fire")->assign({88});
  // A key change is needed here so that the controls are looked at again. Fire now lists a held
  // key, but only Z may be reported.
  downNow(90);
  EXPECT_EQ(edgeText(stepEdges()), "Z+");
  upNow(88);
  // Fire gets no release edge, since its press was never reported.
  EXPECT_EQ(edgeText(stepEdges()), "X-");
  // …and a control held through a key it no longer lists is let go with the next change.
  input.codes("Fire")->assign({219});
  downNow(219);
  EXPECT_EQ(edgeText(stepEdges()), "Fire+");
  // Key 219 is still held but no longer listed. The release of key 90 is the change that makes
  // Input notice it.
  input.codes("Fire")->assign({67});
  upNow(90);
  EXPECT_EQ(edgeText(stepEdges()), "Fire- Z-");
  downNow(67);
  EXPECT_EQ(edgeText(stepEdges()), "Fire+");
}

TEST_F(InputTest, PadButtonsAndHatsReportTheirText) {
  const std::vector<std::string> pads = {"0, 0", "0, 7", "0, 14", "0, up hat", "0, left hat"};
  for (const std::string& pad : pads) {
    input.queue(padEvent(Type::PadDown, pad));
    input.queue(padEvent(Type::PadDown, pad));  // no repeat
    input.queue(padEvent(Type::PadUp, pad));
  }
  input.queue(padEvent(Type::PadDown, "1, 0"));  // a second pad is not read
  // Each release waits for a pass after that of its press, so a single pass would not empty the
  // queue.
  for (int i = 0; i < 6; ++i) input.applyQueued(hooks);
  const std::vector<std::string> expected = {"pad 0, 0", "pad 0, 7", "pad 0, 14", "pad 0, up hat", "pad 0, left hat"};
  EXPECT_EQ(calls, expected);
}

TEST_F(InputTest, AxesPressOnceWhenCrossingTheThreshold) {
  struct Case {
    double value;
    const char* pressed;
  };
  // The default threshold is 0.15 and must be exceeded: 0.15 gives nothing, 0.2 presses, and 0.9
  // and 0.5 do not press again. 0.1 lets go, so 0.3 is a new press. Going to -0.3 swaps one
  // direction for the other. -0.15 lets go again, which is why -1 counts as a press.
  const std::vector<Case> cases = {
      {0.1, ""},   {0.15, ""},  {0.2, "pad 0, +axis 2"}, {0.9, ""},
      {0.5, ""},   {0.1, ""},   {0.3, "pad 0, +axis 2"}, {-0.3, "pad 0, -axis 2"},
      {-0.16, ""}, {-0.15, ""}, {-1, "pad 0, -axis 2"},
  };
  input.mapJoystickButton("0, +axis 2", "Fire");
  // Each case starts from the axis position that the one before it left, so the order of the table
  // matters.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    calls.clear();
    input.queue(axisEvent(2, c.value));
    input.applyQueued(hooks);
    EXPECT_EQ(calls.empty() ? "" : calls.front(), c.pressed);
    // Only the positive direction is mapped, so Fire stays up at -0.3 and -1 although the pad hook
    // runs.
    EXPECT_EQ(input.isKeyDown("Fire"), c.value > 0.15);
  }
  input.setJoySensitivity(0.5);
  calls.clear();
  input.queue(axisEvent(5, 0.4));
  // With the threshold raised to 0.5, the value 0.4 passes unnoticed and 0.6 makes the one press.
  input.queue(axisEvent(5, 0.6));
  input.applyQueued(hooks);
  EXPECT_EQ(calls, std::vector<std::string>{"pad 0, +axis 5"});
}

TEST_F(InputTest, AxisFlickInOneBatchIsHeldAStep) {
  input.mapJoystickButton("0, +axis 5", "Fire");
  input.queue(axisEvent(5, 1));
  input.queue(axisEvent(5, 0));
  // The return to 0 is held back like a button release, so the first step still sees the control
  // down.
  StepSeen first = step("Fire");
  EXPECT_TRUE(first.down && first.pressed);
  StepSeen second = step("Fire");
  EXPECT_TRUE(!second.down && second.released);
}

TEST_F(InputTest, MappedPadInputDrivesOnlyItsLatestControl) {
  input.mapJoystickButton("0, 3", "Jump");
  input.queue(padEvent(Type::PadDown, "0, 3"));
  StepSeen s = step("Jump");
  EXPECT_TRUE(s.down && s.pressed);
  EXPECT_EQ(edgeText(s.edges), "Jump+");
  input.queue(padEvent(Type::PadUp, "0, 3"));
  EXPECT_EQ(edgeText(stepEdges()), "Jump-");

  // Mapping "0, 3" again takes it away from Jump. Mapping "0, 0" to Fire as well shows that
  // several inputs can drive one control.
  input.mapJoystickButton("0, 3", "Fire");
  input.mapJoystickButton("0, 0", "Fire");
  struct Case {
    std::string pad;
    std::vector<std::string> down;
  };
  const std::vector<Case> cases = {{"0, 3", {"Fire"}}, {"0, 0", {"Fire"}}, {"0, 1", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pad);
    input.queue(padEvent(Type::PadDown, c.pad));
    input.applyQueued(hooks);
    EXPECT_EQ(downControls(), c.down);
    input.queue(padEvent(Type::PadUp, c.pad));
    input.applyQueued(hooks);
  }
  // Fire keeps its keys.
  downNow(219);
  input.applyQueued(hooks);
  EXPECT_EQ(downControls(), std::vector<std::string>{"Fire"});
}

// A pad input mapped to a control is a press of that control for the any-key hooks, after
// the pad's own hook and with the control already down and pressed; its release likewise.
// Unmapped inputs, and inputs mapped to a name that is no control, are the pad's alone.
TEST_F(InputTest, PadInputBoundToAControlPressesItForTheAnyKeyHooks) {
  // The fixture leaves these two hooks unset. The "key" and "key-up" prefixes keep their calls
  // apart from those of the plain pad hook.
  hooks.boundPadPressed = [this](const std::string& text) { calls.push_back("key " + text + heldNote()); };
  hooks.boundPadReleased = [this](const std::string& text) { calls.push_back("key-up " + text + heldNote()); };
  watched = "Fire";
  input.mapJoystickButton("0, +axis 5", "Fire");
  input.mapJoystickButton("0, 0", "Fire");
  input.mapJoystickButton("0, 3", "Jump");
  input.mapJoystickButton("0, 2", "Nothing");
  struct Case {
    const char* what;
    std::function<void()> press, release;
    std::vector<std::string> pressed, released;
  };
  // Returns an action to run later, so the table can be written out before any event is queued.
  // The text and the flag are copied, as the parameters are gone by then.
  auto button = [this](const std::string& b, bool down) {
    return [this, b, down] { input.queue(padEvent(down ? Type::PadDown : Type::PadUp, b)); };
  };
  auto trigger = [this](double v) { return [this, v] { input.queue(axisEvent(5, v)); }; };
  const std::vector<Case> cases = {
      {"the right trigger, bound to Fire",
       trigger(1),
       trigger(0),
       {"pad 0, +axis 5 down pressed", "key 0, +axis 5 down pressed"},
       {"key-up 0, +axis 5 up released"}},
      {"a button bound to Fire",
       button("0, 0", true),
       button("0, 0", false),
       {"pad 0, 0 down pressed", "key 0, 0 down pressed"},
       {"key-up 0, 0 up released"}},
      {"a button bound to another control",
       button("0, 3", true),
       button("0, 3", false),
       {"pad 0, 3 up", "key 0, 3 up"},
       {"key-up 0, 3 up"}},
      {"a button bound to no control", button("0, 2", true), button("0, 2", false), {"pad 0, 2 up"}, {}},
      {"an unbound button", button("0, 7", true), button("0, 7", false), {"pad 0, 7 up"}, {}},
  };
  // The notes always read Fire. For a button bound to Jump they therefore say "up" with no flags,
  // although the bound hooks do run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    c.press();
    step("Fire");
    EXPECT_EQ(calls, c.pressed);
    calls.clear();
    c.release();
    step("Fire");
    EXPECT_EQ(calls, c.released);
  }
  // Fire already held by its key: the trigger is one more key going down, not a new press.
  downNow(219);
  step("Fire");
  calls.clear();
  input.queue(axisEvent(5, 1));
  step("Fire");
  // The notes lack "pressed", because that flag belongs to the earlier step in which key 219 went
  // down.
  EXPECT_EQ(calls, (std::vector<std::string>{"pad 0, +axis 5 down", "key 0, +axis 5 down"}));
  // Losing the focus lets go of everything without any hook.
  calls.clear();
  DeviceEvent focusLost;
  focusLost.type = Type::FocusLost;
  input.queue(focusLost);
  step("Fire");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(input.isKeyDown("Fire"));
}

TEST_F(InputTest, PadAndKeyTogetherMakeOnePressAndOneRelease) {
  input.mapJoystickButton("0, 2", "Fire");
  downNow(219);
  EXPECT_EQ(edgeText(stepEdges()), "Fire+");
  input.queue(padEvent(Type::PadDown, "0, 2"));
  // The pad input is already down when the key comes up, so one source takes over from the other
  // without an edge. The release is reported when the last source lets go.
  upNow(219);
  EXPECT_EQ(edgeText(stepEdges()), "");
  input.queue(padEvent(Type::PadUp, "0, 2"));
  EXPECT_EQ(edgeText(stepEdges()), "Fire-");
}

TEST_F(InputTest, PadInputBeforeEnablingIsIgnored) {
  Input fresh;
  fresh.define("Jump", makeList({186}));
  fresh.mapJoystickButton("0, 3", "Jump");
  fresh.queue(padEvent(Type::PadDown, "0, 3"));
  fresh.queue(keyEvent(Type::KeyDown, 186));
  // Before enable(), key events are ignored as well as pad events, and no hook runs.
  fresh.applyQueued(hooks);
  EXPECT_FALSE(fresh.isKeyDown("Jump"));
  EXPECT_TRUE(calls.empty());
  fresh.enable();
  // Calling enable() twice must not disturb anything.
  fresh.enable();
  fresh.enableJoystick();
  fresh.queue(padEvent(Type::PadDown, "0, 3"));
  fresh.applyQueued(hooks);
  EXPECT_TRUE(fresh.isKeyDown("Jump"));
}

TEST_F(InputTest, SimulatedPressesActLikeRealOnes) {
  watched = "SPACE";
  // A simulated press is not queued: its hook runs during this call, with the control already
  // down. The hook gets 32 both as key and as character code.
  input.simulateKeyPress("SPACE", hooks);
  EXPECT_EQ(calls, std::vector<std::string>{"press 32/32 down pressed"});
  // The press was made before this step began, and the step still sees it as new, with its flag
  // and its edge.
  StepSeen held = step("SPACE");
  EXPECT_TRUE(held.down && held.pressed);
  EXPECT_EQ(edgeText(held.edges), "SPACE+");
  EXPECT_TRUE(step("SPACE").down);  // stays down until released

  input.simulateKeyRelease("SPACE", hooks);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "release 32 up released");
  EXPECT_EQ(edgeText(stepEdges()), "SPACE-");

  // A press and release inside one step reach the key-state handlers as one tap.
  input.simulateKeyPress("Right", hooks);
  // A simulated release is not held back as a queued one would be, so both changes fall in one
  // step, for both controls on key 39.
  input.simulateKeyRelease("Right", hooks);
  EXPECT_EQ(edgeText(stepEdges()), "Right+- RIGHTARW+-");
}

TEST_F(InputTest, SimulationsThatCannotPressDoNothing) {
  input.define("Empty", makeList());
  // "Empty" has no key and "Word" holds text that is no number, so neither gives a key to press.
  // "space" fails because names are matched exactly.
  input.define("Word", makeList({"Z"}));
  for (const char* name : {"Nothing", "space", "Empty", "Word"}) {
    input.simulateKeyPress(name, hooks);
    input.simulateKeyRelease(name, hooks);
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(stepEdges().empty());
  // Already held by the player: no second press.
  downNow(32);
  input.applyQueued(hooks);
  calls.clear();
  // Key 32 is already down, so the hook must not run a second time.
  input.simulateKeyPress("SPACE", hooks);
  EXPECT_TRUE(calls.empty());
}

TEST_F(InputTest, SimulatedReleaseLetsGoOfTheKeyItPressed) {
  input.simulateKeyPress("Fire", hooks);
  input.codes("Fire")->assign({67});
  // The press took 219, the first key of the list. The release has to remember it, for going by
  // the new list would release 67 and leave 219 held.
  input.simulateKeyRelease("Fire", hooks);
  EXPECT_FALSE(input.isKeyDown("Fire"));
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "release 219");
}

TEST_F(InputTest, MouseClickIsHeldForOneStep) {
  input.queue(mouseEvent(Type::MouseMove, 10, 20));
  input.queue(mouseEvent(Type::MouseDown, 100, 50));
  input.queue(mouseEvent(Type::MouseUp, 101, 51));
  input.applyQueued(hooks);
  EXPECT_TRUE(input.isMouseDown());
  EXPECT_TRUE(input.mousePressedThisStep());
  // The position is still that of the press. The release at 101, 51 is held back together with its
  // coordinates, so a handler reads where the click was made.
  EXPECT_EQ(input.mouseX(), 100);
  EXPECT_EQ(input.mouseY(), 50);
  input.endStep();
  input.applyQueued(hooks);
  EXPECT_FALSE(input.isMouseDown());
  EXPECT_FALSE(input.mousePressedThisStep());
  EXPECT_TRUE(input.mouseReleasedThisStep());
  EXPECT_EQ(input.mouseX(), 101);
  input.endStep();
  EXPECT_FALSE(input.mouseReleasedThisStep());
  EXPECT_TRUE(calls.empty());  // a click is no key press
}

TEST_F(InputTest, FocusLossReleasesEverythingQuietly) {
  input.mapJoystickButton("0, 0", "Jump");
  // Holds one input of each kind: a key, a mapped button, an axis and the mouse.
  downNow(39);
  input.queue(padEvent(Type::PadDown, "0, 0"));
  input.queue(axisEvent(5, 1));
  input.queue(mouseEvent(Type::MouseDown, 1, 1));
  stepEdges();
  calls.clear();
  DeviceEvent lost;
  lost.type = Type::FocusLost;
  input.queue(lost);
  // The controls report their release edges, so key-state handlers learn of it even though no hook
  // runs.
  EXPECT_EQ(edgeText(stepEdges()), "Right- Jump- RIGHTARW-");
  EXPECT_FALSE(input.isMouseDown());
  // The system's late key-up and the axis coming back report nothing.
  upNow(39);
  input.queue(axisEvent(5, 0));
  // Focus loss has also let go of the axis, so this crossing counts as a new press and is the one
  // call expected below.
  input.queue(axisEvent(5, 1));
  input.applyQueued(hooks);
  EXPECT_EQ(calls, std::vector<std::string>{"pad 0, +axis 5"});
}

TEST_F(InputTest, MalformedDeviceValuesAreLoggedAndHarmless) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  input.define("Broken", makeList({88, 0}));  // as a damaged saved control reads back
  // "Broken" lists code 0, so accepting this event would press it.
  input.queue(keyEvent(Type::KeyDown, 0));
  input.queue(keyEvent(Type::KeyDown, -5));
  input.queue(axisEvent(1, 0.9));
  input.queue(axisEvent(1, nan));
  input.queue(axisEvent(-1, 1));
  input.queue(mouseEvent(Type::MouseMove, 5, 6));
  // A position that is not finite is dropped, and the mouse stays at 5, 6.
  input.queue(mouseEvent(Type::MouseMove, nan, std::numeric_limits<double>::infinity()));
  input.applyQueued(hooks);
  input.applyQueued(hooks);
  EXPECT_FALSE(input.isKeyDown("Broken"));
  EXPECT_EQ(calls, std::vector<std::string>{"pad 0, +axis 1"});
  EXPECT_EQ(input.mouseX(), 5);
  EXPECT_EQ(input.mouseY(), 6);
  input.setJoySensitivity(nan);
  input.setJoySensitivity(-1);
  // Neither NaN nor a negative number is taken over, so the default is still in force.
  EXPECT_EQ(input.joySensitivity(), Input::kDefaultJoySensitivity);
  input.define("Null", nullptr);
  // A null list is replaced by an empty one, so the control counts as defined and its list can be
  // used.
  ASSERT_NE(input.codes("Null"), nullptr);
  EXPECT_TRUE(input.codes("Null")->empty());
  EXPECT_EQ(logLines.size(), 8u);
}

TEST_F(InputTest, AFailingHandlerDoesNotStopTheOtherEvents) {
  hooks.anyKeyPressed = [](int, int) { throw std::runtime_error("boom"); };
  downNow(88);
  downNow(90);
  // Each key is recorded before its hook runs, so both controls are down although the hook throws
  // both times. Every failure is caught for its own event and logged with its message.
  input.applyQueued(hooks);
  EXPECT_TRUE(input.isKeyDown("X"));
  EXPECT_TRUE(input.isKeyDown("Z"));
  // Stops the test before indexing into a list that may be empty.
  ASSERT_EQ(logLines.size(), 2u);
  EXPECT_NE(logLines[0].find("boom"), std::string::npos);
}

TEST_F(InputTest, AMouseDragFarEnoughAlongOneAxisIsASwipeForTheStepOfTheRelease) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    bool up, down, left, right;
  } cases[] = {
      {"up", 200, 250, 200, 100, true, false, false, false},
      {"down, a little sideways", 200, 50, 230, 250, false, true, false, false},
      {"left", 400, 100, 100, 120, false, false, true, false},
      {"right", 100, 100, 300, 90, false, false, false, true},
      {"too short", 200, 200, 200, 170, false, false, false, false},
      {"a click", 50, 50, 50, 50, false, false, false, false},
  };
  // Y grows downwards, so going from 250 to 100 is a swipe up. The second case moves 30 across and
  // 200 down, and the longer axis decides. A movement of 30 alone is too short to count in either
  // direction.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.queue(mouseEvent(Type::MouseDown, c.x0, c.y0));
    input.applyQueued(hooks);
    // The press gets a step of its own. Queued in the same pass, the release would be held back
    // and the swipe could not be read after the next applyQueued().
    input.endStep();
    input.queue(mouseEvent(Type::MouseMove, c.x1, c.y1));
    input.queue(mouseEvent(Type::MouseUp, c.x1, c.y1));
    input.applyQueued(hooks);
    EXPECT_EQ(input.swipedUp(), c.up);
    EXPECT_EQ(input.swipedDown(), c.down);
    EXPECT_EQ(input.swipedLeft(), c.left);
    EXPECT_EQ(input.swipedRight(), c.right);
    input.endStep();
    EXPECT_FALSE(input.swipedThisStep()) << "the swipe lasts one step";
  }
}

}  // namespace
}  // namespace dx
