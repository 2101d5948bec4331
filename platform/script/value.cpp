/*
 * Defines how script values behave: which kind a value counts as, how it compares, and how it
 * turns into a number or text. Most of this rests on kind(), which treats an empty handle of
 * whatever type as null. The typed getters are strict and throw ValueKindError through
 * kindError(), whereas asNumber(), checkedInt() and toText() convert what they get and fall back
 * to a default, traced where a sink is passed. The string helpers at the end stand on their own.
 */
#include "platform/script/value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/content/resources.h"
#include "platform/script/actor.h"

namespace dx {

// A List is a shared pointer, so copying the result copies the handle and not the items; a change
// made through one copy shows in the others.
List makeList(std::initializer_list<Value> items) { return std::make_shared<ValueVector>(items); }

namespace {
[[noreturn]] void kindError(const char* wanted, const Value& v) {
  // The offending value is quoted in its text form, and null stands without quotes, so the text
  // "null" and a real null can be told apart in the message.
  throw ValueKindError(std::string("expected ") + wanted + ", got " +
                       (v.isNull() ? std::string("null") : "\"" + toText(v) + "\""));
}

void traceTo(const TraceSink& log, const std::string& line) {
  // The sink may be empty; the line is then dropped.
  if (log) log(line);
}
}  // namespace

Value::Kind Value::kind() const {
  // The case numbers are positions in the variant's type list, so reordering or inserting a type
  // there means renumbering here. Handle types are also tested for being empty, which is why a
  // null Sound pointer reports Null and not Sound.
  switch (v_.index()) {
    case 0:
      return Kind::Null;
    case 1:
      return Kind::Bool;
    case 2:
      return Kind::Number;
    case 3:
      return Kind::Text;
    case 4:
      return std::get<List>(v_) ? Kind::List : Kind::Null;
    case 5:
      return std::get<ActorRef>(v_).isNull() ? Kind::Null : Kind::Actor;
    case 6:
      return std::get<const ActorType*>(v_) ? Kind::ActorType : Kind::Null;
    case 7:
      return Kind::Group;
    case 8:
      return std::get<RegionRef>(v_) ? Kind::Region : Kind::Null;
    case 9:
      return std::get<const Sound*>(v_) ? Kind::Sound : Kind::Null;
    case 10:
      return std::get<const Font*>(v_) ? Kind::Font : Kind::Null;
  }
  return Kind::Null;
}

bool Value::isNull() const { return kind() == Kind::Null; }

bool Value::boolean() const {
  if (auto p = std::get_if<bool>(&v_)) return *p;
  kindError("a boolean", *this);
}
double Value::number() const {
  if (auto p = std::get_if<double>(&v_)) return *p;
  kindError("a number", *this);
}
const std::string& Value::text() const {
  if (auto p = std::get_if<std::string>(&v_)) return *p;
  kindError("a text", *this);
}
const List& Value::listRef() const {
  // A list handle that points nowhere is refused like a wrong kind, so list() can dereference the
  // result.
  if (auto p = std::get_if<List>(&v_); p && *p) return *p;
  kindError("a list", *this);
}
// The items can be changed even through a const Value, because they belong to the shared vector
// and not to this value.
ValueVector& Value::list() const { return *listRef(); }
ActorRef Value::actor() const {
  // Null is accepted here and in the other handle getters and yields an empty handle, even if the
  // value was an empty handle of another type. Booleans, numbers, texts, lists and groups have no
  // such way out and throw on null.
  if (isNull()) return {};
  if (auto p = std::get_if<ActorRef>(&v_)) return *p;
  kindError("an actor", *this);
}
const ActorType* Value::actorType() const {
  if (isNull()) return nullptr;
  if (auto p = std::get_if<const ActorType*>(&v_)) return *p;
  kindError("an actor type", *this);
}
Group Value::group() const {
  if (auto p = std::get_if<Group>(&v_)) return *p;
  kindError("a collision group", *this);
}
RegionRef Value::region() const {
  if (isNull()) return nullptr;
  if (auto p = std::get_if<RegionRef>(&v_)) return *p;
  kindError("a region", *this);
}
const Sound* Value::sound() const {
  if (isNull()) return nullptr;
  if (auto p = std::get_if<const Sound*>(&v_)) return *p;
  kindError("a sound", *this);
}
const Font* Value::font() const {
  if (isNull()) return nullptr;
  if (auto p = std::get_if<const Font*>(&v_)) return *p;
  kindError("a font", *this);
}

bool Value::operator==(const Value& o) const {
  Kind a = kind(), b = o.kind();
  // The any-of comparison: a group equals an actor type with the same id.
  if (a == Kind::Group && b == Kind::ActorType) return group().id == o.actorType()->id;
  // Both mixed cases have to stand before the test for different kinds, which would otherwise make
  // them unequal.
  if (a == Kind::ActorType && b == Kind::Group) return actorType()->id == o.group().id;
  // From here on both sides have the same kind, so the getters below cannot throw. Nothing is
  // converted: the number 1 does not equal the text "1".
  if (a != b) return false;
  switch (a) {
    case Kind::Null:
      return true;
    case Kind::Bool:
      return boolean() == o.boolean();
    case Kind::Number:
      return number() == o.number();  // NaN equals nothing
    case Kind::Text:
      return text() == o.text();
    case Kind::List:
      // Compares the shared pointers, not the items: two separate lists with the same contents are
      // unequal.
      return listRef() == o.listRef();
    case Kind::Actor:
      return actor() == o.actor();
    case Kind::ActorType:
      return actorType() == o.actorType();
    case Kind::Group:
      return group() == o.group();
    case Kind::Region:
      return region() == o.region();
    case Kind::Sound:
      return sound() == o.sound();
    case Kind::Font:
      return font() == o.font();
  }
  return false;
}

bool isTrue(const Value& v) {
  if (v.isBool()) return v.boolean();
  // Only the exact lower-case word counts; "True" and the number 1 are both false.
  if (v.isText()) return v.text() == "true";
  return false;
}
bool isStrictTrue(const Value& v) { return v.isBool() && v.boolean(); }
bool isStrictFalse(const Value& v) { return v.isBool() && !v.boolean(); }
bool isNonZero(const Value& v) {
  // Other kinds are given 0 directly instead of going through asNumber(). Text that does not parse
  // becomes NaN, which counts as zero below: "0.5" is non-zero, "abc" is not.
  double d = v.isNumber() || v.isBool() || v.isText() ? asNumber(v) : 0;
  return !std::isnan(d) && d != 0;
}

// Reads the longest number at the start and ignores the rest: " -3.5e2px" gives -350. The span is
// scanned by hand because strtod alone would also take hex and words such as "inf"; here "0x10"
// gives 0 and "inf" gives NaN.
double parseFloatPrefix(const std::string& s) {
  size_t i = 0, n = s.size();
  while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  size_t start = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nan("");
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
    // The exponent is taken only if it has digits, so "5em" reads as 5.
    if (expDigits > 0) i = j;
  }
  return std::strtod(s.substr(start, i - start).c_str(), nullptr);
}

int checkedInt(double d, int fallback, const TraceSink& log) {
  // Both ends are exact doubles; anything strictly between them truncates into range.
  constexpr double kLow = -2147483648.0, kHigh = 2147483648.0;
  if (std::isnan(d)) return fallback;
  if (std::isinf(d)) {
    // Infinity gives the fallback, whereas a finite number out of range is clamped further down:
    // 1e10 becomes 2147483647. NaN gives the fallback without a trace.
    traceTo(log, "The number " + numberToText(d) + " is not a whole number; " + std::to_string(fallback) + " is used");
    return fallback;
  }
  // The range test must come before the cast, which is undefined for values that do not fit. The
  // lower bound is one further out because truncation goes towards zero: -2147483648.9 still
  // becomes -2147483648.
  if (d > kLow - 1 && d < kHigh) return static_cast<int>(d);
  int end = d < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  traceTo(log,
          "The number " + numberToText(d) + " is too large for a whole number; " + std::to_string(end) + " is used");
  return end;
}

int parseIntOr0(const std::string& s) {
  double d = parseFloatPrefix(s);
  if (std::isnan(d) || std::isinf(d)) return 0;
  // Out of range means 0 here, not the clamped end that checkedInt() would give: "3000000000"
  // yields 0, and "12.9kg" yields 12.
  if (d > 2147483647.0 || d < -2147483648.0) return 0;
  return checkedInt(d);
}

double asNumber(const Value& v, const TraceSink& log) {
  switch (v.kind()) {
    case Value::Kind::Null:
      return 0;
    case Value::Kind::Number:
      return v.number();
    case Value::Kind::Bool:
      return v.boolean() ? 1 : 0;
    case Value::Kind::Text:
      // May return NaN for text without a leading number, so callers have to expect it.
      return parseFloatPrefix(v.text());
    default:
      traceTo(log, toText(v) + " is not a number!");
      return 0;
  }
}

std::string numberToText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == 0) return "0";  // also -0
  char buf[64];
  // Whole numbers of up to 15 digits (counters, scores) print as "%.15g" prints them.
  if (std::fabs(d) < 1e15 && d == std::trunc(d)) {
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
    return std::string(buf, end);
  }
  // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3. From 1e15 on, whole numbers come
  // here too, and 1e15 prints as 1e+15.
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}

std::string toText(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Bool:
      return v.boolean() ? "true" : "false";
    case Value::Kind::Number:
      return numberToText(v.number());
    case Value::Kind::Text:
      return v.text();
    case Value::Kind::List: {
      std::string out = "[";
      bool first = true;
      for (const Value& e : v.list()) {
        if (!first) out += ",";
        first = false;
        // Nested lists recurse and texts are not quoted, so a list of 1 and a list of 2 and "a"
        // reads [1,[2,a]].
        out += toText(e);
      }
      return out + "]";
    }
    case Value::Kind::Actor:
      return "[Actor " + numberToText(v.actor().get()->id()) + "]";
    case Value::Kind::ActorType:
      return v.actorType()->name;
    case Value::Kind::Group:
      return std::to_string(v.group().id);
    case Value::Kind::Region:
      return "[Region]";
    case Value::Kind::Sound:
      return v.sound()->name;
    case Value::Kind::Font:
      return "[Font " + std::to_string(v.font()->id) + "]";
  }
  return "";
}

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string toUpper(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string replaceAll(const std::string& s, const std::string& from, const std::string& to) {
  // An empty search text matches at every position, so without this return the loop would never
  // advance.
  if (from.empty()) return s;
  std::string out;
  size_t pos = 0;
  // The search resumes after the match in the source, so inserted text is not searched again:
  // "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size())
    out += s.substr(pos, hit - pos) + to;
  return out + s.substr(pos);
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t pos = 0;
  for (size_t hit; (hit = s.find(sep, pos)) != std::string::npos; pos = hit + 1)
    parts.push_back(s.substr(pos, hit - pos));
  // The rest is added even when empty, so there is at least one part: "a,,b" gives three and an
  // empty text gives one empty part.
  parts.push_back(s.substr(pos));
  return parts;
}

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::string charFromCharCode(int code) {
  // Control codes, newline and tab included, give an empty string. Negative codes are caught here
  // too, before the cast to unsigned.
  if (code < 32 || (code >= 127 && code <= 159) || code > 0x10FFFF) return "";
  std::string out;
  auto c = static_cast<unsigned>(code);
  // Encodes as UTF-8, with the lead byte telling the length: 233 becomes C3 A9, and 8364 becomes
  // E2 82 AC.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace dx
