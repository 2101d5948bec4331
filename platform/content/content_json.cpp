#include "platform/content/content_json.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/text/shown_text.h"

namespace dx {

namespace {

constexpr int kMaxValueDepth = 8;  // lists inside script values
constexpr std::size_t kMaxValueItems = 100000;

constexpr std::size_t kMaxNesting = 256;  // objects and lists inside one another, anywhere in a file

// Builds the parsed tree as the parser reads it, in one pass: each value goes straight to the
// end of its list or object. Keys are checked against the ones already given in their object
// (nlohmann keeps the last of two equal keys silently; in content a key given twice is almost
// always a copy-and-paste slip, so we refuse it), and the first such key is reported by its
// pointer once the whole file has proven to be JSON.
class TreeBuilder {
 public:
  using Number = nlohmann::json::number_integer_t;
  using Unsigned = nlohmann::json::number_unsigned_t;
  using Float = nlohmann::json::number_float_t;

  bool null() { return put(Json()); }
  bool boolean(bool b) { return put(Json(b)); }
  bool number_integer(Number n) { return put(Json(n)); }
  bool number_unsigned(Unsigned n) { return put(Json(n)); }
  bool number_float(Float d, const std::string&) { return put(Json(d)); }
  bool string(std::string& s) {
    const bool fits = s.size() <= kMaxContentTextBytes;
    place(Json(fits ? std::move(s) : std::string()));
    if (fits) return true;
    // A huge text would be copied, measured and drawn again every step it shows.
    if (!fault_)
      fault_ = ContentFault{lastPlaced(), "a text of at most " + std::to_string(kMaxContentTextBytes) + " bytes, not " +
                                              std::to_string(s.size())};
    return false;
  }
  bool binary(nlohmann::json::binary_t&) { return false; }  // never in a text file
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    Frame& top = frames_.back();
    // A key is a text too, and a huge one would be copied into every save of the attributes.
    if (k.size() > kMaxContentTextBytes) {
      if (!fault_)
        fault_ = ContentFault{
            pointer() + "/" + pointerToken(k.substr(0, kKeyShownBytes)) + "…",
            "a key of at most " + std::to_string(kMaxContentTextBytes) + " bytes, not " + std::to_string(k.size())};
      return false;
    }
    if (!isNewKey(top, k) && !fault_) fault_ = ContentFault{pointer() + "/" + pointerToken(k), "each key only once"};
    top.key = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
    // Syntax errors and numbers too large for a double; the library's message says where,
    // and repeats the token it stopped in, which can be a whole text of the file.
    std::string what = e.what();
    auto colon = what.find("] ");
    if (colon != std::string::npos) what = what.substr(colon + 2);
    fault_ = ContentFault{"", "valid JSON (" + shownParserMessage(what) + ")"};
    return false;
  }

  const std::optional<ContentFault>& fault() const { return fault_; }
  Json& root() { return root_; }

 private:
  static constexpr std::size_t kKeysScanned = 32;
  // How much of a key too long to keep the message names it by.
  static constexpr std::size_t kKeyShownBytes = 32;

  struct Frame {
    Json* node;
    std::string key;                              // objects: the key of the value that comes next
    std::unique_ptr<std::set<std::string>> keys;  // objects past kKeysScanned keys: every key so far
  };

  // Small objects, nearly all of them, are scanned; a large one gets a set of its keys.
  static bool isNewKey(Frame& frame, const std::string& k) {
    const auto& object = frame.node->get_ref<const Json::object_t&>();
    if (!frame.keys && object.size() < kKeysScanned) {
      for (const auto& member : object)
        if (member.first == k) return false;
      return true;
    }
    if (!frame.keys) {
      frame.keys = std::make_unique<std::set<std::string>>();
      for (const auto& member : object) frame.keys->insert(member.first);
    }
    return frame.keys->insert(k).second;
  }

  // Places a value in the list or object being read and returns where it now lives.
  Json* place(Json&& value) {
    if (frames_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& top = frames_.back();
    if (top.node->is_array()) {
      auto& list = top.node->get_ref<Json::array_t&>();
      list.push_back(std::move(value));
      return &list.back();
    }
    // Appended without a lookup: a repeated key was refused above, and the object keeps file order.
    auto& object = top.node->get_ref<Json::object_t&>();
    if (object.size() == object.capacity()) grow(object);
    object.emplace_back(std::move(top.key), std::move(value));
    return &object.back().second;
  }
  // An object's members pair a constant key with a value; their move may throw, so a vector
  // that grows copies each member whole, values and all that they hold. Grown here, each
  // value is moved and only its key copied.
  static void grow(Json::object_t& object) {
    Json::object_t bigger;
    bigger.reserve(std::max<std::size_t>(4, object.capacity() * 2));
    for (auto& member : object) bigger.emplace_back(member.first, std::move(member.second));
    object.swap(bigger);
  }
  bool put(Json&& value) {
    place(std::move(value));
    return true;
  }
  bool open(Json&& container) {
    frames_.push_back(Frame{place(std::move(container)), {}, nullptr});
    if (frames_.size() <= kMaxNesting) return true;
    fault_ = ContentFault{pointer(), "lists and objects nested at most " + std::to_string(kMaxNesting) + " deep"};
    return false;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }
  // The pointer of the value being read: each open list or object leads to its last entry.
  std::string pointer() const {
    std::string p;
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
      const Json& node = *frames_[i].node;
      p += '/';
      p += node.is_array() ? std::to_string(node.size() - 1)
                           : pointerToken(node.get_ref<const Json::object_t&>().back().first);
    }
    return p;
  }

  // The pointer of the value placed last.
  std::string lastPlaced() const {
    if (frames_.empty()) return "";
    const Json& top = *frames_.back().node;
    return pointer() + "/" +
           (top.is_array() ? std::to_string(top.size() - 1)
                           : pointerToken(top.get_ref<const Json::object_t&>().back().first));
  }

  Json root_;
  std::vector<Frame> frames_;
  std::optional<ContentFault> fault_;
};

std::string kindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::string:
      return "a text";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::discarded:
      return "nothing";
    default:
      return "a number";
  }
}

std::string numberText(double d) { return numberToText(d); }

}  // namespace

std::string pointerToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

Json parseContentText(const std::string& text) {
  TreeBuilder builder;
  bool parsed = Json::sax_parse(text, &builder);
  if (builder.fault()) throw *builder.fault();
  if (!parsed) throw ContentFault{"", "valid JSON"};
  return std::move(builder.root());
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
  return checkedInt(d);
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
    int digit = h >= '0' && h <= '9'   ? h - '0'
                : h >= 'a' && h <= 'f' ? h - 'a' + 10
                : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                       : -1;
    if (digit < 0) fail(wanted);
    c = c * 16 + static_cast<uint32_t>(digit);
  }
  return c;
}

Value JsonCursor::value() const { return valueAtDepth(0); }

Value JsonCursor::valueAtDepth(int depth) const {
  switch (json_->type()) {
    case Json::value_t::null:
      return Value();
    case Json::value_t::boolean:
      return Value(json_->get<bool>());
    case Json::value_t::string:
      return Value(json_->get<std::string>());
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
    case Json::value_t::number_float:
      return Value(number());
    default:
      fail("null, a boolean, a number, a text or a list, not " + kindName(*json_));
  }
}

double JsonCursor::number(const char* key, double fallback, double min, double max) const {
  return has(key) ? member(key).number(min, max) : fallback;
}

int JsonCursor::integer(const char* key, int fallback, int min, int max) const {
  return has(key) ? member(key).integer(min, max) : fallback;
}

bool JsonCursor::boolean(const char* key, bool fallback) const { return has(key) ? member(key).boolean() : fallback; }

std::string JsonCursor::text(const char* key, const std::string& fallback) const {
  return has(key) ? member(key).text() : fallback;
}

uint32_t JsonCursor::color(const char* key, uint32_t fallback) const {
  return has(key) ? member(key).color() : fallback;
}

}  // namespace dx
