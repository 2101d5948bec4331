/*
 * Maps SDL keycodes, scancodes and pad inputs to the game's numbers and strings, with no state
 * beyond constant tables built on first use. A key goes through two stages: displayKeyCode() tries
 * the keycode, by ranges and then by table, and only a result of 0 sends it on to a similar search
 * by scancode. That makes 0 the mark for "no code", so no table entry may use it. Mapped
 * controllers and raw joysticks end in the same "0, ..." form of text, and their hat texts are
 * spelled identically, so the two sets of strings must be changed together.
 */
#include "platform/backend/sdl/sdl_keymap.h"

#include "platform/input/key_codes.h"

#include <algorithm>
#include <unordered_map>

namespace dx {
namespace {

// Keys whose code does not follow from a run (letters, digits, F-keys, keypad digits).
const std::unordered_map<SDL_Keycode, int>& namedKeys() {
  // Left and right modifiers share a code, as do the two Return keys, so a code alone does not
  // tell which physical key was pressed.
  static const std::unordered_map<SDL_Keycode, int> table = {
      {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},         {SDLK_RETURN, 13},        {SDLK_RETURN2, 13},
      {SDLK_LGUI, 15},          {SDLK_RGUI, 15},       {SDLK_LSHIFT, 16},        {SDLK_RSHIFT, 16},
      {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},      {SDLK_LALT, 18},          {SDLK_RALT, 18},
      {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},   {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},
      {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},   {SDLK_END, 35},           {SDLK_HOME, 36},
      {SDLK_LEFT, 37},          {SDLK_UP, 38},         {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},
      {SDLK_INSERT, 45},        {SDLK_DELETE, 46},     {SDLK_KP_MULTIPLY, 106},  {SDLK_KP_PLUS, 107},
      {SDLK_KP_ENTER, 108},     {SDLK_KP_MINUS, 109},  {SDLK_KP_PERIOD, 110},    {SDLK_KP_DIVIDE, 111},
      {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},
      {SDLK_MINUS, 189},        {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192},
      {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
  };
  return table;
}

// Where a key sits on a US board, for layouts whose keycodes the table above does not know.
const std::unordered_map<SDL_Scancode, int>& keyPositions() {
  static const std::unordered_map<SDL_Scancode, int> table = {
      {SDL_SCANCODE_SEMICOLON, 186},    {SDL_SCANCODE_EQUALS, 187},      {SDL_SCANCODE_COMMA, 188},
      {SDL_SCANCODE_MINUS, 189},        {SDL_SCANCODE_PERIOD, 190},      {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192},        {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
      {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_NONUSBACKSLASH, 220},
  };
  return table;
}

int keyCodeFromKeycode(SDL_Keycode key) {
  // SDL's letter keycodes are the lower-case ASCII values: SDLK_c (99) gives 65 + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  // SDL numbers F13 and up in a block apart from F1 to F12, so one range over both would take in
  // unrelated keys. F15 gives 124 + 2 = 126.
  if (key >= SDLK_F13 && key <= SDLK_F15) return 124 + (key - SDLK_F13);
  // SDL places keypad 0 after keypad 9, so it cannot join the run below, where keypad 5 gives 97 +
  // 4 = 101.
  if (key == SDLK_KP_0) return 96;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  auto it = namedKeys().find(key);
  return it == namedKeys().end() ? 0 : it->second;
}

int keyCodeFromPosition(SDL_Scancode scancode) {
  // Reached for letters of other scripts: on a Russian layout the key at the US Q position has a
  // Cyrillic keycode, and its position gives 65 + 16 = 81.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 65 + (scancode - SDL_SCANCODE_A);
  // The digit row runs 1 … 9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return 49 + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return 48;
  auto it = keyPositions().find(scancode);
  return it == keyPositions().end() ? 0 : it->second;
}

}  // namespace

int displayKeyCode(SDL_Keycode key, SDL_Scancode scancode) {
  // On an AZERTY board the unshifted 1 key has the keycode of "&", which yields 0 here; its
  // scancode then gives 49.
  int code = keyCodeFromKeycode(key);
  return code != 0 ? code : keyCodeFromPosition(scancode);
}

// For letters Shift and Caps Lock cancel out: with both on, shift != capsLock is false and the
// unshifted character results.
int displayCharCode(int keyCode, bool shift, bool capsLock) {
  // Caps Lock turns letters only; everything else types as the engine's own table says.
  if (keyCode >= 65 && keyCode <= 90) return keyCharCode(keyCode, shift != capsLock);
  return keyCharCode(keyCode, shift);
}

// These numbers are not SDL's enum values (SDL has Back as 4 and Start as 6), so a cast cannot
// replace the switch.
std::string padButtonText(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "0, 0";
    case SDL_CONTROLLER_BUTTON_B:
      return "0, 1";
    case SDL_CONTROLLER_BUTTON_X:
      return "0, 2";
    case SDL_CONTROLLER_BUTTON_Y:
      return "0, 3";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "0, 4";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "0, 5";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "0, 6";
    case SDL_CONTROLLER_BUTTON_START:
      return "0, 7";
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return "0, 8";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "0, up hat";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "0, down hat";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "0, left hat";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "0, right hat";
    // The two stick clicks end up here.
    default:
      return "";
  }
}

// The order differs from SDL's, which puts the right stick at 2 and 3 and the triggers at 4 and 5.
int padAxisIndex(SDL_GameControllerAxis axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return 0;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return 1;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return 2;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return 3;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return 4;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return 5;
    default:
      return -1;
  }
}

// The negative end reaches one step further than the positive: -32768 / 32767 is just below -1,
// and the clamp brings it back.
double padAxisValue(int16_t raw) { return std::clamp(raw / 32767.0, -1.0, 1.0); }

std::string rawPadButtonText(int button) { return "0, " + std::to_string(button); }

// SDL sets two bits for a diagonal, so up and right together give two texts; a centred hat gives
// an empty list.
std::vector<std::string> padHatTexts(uint8_t hat) {
  std::vector<std::string> texts;
  if (hat & SDL_HAT_UP) texts.emplace_back("0, up hat");
  if (hat & SDL_HAT_DOWN) texts.emplace_back("0, down hat");
  if (hat & SDL_HAT_LEFT) texts.emplace_back("0, left hat");
  if (hat & SDL_HAT_RIGHT) texts.emplace_back("0, right hat");
  return texts;
}

}  // namespace dx
