/*
 * Checks the path a replay takes from text to device events. parseReplay turns the text into
 * events sorted by step, or into an error that names the line, and ReplayQueue then hands them out
 * as take is called with rising step numbers. A control's name is turned into keys only inside
 * take, from the Input given to that call, so bindings and the order of calls affect the result.
 * Problems found at that stage go into the optional list of complaints, while reading and parsing
 * problems come back in the result's error.
 */
#include "app/replay.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace dx {
namespace {

using Type = DeviceEvent::Type;

TEST(ReplayParseTest, EveryActionAndComments) {
  auto r = parseReplay(
      "# a replay\n"
      "120 press Fire\n"
      "\n"
      "180 release Fire   # let go\n"
      "300 key 65 down\n"
      "400 mouse 240.5 160 down\n"
      "410 mouse 240 160 up\n"
      "500 pad \"0, 7\" down\n"
      "  0 press \"+\"\r\n");
  ASSERT_TRUE(r.error.empty()) << r.error;
  // The comment line and the blank line give no event. This check must stop the test, since the
  // indexing below would otherwise run past the end.
  ASSERT_EQ(r.events.size(), 7u);
  // Sorted by step; the control named "+" comes first.
  EXPECT_EQ(r.events[0].step, 0);
  EXPECT_EQ(r.events[0].control, "+");
  EXPECT_EQ(r.events[1].kind, ReplayEvent::Kind::Press);
  EXPECT_EQ(r.events[1].control, "Fire");
  EXPECT_EQ(r.events[1].line, 2);
  EXPECT_EQ(r.events[2].kind, ReplayEvent::Kind::Release);
  EXPECT_EQ(r.events[3].keyCode, 65);
  EXPECT_TRUE(r.events[3].down);
  EXPECT_EQ(r.events[4].x, 240.5);
  EXPECT_EQ(r.events[4].y, 160);
  EXPECT_FALSE(r.events[5].down);
  // The quotes are stripped, but the comma and space between them stay part of one word.
  EXPECT_EQ(r.events[6].pad, "0, 7");
}

TEST(ReplayParseTest, TouchLinesGiveEachFingerItsDownMovesAndUp) {
  auto r = parseReplay(
      "20 touch 1 430 270 down\n"
      "21 touch 1 465.5 270 move\n"
      "21 touch 2 30 300 down\n"
      "90 touch 1 465 270 up\n");
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_EQ(r.events.size(), 4u);
  Input input;
  ReplayQueue queue(r.events);
  // One call returns everything due up to step 21, so the event of step 20 comes along. The two
  // events of step 21 keep their order in the text: finger 1 moves before finger 2 goes down.
  const auto first = queue.take(21, input);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].type, Type::TouchDown);
  EXPECT_EQ(first[1].type, Type::TouchMove);
  EXPECT_EQ(first[1].finger, 1);
  EXPECT_DOUBLE_EQ(first[1].x, 465.5);
  EXPECT_EQ(first[2].finger, 2);
  EXPECT_EQ(queue.take(90, input).at(0).type, Type::TouchUp);
}

TEST(ReplayParseTest, ABadLineIsAnErrorNamingIt) {
  using namespace std::string_literals;
  // The text is a std::string so that a literal with the s suffix keeps its bytes after an
  // embedded NUL. The error is only the start of the expected message.
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"10 press Fire\nfire 10\n", "line 2: the step"},
      {"-5 press Fire\n", "line 1: the step"},
      {"10\n", "line 1: the step has no action"},
      {"10 jump\n", "line 1: unknown action \"jump\""},
      {"10 press\n", "line 1: expected"},
      {"10 press Fire now\n", "line 1: expected"},
      {"10 key 65\n", "line 1: expected"},
      {"10 key A down\n", "line 1: a key code"},
      {"10 key 70000 down\n", "line 1: a key code"},
      {"10 key 65 pressed\n", "line 1: expected down or up"},
      {"10 mouse 1 nan down\n", "line 1: a position"},
      {"10 touch 1 2 3\n", "line 1: expected \"STEP touch"},
      {"10 touch -1 2 3 down\n", "line 1: a finger id"},
      {"10 touch 1 2 inf down\n", "line 1: a position"},
      {"10 touch 1 2 3 drag\n", "line 1: expected down, move or up"},
      {"10 mouse 1 2 3 down\n", "line 1: expected"},
      {"# ok\n\n10 pad \"0, 7 down\n", "line 3: a quote is not closed"},
      {"10 pad \"\" down\n", "line 1: a pad input"},
      // A NUL would otherwise cut a name or a number short, or hide in a comment.
      {"10 press Fire\n20 press Fi\0re\n"s, "line 2: the line holds a NUL byte"},
      {"10\0 press Fire\n"s, "line 1: the line holds a NUL byte"},
      {"# a comment\0\n"s, "line 1: the line holds a NUL byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    auto r = parseReplay(c.text);
    // One bad line drops the whole replay: "10 press Fire" ahead of "fire 10" leaves no event
    // behind.
    EXPECT_TRUE(r.events.empty()) << c.text;
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave: " << r.error;
  }
  EXPECT_NE(readReplayFile("/nonexistent/replay.txt").error.find("cannot be read"), std::string::npos);
}

// Replay text repeated in a message is escaped and cut as command-line arguments are, so a
// line can neither drive the terminal nor flood it.
TEST(ReplayParseTest, TextRepeatedInAMessageIsEscapedAndCutShort) {
  const std::string huge(4000, 'z');
  struct Case {
    const char* label;
    std::string text;
    std::string shows;
  };
  const Case cases[] = {
      {"a terminal title in the action", "10 \x1b]0;OWNED\x07\n", R"(unknown action "\u001b]0;OWNED\u0007")"},
      {"a colour in a key code", "10 key 6\x1b[31m5 down\n", R"(not "6\u001b[31m5")"},
      {"a long position", "10 mouse " + huge + " 1 down\n", "… (4000 bytes)"},
      {"a long action", "10 " + huge + "\n", "… (4000 bytes)"},
      {"a long stage", "10 touch 1 2 3 " + huge + "\n", "… (4000 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string error = parseReplay(c.text).error;
    EXPECT_NE(error.find(c.shows), std::string::npos) << error.substr(0, 300);
    EXPECT_LT(error.size(), 300u);
    // The unsigned type matters: the bytes of "…" are above 0x7F and would be negative as a signed
    // char, failing this check.
    for (unsigned char ch : error) EXPECT_GE(ch, 0x20) << error;
  }

  // Built by hand to reach the message made in take rather than in parseReplay. No control is
  // defined in the Input, so the press finds no key and is complained about.
  ReplayEvent press;
  press.kind = ReplayEvent::Kind::Press;
  press.control = "\x1b[2J" + huge;
  press.line = 4;
  Input input;
  ReplayQueue queue({press});
  std::vector<std::string> complaints;
  queue.take(0, input, &complaints);
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_EQ(complaints[0].rfind(R"(Replay line 4: the control "\u001b[2J)", 0), 0u) << complaints[0].substr(0, 300);
  EXPECT_LT(complaints[0].size(), 300u);
}

// Any read error ends the replay's reading with the file and the system's reason: a replay
// that played nothing must never pass for one that played.
TEST(ReplayParseTest, AReplayThatCannotBeReadSaysWhichAndWhy) {
  // On Linux this file opens, but reading from its start fails with EIO because nothing is mapped
  // at address 0. That reaches the read error rather than a failure to open.
  const std::string error = readReplayFile("/proc/self/mem").error;
  EXPECT_EQ(error.rfind("/proc/self/mem: cannot be read: ", 0), 0u) << error;
  EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
  EXPECT_NE(readReplayFile("/proc/self").error.find("not a regular file"), std::string::npos);
}

TEST(ReplayQueueTest, HandsOutEventsWhenTheirStepHasRunWithTheCurrentBindings) {
  Input input;
  input.define("Fire", makeList({219}));
  // A key may be given as a number or as text: "68" comes out as key code 68.
  input.define("Right", makeList({39, "68"}));
  auto r = parseReplay(
      "0 press Right\n"
      "2 press Fire\n"
      "2 key 65 down\n"
      "3 release Fire\n"
      "4 mouse 10 20 down\n"
      "5 pad \"0, +axis 5\" down\n"
      "6 pad \"0, +axis 5\" up\n"
      "6 pad \"0, up hat\" down\n"
      "7 press Nothing\n");
  ASSERT_TRUE(r.error.empty()) << r.error;
  ReplayQueue q(r.events);
  auto first = q.take(0, input);
  ASSERT_EQ(first.size(), 2u);  // every key of "Right"
  EXPECT_EQ(first[0].keyCode, 39);
  EXPECT_EQ(first[1].keyCode, 68);
  EXPECT_TRUE(q.take(1, input).empty());
  // A rebinding made in the meantime counts.
  input.define("Fire", makeList({88}));
  // The queue was built while Fire meant 219, yet the press gives 88, because the name is looked
  // up at this call.
  auto second = q.take(2, input);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].type, Type::KeyDown);
  EXPECT_EQ(second[0].keyCode, 88);
  EXPECT_EQ(second[1].keyCode, 65);
  EXPECT_EQ(second[1].charCode, 'a');
  // Steps 3 to 6 are handed out together: the release, the mouse press, the axis down and up, and
  // the hat make five.
  auto rest = q.take(6, input);
  ASSERT_EQ(rest.size(), 5u);
  EXPECT_EQ(rest[0].type, Type::KeyUp);
  EXPECT_EQ(rest[1].type, Type::MouseDown);
  EXPECT_EQ(rest[1].x, 10);
  EXPECT_EQ(rest[2].type, Type::PadAxis);
  EXPECT_EQ(rest[2].axis, 5);
  // An axis has no down or up event of its own: down on "+axis 5" becomes the value 1 and up
  // becomes 0. The hat below stays a PadDown carrying its text.
  EXPECT_EQ(rest[2].axisValue, 1);
  EXPECT_EQ(rest[3].type, Type::PadAxis);
  EXPECT_EQ(rest[3].axisValue, 0);
  EXPECT_EQ(rest[4].type, Type::PadDown);
  EXPECT_EQ(rest[4].pad, "0, up hat");
  std::vector<std::string> complaints;
  // A control without a binding gives no event, only a complaint with its line in the text. Its
  // entry is still used up, so the queue counts as done.
  EXPECT_TRUE(q.take(100, input, &complaints).empty());
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_NE(complaints[0].find("line 9"), std::string::npos);
  EXPECT_TRUE(q.done());
}

}  // namespace
}  // namespace dx
