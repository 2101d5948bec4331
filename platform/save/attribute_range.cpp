#include "platform/save/attribute_range.h"

#include <cmath>
#include <string>

namespace dx {

namespace {
// A whole number a double holds exactly (up to 2^53, the largest bound) in full, as the game
// data writes it; anything else as the game shows numbers.
std::string numberShown(double d) {
  if (d == std::trunc(d) && std::fabs(d) <= AttributeRange::kLargest) return std::to_string(static_cast<long long>(d));
  return numberToText(d);
}
}  // namespace

std::optional<std::string> outOfRange(const AttributeRange& range, const Value& value) {
  if (value.isNull()) return std::nullopt;
  if (range.kind == AttributeRange::Kind::Flag) {
    if (value.isBool()) return std::nullopt;
    return std::string("expected a flag (true or false)");
  }
  if (!value.isNumber()) return std::nullopt;  // the kinds are checked apart
  const double d = value.number();
  if (!std::isfinite(d)) return "the number " + numberToText(d);
  if (range.whole && d != std::trunc(d)) return "expected a whole number, found " + numberShown(d);
  if (d < range.min || d > range.max)
    return "expected a number from " + numberShown(range.min) + " to " + numberShown(range.max) + ", found " +
           numberShown(d);
  return std::nullopt;
}

}  // namespace dx
