// Script classes by their full name. Every area of the game registers its classes in one
// list of its own, called at start-up; the platform creates scripts by the name the content
// gives and never names a game script itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dx {

class Engine;
class Script;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Script>(Engine&)>;

  template <class T>
  void add(const std::string& className) {
    addFactory(className, [](Engine& e) { return std::make_shared<T>(e); });
  }
  void addFactory(const std::string& className, Factory factory);
  bool has(const std::string& className) const { return factories_.count(className) > 0; }
  // Null for an unknown name.
  std::shared_ptr<Script> create(const std::string& className, Engine& engine) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace dx

// Registers a script class under its own name, so the name is written once and cannot drift
// from the type: DX_REGISTER(registry, Design_833_833_GunLogic).
#define DX_REGISTER(registry, Class) (registry).add<Class>(#Class)
