#include "platform/save/attribute_range.h"

#include <cmath>

namespace dx {

std::optional<std::string> outOfRange(const AttributeRange& range, const Value& value) {
  if (value.isNull()) return std::nullopt;
  if (range.kind == AttributeRange::Kind::Flag) {
    if (value.isBool()) return std::nullopt;
    return std::string("expected a flag (true or false)");
  }
  if (!value.isNumber()) return std::nullopt;  // the kinds are checked apart
  const double d = value.number();
  if (!std::isfinite(d)) return "the number " + numberToText(d);
  if (range.whole && d != std::trunc(d)) return "expected a whole number, found " + numberToText(d);
  if (d < range.min || d > range.max)
    return "expected a number from " + numberToText(range.min) + " to " + numberToText(range.max) + ", found " +
           numberToText(d);
  return std::nullopt;
}

}  // namespace dx
