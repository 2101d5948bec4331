/*
 * Maps each class name to one factory and runs that factory on every create call, so the registry
 * itself keeps no scripts.
 */
#include "platform/script/class_registry.h"

#include <stdexcept>

#include "platform/script/script.h"

namespace dx {

void ClassRegistry::addFactory(const std::string& className, Factory factory) {
  // Two classes under one name would make content ambiguous: a programming error.
  if (!factories_.emplace(className, std::move(factory)).second)
    throw std::logic_error("script class registered twice: " + className);
}

std::shared_ptr<Script> ClassRegistry::create(const std::string& className, Engine& engine) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  return it->second(engine);
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  // The map is ordered by key, so the names come out sorted, whatever the order of registration.
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace dx
