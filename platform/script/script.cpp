/*
 * Holds a script's identity, attribute lookup, named members and change listeners. bind sets the
 * names and actor that init may read, so it belongs before runInit. Listeners run only when
 * propertyChanged is called; assigning an attribute alone notifies nobody. Exceptions from init
 * and listeners end in the engine's log, but those from a member pass through callMember to its
 * caller.
 */
#include "platform/script/script.h"

#include "platform/engine/engine.h"
#include "platform/script/actor.h"

namespace dx {

Script::Script(Engine& engine) : engine_(engine) {}
Script::~Script() = default;

ActorRef Script::ownerActor() const {
  if (auto a = ownActor_.lock()) return ActorRef(a);
  return {};
}

void Script::bind(const std::string& className, const std::string& behaviourName, bool enabled, ActorRef actor) {
  className_ = className;
  behaviourName_ = behaviourName.empty() ? className : behaviourName;
  enabled_ = enabled;
  // Held weakly, so a script does not keep its actor alive; ownerActor gives null once the actor
  // is gone.
  ownActor_ = actor.shared();
}

void Script::runInit() {
  if (initDone_) return;
  // Set before the call, so an init that throws or re-enters runInit is not run again.
  initDone_ = true;
  try {
    init();
  } catch (const std::exception& e) {
    engine_.logHandlerError(this, &e);
  } catch (...) {
    engine_.logHandlerError(this, nullptr);
  }
}

AttributeBase* Script::findAttribute(const std::string& name) const {
  // The attribute registered first wins if its editor name equals another's field name.
  for (AttributeBase* a : attributes_)
    if (name == a->editorName() || name == a->field()) return a;
  // A name the table lacks may be the field name without its underscore ("t1" finds _t1).
  if (!name.empty() && name[0] != '_') {
    std::string field = "_" + name;
    for (AttributeBase* a : attributes_)
      if (field == a->field()) return a;
  }
  return nullptr;
}

void Script::propertyChanged(std::string_view field, const Value& value) {
  auto it = changeListeners_.find(field);
  if (it == changeListeners_.end()) return;
  // Only the listeners present now: one added by a listener first hears the next notification.
  auto& listeners = it->second;
  const size_t n = listeners.size();
  for (size_t i = 0; i < n; ++i) {
    // The copied pointer keeps the callable alive and in place if a listener adds another and the
    // vector reallocates.
    std::shared_ptr<std::function<void(const Value&)>> fn = listeners[i];
    try {
      (*fn)(value);
    } catch (const std::exception& e) {
      engine_.logHandlerError(this, &e);
    } catch (...) {
      engine_.logHandlerError(this, nullptr);
    }
  }
}

void Script::addPropertyChangeListener(const std::string& field, std::function<void(const Value&)> fn) {
  changeListeners_[field].push_back(std::make_shared<std::function<void(const Value&)>>(std::move(fn)));
}

void Script::event(const std::string& name, std::function<void(const Args&)> fn) {
  // Events and blocks share one table, so declaring a name again replaces the earlier member.
  members_[name] = [fn = std::move(fn)](const Args& a) -> Value {
    fn(a);
    return Value();
  };
}

void Script::block(const std::string& name, std::function<Value(const Args&)> fn) { members_[name] = std::move(fn); }

Value Script::callMember(const std::string& name, const Args& args) {
  auto it = members_.find(name);
  if (it == members_.end()) {
    forwardMessage(name);
    return Value();
  }
  return it->second(args);
}

ActorScript::ActorScript(Engine& engine) : Script(engine) { actorScript_ = true; }

// Goes through the actor attribute, not the weak handle from bind, so that attribute must be
// assigned first.
void ActorScript::shout(const std::string& event, const Args& args) { actor->shout(event, args); }

Value ActorScript::say(const std::string& behaviour, const std::string& member, const Args& args) {
  return actor->say(behaviour, member, args);
}

}  // namespace dx
