/*
 * Checks the key bindings the game starts with, by defining them on a real Input and driving it
 * with made-up key events. The fixture defines the internal controls first and then constructs
 * MyAssets, which adds the game's own, so the positions in controlNames depend on that order.
 * Tests either read the codes bound to a control, or hold a key and ask which controls are down.
 * The last test reads the table directly, without an Input.
 */
#include "config/default_controls.h"

#include <gtest/gtest.h>

#include "config/my_assets.h"
#include "platform/input/input.h"
#include "platform/input/key_codes.h"

namespace dx {
namespace {

DeviceEvent key(int code, bool down) {
  DeviceEvent e;
  e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
  e.keyCode = code;
  return e;
}

class DefaultControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input.setLogSink([](const std::string&) {});
    input.defineInternalControls();
    // The object is gone when SetUp returns; the controls its constructor defined stay, because
    // they live in input.
    MyAssets assets(input);
  }
  // Queues the event and applies it at once, so the state can be checked right after the call.
  // Each hold needs a letGo with the same code, or the key carries over into the next check of the
  // same test.
  void hold(int code) {
    input.queue(key(code, true));
    input.applyQueued({});
  }
  void letGo(int code) {
    input.queue(key(code, false));
    input.applyQueued({});
  }
  // Gives -1 for an unknown control and also for one with no code or several, so a match with a
  // real key code proves that the control has exactly that one key.
  int onlyCode(const std::string& control) const {
    List codes = input.codes(control);
    if (!codes || codes->size() != 1) return -1;
    return static_cast<int>(codes->front().number());
  }
  Input input;
};

TEST_F(DefaultControlsTest, DefinesFiftyNineControlsInTableOrderAfterTheInternalOnes) {
  const auto& names = input.controlNames();
  ASSERT_EQ(names.size(), 61u);
  EXPECT_EQ(names[0], Input::kShiftControl);
  EXPECT_EQ(names[1], Input::kControlControl);
  const std::vector<std::string> expectedStart = {"Right", "Duck",     "Left",   "Climb", "Jump", "Fire",
                                                  "ESC",   "Grenades", "Reload", "Kick",  "A",    "B"};
  for (size_t i = 0; i < expectedStart.size(); ++i) EXPECT_EQ(names[2 + i], expectedStart[i]) << i;
  // The two internal controls come first, so row n of the table sits at 2 + n. A is row 10, which
  // puts Z at 10 + 25 = 35.
  EXPECT_EQ(names[2 + 35], "Z");
  EXPECT_EQ(names[2 + 36], "SHIFT");
  EXPECT_EQ(names[2 + 43], "1");
  EXPECT_EQ(names[2 + 51], "9");
  EXPECT_EQ(names[2 + 52], "0");
  EXPECT_EQ(names.back(), "Screengrab");
  // The internal controls keep their own keys.
  EXPECT_EQ(onlyCode(Input::kShiftControl), 16);
  EXPECT_EQ(onlyCode(Input::kControlControl), 17);
}

TEST_F(DefaultControlsTest, EachControlHasTheKeyItsNameSays) {
  struct Row {
    const char* control;
    const char* keyConstant;
  };
  const Row rows[] = {
      {"Right", "RIGHT"},
      {"Duck", "DOWN"},
      {"Left", "LEFT"},
      {"Climb", "UP"},
      {"Jump", "SEMICOLON"},
      {"Fire", "LEFTBRACKET"},
      {"ESC", "ESCAPE"},
      {"Grenades", "QUOTE"},
      {"Reload", "RIGHTBRACKET"},
      {"Kick", "BACKSLASH"},
      {"SHIFT", "SHIFT"},
      {"SPACE", "SPACE"},
      {"RETURN", "ENTER"},
      {"UPARW", "UP"},
      {"LEFTARW", "LEFT"},
      {"RIGHTARW", "RIGHT"},
      {"DOWNARW", "DOWN"},
      {"0", "NUMBER_0"},
      {"5", "NUMBER_5"},
      {"Recon", "COMMA"},
      {"Delete", "BACKSPACE"},
      {"-", "MINUS"},
      {"+", "EQUAL"},
      {"MobilePause", "BACKQUOTE"},
      {"Screengrab", "TAB"},
      {"A", "A"},
      {"P", "P"},
      {"Z", "Z"},
  };
  for (const Row& r : rows) {
    int expected = keyCodeByName(r.keyConstant);
    // The name must resolve to a real code first; otherwise two failed lookups could both give -1
    // and compare as equal.
    ASSERT_GT(expected, 0) << r.keyConstant;
    EXPECT_EQ(onlyCode(r.control), expected) << r.control;
  }
  // Letter and digit keys have their ASCII values as codes, so the character itself is the
  // expected number: 'A' is 65 and '0' is 48.
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(onlyCode(std::string(1, c)), c);
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(onlyCode(std::string(1, c)), c);
}

TEST_F(DefaultControlsTest, SharedArrowKeysDriveBothControls) {
  const std::pair<const char*, const char*> pairs[] = {
      {"Right", "RIGHTARW"}, {"Duck", "DOWNARW"}, {"Left", "LEFTARW"}, {"Climb", "UPARW"}};
  // Both controls of a pair are bound to one key, so a single press must set both and a single
  // release must clear both.
  for (auto [a, b] : pairs) {
    int code = onlyCode(a);
    hold(code);
    EXPECT_TRUE(input.isKeyDown(a)) << a;
    EXPECT_TRUE(input.isKeyDown(b)) << b;
    letGo(code);
    EXPECT_FALSE(input.isKeyDown(a)) << a;
    EXPECT_FALSE(input.isKeyDown(b)) << b;
  }
}

TEST_F(DefaultControlsTest, ActionKeysAreTheBracketsNotTheMissionLetters) {
  // 186 is the semicolon key and 219 the left bracket, as bound in the table above.
  hold(186);
  EXPECT_TRUE(input.isKeyDown("Jump"));
  hold(219);
  EXPECT_TRUE(input.isKeyDown("Fire"));
  letGo(186);
  letGo(219);
  // X, C and Z drive only their letter controls until a mission rebinds.
  for (int code : {88, 67, 90}) {
    hold(code);
    // The code is also the letter's ASCII value, so the cast gives the control's name: 88 becomes
    // "X".
    EXPECT_TRUE(input.isKeyDown(std::string(1, static_cast<char>(code))));
    for (const char* action : {"Fire", "Grenades", "Jump"}) EXPECT_FALSE(input.isKeyDown(action)) << code;
    letGo(code);
  }
}

TEST_F(DefaultControlsTest, BackspaceIsDeleteAndTheDeleteKeyIsNothing) {
  hold(8);
  EXPECT_TRUE(input.isKeyDown("Delete"));
  letGo(8);
  // Key 8 was released first, so the control named Delete must be up here too; key 46 may not set
  // even an internal control.
  hold(46);
  for (const std::string& name : input.controlNames()) EXPECT_FALSE(input.isKeyDown(name)) << name;
}

TEST_F(DefaultControlsTest, NamesAreCaseSensitive) {
  // An unknown name gives a null list from codes and false from isKeyDown, not an error.
  EXPECT_FALSE(input.codes("esc"));
  EXPECT_FALSE(input.codes("fire"));
  EXPECT_FALSE(input.codes("a"));
  hold(27);
  EXPECT_TRUE(input.isKeyDown("ESC"));
  EXPECT_FALSE(input.isKeyDown("esc"));
  EXPECT_FALSE(input.isKeyDown("NoSuchControl"));
}

TEST(DefaultControlsTableTest, NoControlIsNamedTwice) {
  std::set<std::string> seen;
  // insert gives false for a name already in the set, so the failure message names the repeated
  // control.
  for (const auto& row : defaultControls()) EXPECT_TRUE(seen.insert(row.control).second) << row.control;
  EXPECT_EQ(seen.size(), 59u);
}

}  // namespace
}  // namespace dx
