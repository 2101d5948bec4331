/*
 * Converts script values to JSON and back with two mirrored recursive walks. Each walk starts at
 * depth 0, switches on the kind it meets, and puts numbers, texts and lists through the same check
 * helpers, so saving and loading share one set of limits. The first refusal writes its reason into
 * `why` and returns nullopt, which the enclosing lists pass straight up. A caller therefore gets a
 * complete value or nothing, never a list with entries left out.
 */
#include "platform/save/saved_value.h"

#include <cmath>

namespace dx {

namespace {

using Json = nlohmann::json;
using Limits = SavedValueLimits;

bool checkText(std::size_t bytes, std::string& why) {
  if (bytes <= Limits::kMaxTextBytes) return true;
  why = "a text of " + std::to_string(bytes) + " bytes (at most " + std::to_string(Limits::kMaxTextBytes) + ")";
  return false;
}

// `depth` counts the list being checked, which is why callers pass their own depth plus one.
// [[[[1]]]] is checked at depths 1 to 4 and passes; one more pair of brackets reaches 5 and is
// refused, even if the innermost list is empty.
bool checkList(std::size_t length, int depth, std::string& why) {
  if (depth > Limits::kMaxListDepth) {
    why = "lists nested deeper than " + std::to_string(Limits::kMaxListDepth);
    return false;
  }
  if (length > Limits::kMaxListLength) {
    why = "a list of " + std::to_string(length) + " entries (at most " + std::to_string(Limits::kMaxListLength) + ")";
    return false;
  }
  return true;
}

// JSON has no notation for NaN or infinity and the library writes them as null, so without this
// check such a number would come back as null.
bool checkNumber(double d, std::string& why) {
  if (std::isfinite(d)) return true;
  why = "the number " + numberToText(d);
  return false;
}

std::optional<Json> toJson(const Value& v, int depth, std::string& why) {
  switch (v.kind()) {
    case Value::Kind::Null:
      return Json(nullptr);
    case Value::Kind::Bool:
      return Json(v.boolean());
    case Value::Kind::Number:
      if (!checkNumber(v.number(), why)) return std::nullopt;
      return Json(v.number());
    case Value::Kind::Text:
      if (!checkText(v.text().size(), why)) return std::nullopt;
      return Json(v.text());
    case Value::Kind::List: {
      // The depth limit also ends a list that contains itself.
      if (!checkList(v.list().size(), depth + 1, why)) return std::nullopt;
      Json out = Json::array();
      for (const Value& item : v.list()) {
        auto j = toJson(item, depth + 1, why);
        if (!j) return std::nullopt;
        out.push_back(std::move(*j));
      }
      return out;
    }
    default:
      why = describeKind(v.kind()) + ", which is not storable";
      return std::nullopt;
  }
}

std::optional<Value> fromJson(const Json& j, int depth, std::string& why) {
  switch (j.type()) {
    case Json::value_t::null:
      return Value();
    case Json::value_t::boolean:
      return Value(j.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: {
      // Values have a single number kind, so JSON integers become doubles too; whole numbers
      // beyond 2^53 may be rounded.
      double d = j.get<double>();
      if (!checkNumber(d, why)) return std::nullopt;
      return Value(d);
    }
    case Json::value_t::string: {
      const auto& s = j.get_ref<const std::string&>();
      if (!checkText(s.size(), why)) return std::nullopt;
      return Value(s);
    }
    case Json::value_t::array: {
      if (!checkList(j.size(), depth + 1, why)) return std::nullopt;
      List list = makeList();
      // Must stay after checkList(), which caps this reservation at 10000 entries.
      list->reserve(j.size());
      for (const Json& item : j) {
        auto v = fromJson(item, depth + 1, why);
        if (!v) return std::nullopt;
        list->push_back(std::move(*v));
      }
      return Value(std::move(list));
    }
    // JSON objects end up here, since no storable value is written as one.
    default:
      why = std::string("a JSON ") + j.type_name() + ", which is not storable";
      return std::nullopt;
  }
}

}  // namespace

std::optional<Json> savedValueToJson(const Value& value, std::string& why) { return toJson(value, 0, why); }

std::optional<Value> savedValueFromJson(const Json& json, std::string& why) { return fromJson(json, 0, why); }

std::string describeKind(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Bool:
      return "a boolean";
    case Value::Kind::Number:
      return "a number";
    case Value::Kind::Text:
      return "a text";
    case Value::Kind::List:
      return "a list";
    case Value::Kind::Actor:
      return "an actor";
    case Value::Kind::ActorType:
      return "an actor type";
    case Value::Kind::Group:
      return "a collision group";
    case Value::Kind::Region:
      return "a region";
    case Value::Kind::Sound:
      return "a sound";
    case Value::Kind::Font:
      return "a font";
  }
  // Reached only by a number outside the enumerators. With no default in the switch, compilers can
  // warn when a new kind lacks a case.
  return "an unknown kind";
}

}  // namespace dx
