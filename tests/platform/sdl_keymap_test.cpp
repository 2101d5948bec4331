/*
 * Checks the conversions that turn SDL keys, controller buttons, axes and hats into the numbers
 * and texts the game understands. A key passes through two steps: displayKeyCode makes a code from
 * keycode and scancode, then displayCharCode makes a character from that code with Shift and Caps
 * Lock. The steps are tested apart, the second being fed codes written out by hand. Most tests
 * walk a table of cases, and none of them starts SDL or opens a window.
 */
#include "platform/backend/sdl/sdl_keymap.h"

#include <gtest/gtest.h>

namespace dx {
namespace {

// One row: what SDL reports for a key, and the display code expected for it.
struct KeyCase {
  SDL_Keycode key;
  SDL_Scancode scancode;
  int code;
};

// Letters and digits use their upper-case ASCII values, and left and right modifiers share a code.
// Ranges run in order: F1 is 112, so F12 is 112 + 11 = 123, and keypad 9 is 96 + 9 = 105. Keypad
// Enter, 108, stays distinct from Return, 13.
TEST(SdlKeymap, KeycodesGiveTheDisplayLayersCodes) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 65},
      {SDLK_x, SDL_SCANCODE_X, 88},
      {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_9, SDL_SCANCODE_9, 57},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_F12, SDL_SCANCODE_F12, 123},
      {SDLK_F15, SDL_SCANCODE_F15, 126},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
      {SDLK_LALT, SDL_SCANCODE_LALT, 18},
      {SDLK_RALT, SDL_SCANCODE_RALT, 18},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
      {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, 97},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 108},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
      {SDLK_END, SDL_SCANCODE_END, 35},
      {SDLK_HOME, SDL_SCANCODE_HOME, 36},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
      {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
  };
  for (const auto& c : cases) EXPECT_EQ(displayKeyCode(c.key, c.scancode), c.code) << SDL_GetKeyName(c.key);
}

// The keycode is tried first, so a moved letter follows the layout. Only when it has no code of
// its own does the scancode decide, as if the key sat on a US keyboard.
TEST(SdlKeymap, LayoutDecidesLettersAndPositionCoversUnknownKeycodes) {
  // AZERTY: the key in the Q position types A, and its digit row types '&', 'é' … unshifted.
  EXPECT_EQ(displayKeyCode(SDLK_a, SDL_SCANCODE_Q), 65);
  EXPECT_EQ(displayKeyCode(SDLK_AMPERSAND, SDL_SCANCODE_1), 49);
  EXPECT_EQ(displayKeyCode(0xE9 /* é */, SDL_SCANCODE_2), 50);
  EXPECT_EQ(displayKeyCode(0xF9 /* ù */, SDL_SCANCODE_APOSTROPHE), 222);
  // Keys the game has no code for are dropped.
  EXPECT_EQ(displayKeyCode(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY), 0);
  // With neither a known keycode nor a known position the answer is 0, which stands for no key.
  EXPECT_EQ(displayKeyCode(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), 0);
}

struct CharCase {
  int code;
  bool shift, caps;
  int expected;
};

// Shift and Caps Lock cancel each other on letters, so 90 with both gives 'z'. Digits and
// punctuation follow the US layout under Shift, 48 becoming ')', while keypad codes ignore it: 96
// stays '0'.
TEST(SdlKeymap, CharCodeIsTheTypedCharacterWithShift) {
  const CharCase cases[] = {
      {65, false, false, 'a'},
      {65, true, false, 'A'},
      {90, false, true, 'Z'},
      {90, true, true, 'z'},
      {49, false, false, '1'},
      {49, true, false, '!'},
      {48, true, false, ')'},
      {50, true, false, '@'},
      {32, false, false, ' '},
      {32, true, false, ' '},
      {186, false, false, ';'},
      {186, true, false, ':'},
      {187, true, false, '+'},
      {189, true, false, '_'},
      {190, false, false, '.'},
      {191, true, false, '?'},
      {192, true, false, '~'},
      {219, true, false, '{'},
      {220, false, false, '\\'},
      {222, true, false, '"'},
      {96, true, false, '0'},
      {105, false, false, '9'},
      {106, false, false, '*'},
      {110, false, false, '.'},
      // Caps Lock leaves digits and punctuation alone.
      {49, false, true, '1'},
      {188, false, true, ','},
  };
  for (const auto& c : cases)
    EXPECT_EQ(displayCharCode(c.code, c.shift, c.caps), c.expected) << c.code << " shift " << c.shift;
}

// A code must not be passed through as a character: 39 is the right arrow here but an apostrophe
// in ASCII, and 112 is F1 but 'p'. The last three values lie outside the table of keys and must be
// answered as well.
TEST(SdlKeymap, KeysThatTypeNothingGiveAControlCode) {
  for (int code : {8, 9, 13, 16, 17, 18, 20, 27, 37, 38, 39, 40, 46, 108, 112, 123, 144, 0, -5, 999})
    EXPECT_LT(displayCharCode(code, true, false), 32) << code;
}

// The directional pad gives the same texts as a raw joystick's hat, so a listener need not tell
// them apart. An empty text means the button has no counterpart.
TEST(SdlKeymap, ControllerButtonsGivePadTexts) {
  const std::pair<SDL_GameControllerButton, const char*> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, "0, 0"},
      {SDL_CONTROLLER_BUTTON_B, "0, 1"},
      {SDL_CONTROLLER_BUTTON_X, "0, 2"},
      {SDL_CONTROLLER_BUTTON_Y, "0, 3"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "0, 4"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "0, 5"},
      {SDL_CONTROLLER_BUTTON_BACK, "0, 6"},
      {SDL_CONTROLLER_BUTTON_START, "0, 7"},
      {SDL_CONTROLLER_BUTTON_GUIDE, "0, 8"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "0, up hat"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "0, down hat"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "0, left hat"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "0, right hat"},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, ""},
      {SDL_CONTROLLER_BUTTON_MISC1, ""},
      {SDL_CONTROLLER_BUTTON_INVALID, ""},
  };
  for (const auto& [button, text] : cases) EXPECT_EQ(padButtonText(button), text) << int(button);
}

TEST(SdlKeymap, ControllerAxesAndValues) {
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_LEFTX), 0);
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_LEFTY), 1);
  // From here the numbering departs from SDL's enum, which puts the right stick at 2 and 3 and the
  // left trigger at 4. Passing the enum value straight through would mix up stick and trigger.
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 2);
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_RIGHTX), 3);
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_RIGHTY), 4);
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 5);
  EXPECT_EQ(padAxisIndex(SDL_CONTROLLER_AXIS_INVALID), -1);
  // SDL's range is lopsided by one, yet both ends must reach exactly -1 and 1.
  EXPECT_DOUBLE_EQ(padAxisValue(-32768), -1);
  EXPECT_DOUBLE_EQ(padAxisValue(32767), 1);
  EXPECT_DOUBLE_EQ(padAxisValue(0), 0);
  // The tolerance admits either divisor: 16384 / 32768 is 0.5 and 16384 / 32767 is about 0.500015.
  EXPECT_NEAR(padAxisValue(16384), 0.5, 1e-4);
}

TEST(SdlKeymap, RawJoystickButtonsAndHats) {
  EXPECT_EQ(rawPadButtonText(13), "0, 13");
  EXPECT_EQ(padHatTexts(SDL_HAT_CENTERED), std::vector<std::string>{});
  EXPECT_EQ(padHatTexts(SDL_HAT_UP), std::vector<std::string>{"0, up hat"});
  // A hat is a bit mask, so a diagonal has two bits set and gives two texts, down before right; a
  // centred hat gives an empty list.
  EXPECT_EQ(padHatTexts(SDL_HAT_RIGHTDOWN), (std::vector<std::string>{"0, down hat", "0, right hat"}));
}

}  // namespace
}  // namespace dx
