#include "platform/content/content_json.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace dx {

namespace {

constexpr int kMaxValueDepth = 8;       // lists inside script values
constexpr std::size_t kMaxValueItems = 100000;

// Tracks where the parser stands so that a repeated key can be reported by its pointer.
// nlohmann keeps the last of two equal keys silently; content with a key given twice is
// almost always a copy-and-paste slip, so we refuse it.
class DuplicateKeyWatch {
 public:
  bool onEvent(nlohmann::json::parse_event_t event, const Json& parsed) {
    using E = nlohmann::json::parse_event_t;
    switch (event) {
      case E::object_start: frames_.emplace_back().array = false; break;
      case E::array_start: frames_.emplace_back().array = true; break;
      case E::object_end:
      case E::array_end:
        if (!frames_.empty()) frames_.pop_back();
        countItem();
        break;
      case E::key:
        if (!frames_.empty()) {
          Frame& top = frames_.back();
          top.key = parsed.get<std::string>();
          if (!top.keys.insert(top.key).second && !fault_) fault_ = ContentFault{pointer(), "each key only once"};
        }
        break;
      case E::value: countItem(); break;
    }
    return true;
  }
  const std::optional<ContentFault>& fault() const { return fault_; }

 private:
  struct Frame {
    bool array = false;
    std::size_t index = 0;
    std::string key;
    std::set<std::string> keys;
  };
  void countItem() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }
  std::string pointer() const {
    std::string p;
    for (const Frame& f : frames_) p += "/" + (f.array ? std::to_string(f.index) : pointerToken(f.key));
    return p;
  }
  std::vector<Frame> frames_;
  std::optional<ContentFault> fault_;
};

std::string kindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::discarded: return "nothing";
    default: return "a number";
  }
}

std::string numberText(double d) { return numberToText(d); }

}  // namespace

std::string pointerToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

Json parseContentText(const std::string& text) {
  DuplicateKeyWatch watch;
  Json json;
  try {
    json = Json::parse(text, [&watch](int, nlohmann::json::parse_event_t e, Json& parsed) {
      return watch.onEvent(e, parsed);
    });
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers too large for a double; the library's message says where.
    std::string what = e.what();
    auto colon = what.find("] ");
    throw ContentFault{"", "valid JSON (" + (colon == std::string::npos ? what : what.substr(colon + 2)) + ")"};
  }
  if (watch.fault()) throw *watch.fault();
  return json;
}

Json parseContentFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentFault{"", "an existing file"};
  auto size = std::filesystem::file_size(file, ec);
  if (ec) throw ContentFault{"", "a readable file"};
  if (size > kMaxContentFileBytes)
    throw ContentFault{"", "a file of at most " + std::to_string(kMaxContentFileBytes >> 20) + " MiB"};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentFault{"", "a readable file"};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentFault{"", "a readable file"};
  return parseContentText(text);
}

void JsonCursor::fail(const std::string& expected) const { throw ContentFault{path_, expected}; }

void JsonCursor::expectObject() const {
  if (!json_->is_object()) fail("an object");
}

void JsonCursor::allowKeys(std::initializer_list<const char*> keys) const {
  expectObject();
  for (auto it = json_->begin(); it != json_->end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (known) continue;
    std::string list;
    for (const char* k : keys) list += std::string(list.empty() ? "" : ", ") + k;
    throw ContentFault{path_ + "/" + pointerToken(it.key()), "one of the fields " + list};
  }
}

bool JsonCursor::has(const char* key) const { return json_->is_object() && json_->contains(key); }

JsonCursor JsonCursor::member(const char* key) const { return memberAt(key); }

JsonCursor JsonCursor::memberAt(const std::string& key) const {
  expectObject();
  auto it = json_->find(key);
  std::string p = path_ + "/" + pointerToken(key);
  if (it == json_->end()) throw ContentFault{p, "a value (the field is required)"};
  return JsonCursor(*it, p);
}

std::size_t JsonCursor::arraySize(std::size_t maxItems) const {
  if (!json_->is_array()) fail("a list");
  if (json_->size() > maxItems) fail("a list of at most " + std::to_string(maxItems) + " entries");
  return json_->size();
}

JsonCursor JsonCursor::item(std::size_t index) const {
  return JsonCursor((*json_)[index], path_ + "/" + std::to_string(index));
}

double JsonCursor::number() const {
  if (!json_->is_number()) fail("a number");
  double d = json_->get<double>();
  if (!std::isfinite(d)) fail("a finite number");
  return d;
}

double JsonCursor::number(double min, double max) const {
  double d = number();
  if (d < min || d > max) fail("a number from " + numberText(min) + " to " + numberText(max));
  return d;
}

int JsonCursor::integer(int min, int max) const {
  if (!json_->is_number()) fail("a whole number");
  double d = json_->get<double>();
  if (!std::isfinite(d) || d != std::floor(d)) fail("a whole number");
  if (d < min || d > max) fail("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return static_cast<int>(d);
}

bool JsonCursor::boolean() const {
  if (!json_->is_boolean()) fail("true or false");
  return json_->get<bool>();
}

const std::string& JsonCursor::text() const {
  if (!json_->is_string()) fail("a text");
  return json_->get_ref<const std::string&>();
}

uint32_t JsonCursor::color() const {
  const char* wanted = "a colour \"#RRGGBB\"";
  if (!json_->is_string()) fail(wanted);
  const std::string& s = json_->get_ref<const std::string&>();
  if (s.size() != 7 || s[0] != '#') fail(wanted);
  uint32_t c = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    char h = s[i];
    int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
    if (digit < 0) fail(wanted);
    c = c * 16 + static_cast<uint32_t>(digit);
  }
  return c;
}

Value JsonCursor::value() const { return valueAtDepth(0); }

Value JsonCursor::valueAtDepth(int depth) const {
  switch (json_->type()) {
    case Json::value_t::null: return Value();
    case Json::value_t::boolean: return Value(json_->get<bool>());
    case Json::value_t::string: return Value(json_->get<std::string>());
    case Json::value_t::array: {
      if (depth >= kMaxValueDepth) fail("lists nested at most " + std::to_string(kMaxValueDepth) + " deep");
      std::size_t n = arraySize(kMaxValueItems);
      List list = makeList();
      list->reserve(n);
      for (std::size_t i = 0; i < n; ++i) list->push_back(item(i).valueAtDepth(depth + 1));
      return Value(list);
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return Value(number());
    default: fail("null, a boolean, a number, a text or a list, not " + kindName(*json_));
  }
}

double JsonCursor::number(const char* key, double fallback, double min, double max) const {
  return has(key) ? member(key).number(min, max) : fallback;
}

int JsonCursor::integer(const char* key, int fallback, int min, int max) const {
  return has(key) ? member(key).integer(min, max) : fallback;
}

bool JsonCursor::boolean(const char* key, bool fallback) const {
  return has(key) ? member(key).boolean() : fallback;
}

std::string JsonCursor::text(const char* key, const std::string& fallback) const {
  return has(key) ? member(key).text() : fallback;
}

uint32_t JsonCursor::color(const char* key, uint32_t fallback) const {
  return has(key) ? member(key).color() : fallback;
}

}  // namespace dx
