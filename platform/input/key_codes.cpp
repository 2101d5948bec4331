/*
 * Maps key codes to constant names and back, and to the character a key types. Keys in a
 * consecutive run are computed from a first code and an index; the others sit in a table that both
 * directions of the name lookup scan. Since both directions read the same data, a name from
 * keyName leads back to its code through keyCodeByName. The typed characters have a table of their
 * own, so a new key may need an entry in each. Nothing here holds state.
 */
#include "platform/input/key_codes.h"

#include <array>
#include <string_view>

namespace dx {
namespace {

struct NamedKey {
  int code;
  std::string_view name;
};

// Keys that are not part of a numbered run.
constexpr NamedKey kNamedKeys[] = {
    {8, "BACKSPACE"},
    {9, "TAB"},
    {13, "ENTER"},
    {15, "COMMAND"},
    {16, "SHIFT"},
    {17, "CONTROL"},
    {18, "ALTERNATE"},
    {19, "BREAK"},
    {20, "CAPS_LOCK"},
    {21, "NUMPAD"},
    {27, "ESCAPE"},
    {32, "SPACE"},
    {33, "PAGE_UP"},
    {34, "PAGE_DOWN"},
    {35, "END"},
    {36, "HOME"},
    {37, "LEFT"},
    {38, "UP"},
    {39, "RIGHT"},
    {40, "DOWN"},
    {45, "INSERT"},
    {46, "DELETE"},
    {106, "NUMPAD_MULTIPLY"},
    {107, "NUMPAD_ADD"},
    {108, "NUMPAD_ENTER"},
    {109, "NUMPAD_SUBTRACT"},
    {110, "NUMPAD_DECIMAL"},
    {111, "NUMPAD_DIVIDE"},
    {144, "NUMLOCK"},
    {186, "SEMICOLON"},
    {187, "EQUAL"},
    {188, "COMMA"},
    {189, "MINUS"},
    {190, "PERIOD"},
    {191, "SLASH"},
    {192, "BACKQUOTE"},
    {219, "LEFTBRACKET"},
    {220, "BACKSLASH"},
    {221, "RIGHTBRACKET"},
    {222, "QUOTE"},
};

// Runs of keys named by a prefix and a counter: "A"…"Z", "NUMBER_0"…, "NUMPAD_0"…, "F1"….
struct KeyRun {
  int firstCode;
  int count;
  std::string_view prefix;
  int firstNumber;  // -1: the name is the letter itself
};

constexpr std::array<KeyRun, 4> kKeyRuns{{
    {65, 26, "", -1},
    {48, 10, "NUMBER_", 0},
    {96, 10, "NUMPAD_", 0},
    {112, 15, "F", 1},
}};

// The index must already lie inside the run. In the run that starts at 112, code 114 has index 2
// and gives "F3".
std::string runName(const KeyRun& run, int index) {
  if (run.firstNumber < 0) return std::string(1, static_cast<char>('A' + index));
  return std::string(run.prefix) + std::to_string(run.firstNumber + index);
}

// The number that follows a run's prefix, if the rest of the name is exactly a decimal
// number without leading zeros ("F01" is no key).
int runIndex(const KeyRun& run, std::string_view name) {
  if (run.firstNumber < 0) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0] - 'A';
    return -1;
  }
  // A bare prefix is refused here; without the size test "NUMPAD_" would leave no digits and read
  // as number 0.
  if (name.size() <= run.prefix.size() || name.substr(0, run.prefix.size()) != run.prefix) return -1;
  std::string_view digits = name.substr(run.prefix.size());
  // Two digits cover the highest number in use, 15, and keep the sum below from overflowing.
  if (digits.size() > 2 || (digits.size() > 1 && digits[0] == '0')) return -1;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  // For the "F" run, "F15" gives index 14 and passes, while "F0" gives -1 and "F16" gives 15, both
  // refused.
  int index = number - run.firstNumber;
  return index >= 0 && index < run.count ? index : -1;
}

}  // namespace

std::string keyName(int code) {
  for (const KeyRun& run : kKeyRuns) {
    if (code >= run.firstCode && code < run.firstCode + run.count) return runName(run, code - run.firstCode);
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.code == code) return std::string(key.name);
  }
  return "";
}

int keyCodeByName(const std::string& name) {
  // "NUMPAD_ADD" shares a prefix with a run, but runIndex refuses its non-digit rest, so the order
  // of the two searches does not matter.
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.code;
  }
  for (const KeyRun& run : kKeyRuns) {
    int index = runIndex(run, name);
    if (index >= 0) return run.firstCode + index;
  }
  return -1;
}

int keyCharCode(int code, bool shift) {
  // Letter codes equal the upper-case characters, and lower case lies 32 higher: 65 becomes 97,
  // 'a'.
  if (code >= 65 && code <= 90) return shift ? code : code + 32;
  // The string is indexed by the digit, so code 50 with shift gives '@'.
  if (code >= 48 && code <= 57) return shift ? ")!@#$%^&*("[code - 48] : code;
  if (code >= 96 && code <= 105) return '0' + (code - 96);
  struct Typed {
    int code;
    char plain, shifted;
  };
  static constexpr Typed kTyped[] = {
      {8, 8, 8},       {9, 9, 9},        {13, 13, 13},    {27, 27, 27},     {32, ' ', ' '},  {186, ';', ':'},
      {187, '=', '+'}, {188, ',', '<'},  {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'},
      {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'}, {106, '*', '*'}, {107, '+', '+'},
      {108, 13, 13},   {109, '-', '-'},  {110, '.', '.'}, {111, '/', '/'},
  };
  // Keys missing from the table, such as 37 or 46, fall through to 0.
  for (const Typed& t : kTyped) {
    if (t.code == code) return shift ? t.shifted : t.plain;
  }
  return 0;
}

}  // namespace dx
