// How one game attribute is written to and read from the save file. Only plain data is
// storable: null, booleans, finite numbers, texts and lists of those. Both directions apply
// the same limits, so a slot we write is always a slot we accept back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/script/value.h"

namespace dx {

struct SavedValueLimits {
  static constexpr std::size_t kMaxListLength = 10000;
  static constexpr int kMaxListDepth = 4;  // a list inside a list inside … four deep at most
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;
};

// The JSON form of a value, or nothing with the reason in `why`.
std::optional<nlohmann::json> savedValueToJson(const Value& value, std::string& why);
// The value a JSON form stands for, or nothing with the reason in `why`.
std::optional<Value> savedValueFromJson(const nlohmann::json& json, std::string& why);

// "a number", "a list", … for log lines.
std::string describeKind(Value::Kind kind);

}  // namespace dx
