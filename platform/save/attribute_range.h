// What a saved game attribute may hold, from the game data: a flag is a boolean, a number lies
// between its bounds (and is whole where it counts things). A value outside is refused when a
// slot is loaded, as a value of the wrong kind is.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/script/value.h"

namespace dx {

struct AttributeRange {
  // Past 2^53 a double no longer holds every whole number, and adding to such a count soon
  // gives Infinity; no value the game keeps comes near it.
  static constexpr double kLargest = 9007199254740992.0;

  enum class Kind { Number, Flag } kind = Kind::Number;
  bool whole = false;
  double min = -kLargest, max = kLargest;

  static AttributeRange flag() { return {Kind::Flag, false, -kLargest, kLargest}; }
};

// By attribute name; a number without an entry still stays within ±kLargest.
using AttributeRanges = std::map<std::string, AttributeRange>;

// Why `value` does not fit `range`, or nothing when it fits. Null fits anything.
std::optional<std::string> outOfRange(const AttributeRange& range, const Value& value);

}  // namespace dx
