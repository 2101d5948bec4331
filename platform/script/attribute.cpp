/*
 * Registers attributes with their script and turns content values into the C++ type each attribute
 * holds, with one fromContent() per type. Most reference types take either a ready reference or a
 * number, which is looked up as an id through the engine or its resources, and give a null
 * reference for kinds they do not handle. Plain types lean on the shared conversion helpers, while
 * a list attribute throws when given something other than a list or null.
 */
#include "platform/script/attribute.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/script/actor.h"
#include "platform/script/region.h"
#include "platform/script/script.h"

namespace dx {

AttributeBase::AttributeBase(Script* owner, const char* field, const char* editorName)
    : field_(field), editorName_(editorName) {
  // Runs while only the base part exists, so registration may store the pointer but must not call
  // anything the derived class overrides. The owner must not be null.
  owner->registerAttribute(this);
}

// Content values come as null, booleans, numbers, texts and lists; references come as ids.

template <>
double AttributeKind<double>::fromContent(Engine& e, const Value& v) {
  return asNumber(v, e.traceSink());
}
template <>
int AttributeKind<int>::fromContent(Engine& e, const Value& v) {
  return checkedInt(asNumber(v, e.traceSink()), 0, e.traceSink());
}
// Every number except 0 counts as true, so 2 and -0.5 do as well; other kinds are left to
// isTrue().
template <>
bool AttributeKind<bool>::fromContent(Engine&, const Value& v) {
  // null, false and 0 are false; true, 1 and "true" are true.
  if (v.isNumber()) return v.number() != 0;
  return isTrue(v);
}
template <>
std::string AttributeKind<std::string>::fromContent(Engine&, const Value& v) {
  // Null is handled apart so that an unset text starts out empty instead of going through
  // toText().
  return v.isNull() ? std::string() : toText(v);
}
template <>
Value AttributeKind<Value>::fromContent(Engine&, const Value& v) {
  // A list from the content is copied, so each script instance gets a list of its own.
  if (v.isList()) {
    auto copy = std::make_shared<ValueVector>(v.list());
    return Value(copy);
  }
  return v;
}
template <>
List AttributeKind<List>::fromContent(Engine&, const Value& v) {
  // Null gives a new empty list, so the attribute can be used without a null check.
  if (v.isNull()) return makeList();
  if (!v.isList()) throw ValueKindError("expected a list, got \"" + toText(v) + "\"");
  return std::make_shared<ValueVector>(v.list());
}
template <>
ActorRef AttributeKind<ActorRef>::fromContent(Engine& e, const Value& v) {
  if (v.isActor()) return v.actor();
  if (v.isNumber()) return e.getActor(checkedInt(v.number(), -1, e.traceSink()));
  return {};
}
template <>
const ActorType* AttributeKind<const ActorType*>::fromContent(Engine& e, const Value& v) {
  if (v.kind() == Value::Kind::ActorType) return v.actorType();
  if (v.isNumber()) return e.actorType(checkedInt(v.number(), -1, e.traceSink()));
  return nullptr;
}
template <>
Group AttributeKind<Group>::fromContent(Engine& e, const Value& v) {
  if (v.kind() == Value::Kind::Group) return v.group();
  // Other kinds go through asNumber() instead of giving a null reference, and the number is
  // wrapped as it is, without asking the engine whether such a group exists.
  return Group{checkedInt(asNumber(v, e.traceSink()), -1, e.traceSink())};
}
template <>
RegionRef AttributeKind<RegionRef>::fromContent(Engine& e, const Value& v) {
  if (v.kind() == Value::Kind::Region) return v.region();
  if (v.isNumber()) return e.getRegion(checkedInt(v.number(), -1, e.traceSink()));
  return nullptr;
}
template <>
const Sound* AttributeKind<const Sound*>::fromContent(Engine& e, const Value& v) {
  if (v.kind() == Value::Kind::Sound) return v.sound();
  if (v.isNumber()) return e.resources().sound(checkedInt(v.number(), -1, e.traceSink()));
  // Sounds are the one reference type here that can also be looked up by name.
  if (v.isText()) return e.resources().soundByName(v.text());
  return nullptr;
}
template <>
const Font* AttributeKind<const Font*>::fromContent(Engine& e, const Value& v) {
  if (v.kind() == Value::Kind::Font) return v.font();
  if (v.isNumber()) return e.resources().font(checkedInt(v.number(), -1, e.traceSink()));
  return nullptr;
}

}  // namespace dx
