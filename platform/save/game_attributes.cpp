/*
 * Keeps attribute values by name, with defaults stored as nested copies so that changing a stored
 * list leaves the one in the defaults alone.
 */
#include "platform/save/game_attributes.h"

namespace dx {

namespace {
// Content lists are trees (they come from JSON), so the recursion ends.
Value deepCopy(const Value& v) {
  if (!v.isList()) return v;
  List copy = makeList();
  copy->reserve(v.list().size());
  for (const Value& item : v.list()) copy->push_back(deepCopy(item));
  return copy;
}
}  // namespace

Value GameAttributes::get(const std::string& name) const {
  auto it = values_.find(name);
  // An unknown name reads as an empty Value; only has() tells it from a stored one.
  return it == values_.end() ? Value() : it->second;
}

void GameAttributes::set(const std::string& name, Value value) { values_[name] = std::move(value); }

bool GameAttributes::has(const std::string& name) const { return values_.count(name) != 0; }

void GameAttributes::setDefaults(const std::vector<std::pair<std::string, Value>>& defaults) {
  // Overwrites names already set and keeps the rest; a name listed twice ends with its last value.
  for (const auto& [name, value] : defaults) values_[name] = deepCopy(value);
}

}  // namespace dx
