/*
 * Checks that recorded device input replays to the same game. One half calls the recorder's line()
 * directly and compares the replay text it returns for single events and for sequences that depend
 * on earlier ones. The other half plays a scripted session through poll(), parses the recorded
 * text and feeds it to a second harness whose snapshot must match. The scripted devices and the
 * recorder read one shared step counter, so the test has to update it after every frame, before
 * the next poll.
 */
#include "app/input_recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/replay.h"
#include "app/snapshot.h"
#include "platform/input/input.h"
#include "support/packs/hero_pack.h"

namespace dx {
namespace {

using testing::SceneHarness;
using Type = DeviceEvent::Type;

DeviceEvent event(Type type) {
  DeviceEvent e;
  e.type = type;
  return e;
}

DeviceEvent key(int code, bool down) {
  DeviceEvent e = event(down ? Type::KeyDown : Type::KeyUp);
  e.keyCode = code;
  return e;
}

// The finger matters for touch events only, so mouse cases leave it at 0.
DeviceEvent at(Type type, double x, double y, long long finger = 0) {
  DeviceEvent e = event(type);
  e.x = x;
  e.y = y;
  e.finger = finger;
  return e;
}

DeviceEvent pad(Type type, const std::string& name) {
  DeviceEvent e = event(type);
  e.pad = name;
  return e;
}

DeviceEvent axis(int index, double value) {
  DeviceEvent e = event(Type::PadAxis);
  e.axis = index;
  e.axisValue = value;
  return e;
}

// The devices of a window, as a test script: each poll hands out the events due by the
// number of steps run, as a person's presses arrive between frames.
class ScriptedDevices : public InputSource {
 public:
  // Keeps a reference, not a copy: poll() sees later changes of the caller's counter, which must
  // outlive this object.
  explicit ScriptedDevices(const long& stepsRun) : stepsRun_(stepsRun) {}
  std::map<long, std::vector<DeviceEvent>> script;
  void poll(std::vector<DeviceEvent>& out) override {
    // The map is sorted by step, so the first entry is the earliest one left. Comparing with <=
    // and looping hands out entries whose step fell inside a longer frame: an entry for step 2
    // still comes out when the count goes from 1 to 3.
    while (!script.empty() && script.begin()->first <= stepsRun_) {
      out.insert(out.end(), script.begin()->second.begin(), script.begin()->second.end());
      // Erasing the entry keeps a later poll from handing out the same events again.
      script.erase(script.begin());
    }
  }

 private:
  const long& stepsRun_;
};

TEST(InputRecorderTest, EachDeviceEventIsWrittenAsTheReplayLineThatGivesItBack) {
  struct Case {
    const char* name;
    DeviceEvent event;
    const char* line;  // empty: nothing is written
  };
  const Case cases[] = {
      {"a key going down", key(90, true), "12 key 90 down"},
      {"a key coming up", key(39, false), "12 key 39 up"},
      {"a click at a stage position", at(Type::MouseDown, 240.5, 160), "12 mouse 240.50 160.00 down"},
      {"the button let go", at(Type::MouseUp, 10, 300.25), "12 mouse 10.00 300.25 up"},
      {"a pad button", pad(Type::PadDown, "0, 7"), "12 pad \"0, 7\" down"},
      {"a pad hat let go", pad(Type::PadUp, "0, up hat"), "12 pad \"0, up hat\" up"},
      {"a pad input the replay could not read back", pad(Type::PadDown, "0, \"7"), ""},
      {"a pointer move, which a click carries itself", at(Type::MouseMove, 5, 5), ""},
      {"the window losing focus", event(Type::FocusLost), ""},
      {"a finger of a device's own large id", at(Type::TouchDown, 430, 270, 1LL << 40),
       "12 touch 1 430.00 270.00 down"},
  };
  Input input;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case, so that no held axis or numbered finger carries over; the
    // touch case relies on this to get number 1 for the id 1 << 40.
    long steps = 12;
    ScriptedDevices devices(steps);
    std::ostringstream out;
    InputRecorder recorder(
        devices, [&] { return steps; }, input, out);
    // value_or makes "no line" an empty string, which is how the table spells an event that is not
    // recorded.
    EXPECT_EQ(recorder.line(12, c.event).value_or(""), c.line);
  }
}

// One recorder serves the whole test on purpose: each expected line depends on the axis side and
// the fingers left by the calls before it.
TEST(InputRecorderTest, APadAxisIsWrittenOnlyWhenItChangesSideAndFingersKeepTheirNumbers) {
  Input input;
  long steps = 0;
  ScriptedDevices devices(steps);
  std::ostringstream out;
  InputRecorder recorder(
      devices, [&] { return steps; }, input, out);
  EXPECT_EQ(recorder.line(1, axis(0, 0.05)), std::nullopt);  // within the sensitivity
  EXPECT_EQ(recorder.line(2, axis(0, 0.9)).value_or(""), "2 pad \"0, +axis 0\" down");
  // Still on the positive side, as at 0.9, so nothing changed for the replay.
  EXPECT_EQ(recorder.line(3, axis(0, 0.95)), std::nullopt);
  // Jumping from 0.9 to -0.9 without a stop at the centre gives two lines in one result, the old
  // side's release first, so the replay does not hold both sides at once.
  EXPECT_EQ(recorder.line(4, axis(0, -0.9)).value_or(""), "4 pad \"0, +axis 0\" up\n4 pad \"0, -axis 0\" down");
  EXPECT_EQ(recorder.line(5, axis(0, 0)).value_or(""), "5 pad \"0, -axis 0\" up");

  // Numbers are given in the order the fingers go down, whatever the device calls them: 900
  // becomes 1 and 77 becomes 2.
  EXPECT_EQ(recorder.line(6, at(Type::TouchDown, 1, 2, 900)).value_or(""), "6 touch 1 1.00 2.00 down");
  EXPECT_EQ(recorder.line(6, at(Type::TouchDown, 3, 4, 77)).value_or(""), "6 touch 2 3.00 4.00 down");
  EXPECT_EQ(recorder.line(7, at(Type::TouchMove, 5, 4, 77)).value_or(""), "7 touch 2 5.00 4.00 move");
  EXPECT_EQ(recorder.line(8, at(Type::TouchUp, 1, 2, 900)).value_or(""), "8 touch 1 1.00 2.00 up");
  // Finger 900 has gone up and freed number 1, so the new finger 55 takes it while 77 still holds
  // 2.
  EXPECT_EQ(recorder.line(9, at(Type::TouchDown, 6, 6, 55)).value_or(""), "9 touch 1 6.00 6.00 down");
  EXPECT_EQ(recorder.line(9, at(Type::TouchMove, 6, 6, 12345)), std::nullopt);  // never went down
}

// The hero of the movement mission walks right, jumps twice and turns back, played as a
// window plays (one poll, then a frame of one to three steps); the recording replayed the way
// --input replays lands on the same snapshot.
TEST(InputRecorderTest, ARecordedSessionReplaysToTheSameSnapshot) {
  // Builds the mission anew for each harness, so the played run and the replays start from the
  // same description.
  auto desc = [] {
    return testing::heroMission({testing::animationManagerUse(), testing::onGroundUse(), testing::walkingUse(),
                                 testing::slowdownUse(), testing::jumpingUse(), testing::fallingUse(),
                                 testing::gunDoubleUse()});
  };
  SceneHarness played(desc());
  const Input& bindings = played.engine().input();
  // Key codes are read from the engine's bindings, so the script follows the controls if their
  // default keys change.
  const int right = static_cast<int>(bindings.codes("Right")->at(0).number());
  const int left = static_cast<int>(bindings.codes("Left")->at(0).number());
  const int jump = static_cast<int>(bindings.codes("Jump")->at(0).number());

  long stepsRun = 0;
  ScriptedDevices devices(stepsRun);
  devices.script = {{3, {key(right, true)}},  {30, {key(jump, true)}},
                    {45, {key(jump, false)}}, {90, {key(jump, true), at(Type::MouseMove, 1, 1)}},
                    {93, {key(jump, false)}}, {150, {key(right, false), key(left, true)}},
                    {210, {key(left, false)}}};
  std::ostringstream recorded;
  InputRecorder recorder(
      devices, [&] { return stepsRun; }, played.engine().input(), recorded);
  // The poll comes before the frame's steps and the counter is updated after them, so an event is
  // recorded with the step count at which the engine receives it. Frames run 1, 2, 3, 1, ...
  // steps, so the loop may end past 260.
  for (int frame = 0; stepsRun < 260; ++frame) {
    std::vector<DeviceEvent> events;
    recorder.poll(events);
    for (const DeviceEvent& e : events) played.engine().queueDeviceEvent(e);
    const int steps = 1 + frame % 3;
    played.step(steps);
    stepsRun = played.engine().stepCount();
  }
  // Had the hero stood still, equal snapshots would say little about the recorded input.
  ASSERT_GT(played.hero()->getX(), 150) << "the session should have moved the hero\n" << recorded.str();

  const ReplayParse parsed = parseReplay(recorded.str());
  ASSERT_TRUE(parsed.error.empty()) << parsed.error << "\n" << recorded.str();
  // The script holds nine events; the mouse move is not written, which leaves eight.
  ASSERT_EQ(parsed.events.size(), 8u) << recorded.str();
  auto replay = [&](std::vector<ReplayEvent> events) {
    SceneHarness replayed(desc());
    ReplayQueue queue(std::move(events));
    // Runs to the step the played session really reached, one step at a time, asking the queue
    // before each step just as the recorder polled before each frame.
    while (replayed.engine().stepCount() < played.engine().stepCount()) {
      for (const DeviceEvent& e : queue.take(replayed.engine().stepCount(), replayed.engine().input()))
        replayed.engine().queueDeviceEvent(e);
      replayed.step();
    }
    return makeSnapshot(replayed.engine()).dump(1);
  };
  const std::string snapshot = makeSnapshot(played.engine()).dump(1);
  EXPECT_EQ(replay(parsed.events), snapshot);
  // A recording a step late would not do: the snapshot tells the steps apart.
  std::vector<ReplayEvent> late = parsed.events;
  // Moves every event one step later; if the snapshot still matched, the equality above could not
  // detect a recording that is off by one.
  for (ReplayEvent& e : late) ++e.step;
  EXPECT_NE(replay(late), snapshot);
}

}  // namespace
}  // namespace dx
