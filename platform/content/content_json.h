// Reading the content files: a size-limited, duplicate-key-checked JSON parse, and a cursor
// that walks the parsed tree while keeping the JSON pointer of where it stands, so that
// every complaint can say exactly which value was wrong and what was wanted instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/script/value.h"

namespace dx {

using Json = nlohmann::ordered_json;

// Raised while reading one content file; the loader turns it into a ContentError.
struct ContentFault {
  std::string path;      // JSON pointer inside the file, empty for the file as a whole
  std::string expected;  // what should have been there
};

constexpr std::uintmax_t kMaxContentFileBytes = 16u << 20;
// The longest text of the game's own content (a row of a level's tiles) is some 150 bytes.
constexpr std::size_t kMaxContentTextBytes = 8192;

// Reads and parses a whole file. Throws ContentFault for a missing, oversized or unreadable
// file, for bad JSON and for a key given twice in one object.
Json parseContentFile(const std::filesystem::path& file);
Json parseContentText(const std::string& text);

// One token of a JSON pointer: "/" and "~" are escaped.
std::string pointerToken(const std::string& key);

class JsonCursor {
 public:
  JsonCursor(const Json& json, std::string path) : json_(&json), path_(std::move(path)) {}

  const Json& json() const { return *json_; }
  const std::string& path() const { return path_; }
  [[noreturn]] void fail(const std::string& expected) const;

  // Objects. allowKeys() rejects any member not in the list, so a misspelt field never goes unseen.
  void expectObject() const;
  void allowKeys(std::initializer_list<const char*> keys) const;
  bool has(const char* key) const;
  JsonCursor member(const char* key) const;  // required
  JsonCursor memberAt(const std::string& key) const;
  // Calls visit(key, cursor) for every member in file order, without looking any key up.
  template <typename Visit>
  void eachMember(Visit&& visit) const {
    expectObject();
    for (auto it = json_->begin(); it != json_->end(); ++it)
      visit(it.key(), JsonCursor(it.value(), path_ + "/" + pointerToken(it.key())));
  }

  // Arrays of at most maxItems entries.
  std::size_t arraySize(std::size_t maxItems) const;
  JsonCursor item(std::size_t index) const;

  // Scalars of this node.
  double number() const;                        // finite
  double number(double min, double max) const;  // finite and within [min, max]
  int integer(int min, int max) const;
  bool boolean() const;
  const std::string& text() const;
  uint32_t color() const;  // "#RRGGBB"
  Value value() const;     // null, boolean, number, text or a list of those

  // Optional members: the fallback when absent, the checked value when present.
  double number(const char* key, double fallback, double min, double max) const;
  int integer(const char* key, int fallback, int min, int max) const;
  bool boolean(const char* key, bool fallback) const;
  std::string text(const char* key, const std::string& fallback) const;
  uint32_t color(const char* key, uint32_t fallback) const;

 private:
  Value valueAtDepth(int depth) const;

  const Json* json_;
  std::string path_;
};

}  // namespace dx
