/*
 * Prints script values for test messages so that their kinds can be told apart. The Value overload
 * picks the form by kind, calls itself for list elements and hands groups to the Group overload;
 * whatever has no form of its own goes through toText.
 */
#include <ostream>

#include "platform/content/resources.h"
#include "platform/script/actor.h"
#include "platform/script/region.h"
#include "platform/script/value.h"

namespace dx {

void PrintTo(const Value& v, std::ostream* os) {
  switch (v.kind()) {
    case Value::Kind::Text:
      *os << '"' << v.text() << '"';
      return;
    case Value::Kind::List: {
      *os << '[';
      // Empty before the first element, so an empty list prints as [] and two numbers as [1, 2].
      const char* comma = "";
      for (const Value& e : v.list()) {
        *os << comma;
        PrintTo(e, os);
        comma = ", ";
      }
      *os << ']';
      return;
    }
    case Value::Kind::ActorType:
      *os << "actor type " << v.actorType()->id << " \"" << v.actorType()->name << '"';
      return;
    case Value::Kind::Group:
      PrintTo(v.group(), os);
      return;
    case Value::Kind::Region:
      *os << "[Region " << v.region()->getID() << " \"" << v.region()->name() << "\"]";
      return;
    case Value::Kind::Sound:
      *os << "sound " << v.sound()->id << " \"" << v.sound()->name << '"';
      return;
    default:  // null, true/false, numbers, actors and fonts read alike as text
      *os << toText(v);
  }
}

void PrintTo(const Group& g, std::ostream* os) { *os << "group " << g.id; }

void PrintTo(const ActorRef& a, std::ostream* os) {
  // The null test comes first because get() has no actor to ask for an id then. A set handle that
  // is no longer alive still prints its id, as in [Actor 7, gone].
  if (a.isNull())
    *os << "[no actor]";
  else
    *os << "[Actor " << a.get()->id() << (a.alive() ? "]" : ", gone]");
}

}  // namespace dx
