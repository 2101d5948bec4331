// The game-attribute store: one global map from an exact, case-sensitive name to a value.
// It outlives every scene; the save slot writes and reads it as a whole.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/value.h"

namespace dx {

class GameAttributes {
 public:
  // A name never written reads as null.
  Value get(const std::string& name) const;
  // Writes straight in; nobody is notified. A list is stored as the same shared list.
  void set(const std::string& name, Value value);
  bool has(const std::string& name) const;
  // Afterwards the name reads as never written.
  void erase(const std::string& name) { values_.erase(name); }
  // Copies the content's start values in. Lists are copied deeply, so that changing a list in
  // the store in place never changes the content data it came from.
  void setDefaults(const std::vector<std::pair<std::string, Value>>& defaults);
  const std::map<std::string, Value>& all() const { return values_; }

 private:
  std::map<std::string, Value> values_;
};

}  // namespace dx
