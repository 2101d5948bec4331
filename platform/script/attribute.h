// Script attributes. Each attribute is declared once, as a member that carries its field
// name, editor name and default:
//
//   DX_ATTR(double, _Acceleration, "Acceleration", 85);
//
// The member registers itself with its script, so the one declaration drives the default,
// the assignment of content values before init, reads by editor or field name
// (getValueForScene, getValue) and test dumps.
#pragma once

#include <string>
#include <utility>

#include "platform/script/value.h"

namespace dx {

class Engine;
class Script;

class AttributeBase {
 public:
  AttributeBase(Script* owner, const char* field, const char* editorName);
  AttributeBase(const AttributeBase&) = delete;
  AttributeBase& operator=(const AttributeBase&) = delete;
  virtual ~AttributeBase() = default;

  const char* field() const { return field_; }
  const char* editorName() const { return editorName_; }
  virtual Value toValue() const = 0;
  // Assigns a content value, converting it to the attribute's kind (ids to sounds, fonts,
  // actor types, regions and placed actors). Throws ValueKindError when it cannot.
  virtual void assign(Engine& engine, const Value& v) = 0;

 private:
  const char* field_;
  const char* editorName_;
};

// Conversions between attribute kinds and Value. Specialised in attribute.cpp.
template <class T>
struct AttributeKind {
  static Value toValue(const T& v) { return Value(v); }
  static T fromContent(Engine& engine, const Value& v);
};

template <>
double AttributeKind<double>::fromContent(Engine&, const Value&);
template <>
int AttributeKind<int>::fromContent(Engine&, const Value&);
template <>
bool AttributeKind<bool>::fromContent(Engine&, const Value&);
template <>
std::string AttributeKind<std::string>::fromContent(Engine&, const Value&);
template <>
Value AttributeKind<Value>::fromContent(Engine&, const Value&);
template <>
List AttributeKind<List>::fromContent(Engine&, const Value&);
template <>
ActorRef AttributeKind<ActorRef>::fromContent(Engine&, const Value&);
template <>
const ActorType* AttributeKind<const ActorType*>::fromContent(Engine&, const Value&);
template <>
Group AttributeKind<Group>::fromContent(Engine&, const Value&);
template <>
RegionRef AttributeKind<RegionRef>::fromContent(Engine&, const Value&);
template <>
const Sound* AttributeKind<const Sound*>::fromContent(Engine&, const Value&);
template <>
const Font* AttributeKind<const Font*>::fromContent(Engine&, const Value&);

template <class T>
class Attr : public AttributeBase {
 public:
  Attr(Script* owner, const char* field, const char* editorName, T initial = T{})
      : AttributeBase(owner, field, editorName), value_(std::move(initial)) {}

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  T& ref() { return value_; }
  Attr& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  Attr& operator=(const Attr& o) {
    value_ = o.value_;
    return *this;
  }
  template <class U = T>
  Attr& operator+=(const U& d) {
    value_ += d;
    return *this;
  }
  template <class U = T>
  Attr& operator-=(const U& d) {
    value_ -= d;
    return *this;
  }
  // For actor handles: _Hero->getX().
  auto operator->() const { return value_.operator->(); }

  Value toValue() const override { return AttributeKind<T>::toValue(value_); }
  void assign(Engine& engine, const Value& v) override { value_ = AttributeKind<T>::fromContent(engine, v); }

 private:
  T value_;
};

}  // namespace dx

#define DX_ATTR(Type, field, editorName, ...) \
  ::dx::Attr<Type> field { this, #field, editorName __VA_OPT__(, ) __VA_ARGS__ }
