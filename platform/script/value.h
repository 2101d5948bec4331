// The dynamic value that attributes, actor values, game attributes and the arguments of
// events and blocks hold. Kinds are kept at run time: a number and a text never compare
// equal, lists are shared and changed in place, references compare by identity.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace dx {

class Actor;
struct ActorType;
class Region;
struct Sound;
struct Font;
class Value;

using ValueVector = std::vector<Value>;

// Where a trace line goes: each engine hands its own to what it owns (the save slot, the
// mixer, the physics), and scripts reach it through their engine.
using TraceSink = std::function<void(const std::string&)>;
// Lists are reference types: every holder sees an in-place change.
using List = std::shared_ptr<ValueVector>;
List makeList(std::initializer_list<Value> items = {});

// A collision group, by its engine id.
struct Group {
  int id = 0;
  bool operator==(const Group&) const = default;
};

// Thrown by the typed accessors; the engine logs it with the behaviour's name and goes on.
class ValueKindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handle on an actor. A null or recycled handle reads as not alive, and every operation
// through it is a no-op that returns the actor's last values (or zeros for a null handle).
class ActorRef {
 public:
  ActorRef() = default;
  explicit ActorRef(std::shared_ptr<Actor> a) : actor_(std::move(a)) {}
  Actor* operator->() const;  // never null: a null handle gives an inert actor
  Actor& operator*() const { return *operator->(); }
  Actor* get() const { return actor_.get(); }
  bool isNull() const { return !actor_; }
  bool alive() const;  // exists, neither dead nor recycled
  explicit operator bool() const { return !isNull(); }
  bool operator==(const ActorRef& o) const { return actor_ == o.actor_; }
  const std::shared_ptr<Actor>& shared() const { return actor_; }

 private:
  std::shared_ptr<Actor> actor_;
};

using RegionRef = std::shared_ptr<Region>;

class Value {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Actor, ActorType, Group, Region, Sound, Font };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(long i) : v_(static_cast<double>(i)) {}
  Value(long long i) : v_(static_cast<double>(i)) {}
  Value(unsigned i) : v_(static_cast<double>(i)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(List l) : v_(std::move(l)) {}
  Value(ActorRef a) : v_(std::move(a)) {}
  Value(const ActorType* t) : v_(t) {}
  Value(Group g) : v_(g) {}
  Value(RegionRef r) : v_(std::move(r)) {}
  Value(const Sound* s) : v_(s) {}
  Value(const Font* f) : v_(f) {}

  Kind kind() const;
  bool isNull() const;
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isActor() const { return kind() == Kind::Actor; }

  // Strict accessors: throw ValueKindError on any other kind (a handler then fails as a whole).
  bool boolean() const;
  double number() const;
  const std::string& text() const;
  ValueVector& list() const;
  const List& listRef() const;
  ActorRef actor() const;              // null kind gives a null handle
  const ActorType* actorType() const;  // null kind gives nullptr
  Group group() const;
  RegionRef region() const;    // null kind gives nullptr
  const Sound* sound() const;  // null kind gives nullptr
  const Font* font() const;    // null kind gives nullptr

  // Same kind and same value; lists and references by identity. A group equals the group
  // of that id and an actor type with that id (the engine's any-of comparison).
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  std::variant<std::monostate, bool, double, std::string, List, ActorRef, const ActorType*, Group, RegionRef,
               const Sound*, const Font*>
      v_;
};

// How a failed comparison in a test shows a value: its kind as well as its text, so the
// number 3, the text "3" and a list of one 3 read apart ('3', '"3"', '[3]').
void PrintTo(const Value& v, std::ostream* os);
void PrintTo(const Group& g, std::ostream* os);
void PrintTo(const ActorRef& a, std::ostream* os);

// --- Truth tests -----------------------------------------------------------------------
// "Counts as true": boolean true or the text "true".
bool isTrue(const Value& v);
// Exactly boolean true / exactly boolean false.
bool isStrictTrue(const Value& v);
bool isStrictFalse(const Value& v);
// A number other than 0 (or true, or a text that parses to a non-zero number).
bool isNonZero(const Value& v);

// --- Numbers and texts -----------------------------------------------------------------
// null → 0; number → itself; true/false → 1/0; text → parsed from its start like parseFloat
// (NaN when no number starts it); any other kind → 0 after the trace "<text> is not a number!"
// to `log`, if one is given. Scripts call their own `asNumber`, which traces to their engine;
// the engine's own code hands its trace in.
double asNumber(const Value& v, const TraceSink& log = {});
// Like "%.15g": whole numbers print without a decimal point.
std::string numberToText(double d);
// The text form: numbers as numberToText, booleans "true"/"false", null "null", a group its id.
std::string toText(const Value& v);
// parseFloat: skip leading white space, optional sign, digits, fraction, exponent; NaN if none.
double parseFloatPrefix(const std::string& s);
// parseInt-like for control texts: decimal integer, a non-number gives 0.
int parseIntOr0(const std::string& s);

// Text helpers used by the scripts.
std::string trim(const std::string& s);
std::string toUpper(const std::string& s);
std::string replaceAll(const std::string& s, const std::string& from, const std::string& to);
std::vector<std::string> split(const std::string& s, char sep);
std::string twoDigits(int n);            // 1 → "01"
std::string charFromCharCode(int code);  // empty for codes < 32 and 127-159

// A number from content, a save, the input or a script as an int: truncated toward zero, NaN
// and infinities give `fallback`, and a value past either end of int's range is clamped to
// that end. A clamped or infinite number leaves a trace line, so a hostile value is seen and
// never reaches a conversion C++ leaves undefined. Without a `log` the clamp is silent: for
// numbers already kept in range, and for the backends, which have no trace of their own.
int checkedInt(double d, int fallback = 0, const TraceSink& log = {});

// Halves up: floor(v + 0.5), for negative values too.
double roundHalfUp(double v);

constexpr double kDegreesPerRadian = 57.29577951308402;
constexpr double kRadiansPerDegree = 0.01745329251994278;

}  // namespace dx
