/*
 * Checks the lookups between numeric key codes and key names, and the character a key gives with
 * and without shift. Fixed pairs pin both lookups to known values, a sweep over 0 to 255 checks
 * that one undoes the other, and unmatched input must give -1 for a name or an empty string for a
 * code.
 */
#include <gtest/gtest.h>

#include "platform/input/key_codes.h"

namespace dx {
namespace {

TEST(KeyCodes, NamesAndCodesRoundTrip) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {37, "LEFT"},
      {38, "UP"},
      {39, "RIGHT"},
      {40, "DOWN"},
      {186, "SEMICOLON"},
      {219, "LEFTBRACKET"},
      {221, "RIGHTBRACKET"},
      {222, "QUOTE"},
      {8, "BACKSPACE"},
      {46, "DELETE"},
      {13, "ENTER"},
      {27, "ESCAPE"},
      {65, "A"},
      {88, "X"},
      {90, "Z"},
      {48, "NUMBER_0"},
      {57, "NUMBER_9"},
      {96, "NUMPAD_0"},
      {105, "NUMPAD_9"},
      {112, "F1"},
      {121, "F10"},
      {126, "F15"},
      {192, "BACKQUOTE"},
      {20, "CAPS_LOCK"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyName(c.code), c.name) << c.code;
    EXPECT_EQ(keyCodeByName(c.name), c.code) << c.name;
  }
}

TEST(KeyCodes, EveryNamedCodeComesBack) {
  int named = 0;
  for (int code = 0; code < 256; ++code) {
    std::string name = keyName(code);
    if (name.empty()) continue;
    // Unnamed codes are skipped above, so without this count the sweep would still pass if names
    // went missing.
    ++named;
    EXPECT_EQ(keyCodeByName(name), code) << name;
  }
  // 26 letters, 10 digits, 10 numpad digits, 15 function keys and 40 single names.
  EXPECT_EQ(named, 101);
}

TEST(KeyCodes, UnknownNamesAndCodes) {
  // Matching is exact: letter case, a trailing space and the leading zero in F01 each make a name
  // unknown.
  for (const char* name :
       {"space", "Space", "a", "", "F0", "F16", "F01", "NUMBER_10", "NUMPAD_", "NUMBER_-1", "LEFT ", "KEY_A", "AA"}) {
    EXPECT_EQ(keyCodeByName(name), -1) << '"' << name << '"';
  }
  // Several of these border a named run: 58 follows NUMBER_9 at 57, 91 follows Z at 90, 127
  // follows F15 at 126.
  for (int code : {-1, 0, 10, 14, 41, 47, 58, 64, 91, 127, 145, 185, 193, 218, 223, 1000}) {
    EXPECT_EQ(keyName(code), "") << code;
  }
}

TEST(KeyCodes, CharactersTyped) {
  struct Case {
    int code;
    bool shift;
    int expected;
  };
  // Keys that type no character give 0. Numpad digits count up from 96, so 99 gives '3'.
  const Case cases[] = {
      {88, false, 'x'},  {88, true, 'X'},  {49, false, '1'},  {49, true, '!'}, {32, false, ' '}, {13, false, 13},
      {186, false, ';'}, {186, true, ':'}, {219, false, '['}, {37, false, 0},  {16, true, 0},    {99, false, '3'},
  };
  for (const Case& c : cases) EXPECT_EQ(keyCharCode(c.code, c.shift), c.expected) << c.code << ' ' << c.shift;
}

}  // namespace
}  // namespace dx
