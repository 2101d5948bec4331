// Test scripts whose init is given by the test, for scene and actor scripts alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/script/class_registry.h"
#include "platform/script/script.h"

namespace dx::testing {

// The hook and the log are static, so all probes share them and they outlive a single test. Call
// reset() between tests, or an old hook runs in the next test's init and old events stay in the
// list.
struct ProbeHooks {
  static inline std::function<void(Script&)> onInit;
  static inline std::vector<std::string> events;  // what the probes saw, in order
  static void reset() {
    onInit = nullptr;
    events.clear();
  }
};

class SceneProbe : public SceneScript {
 public:
  explicit SceneProbe(Engine& e) : SceneScript(e) {
    event("_customEvent_Ping", [this](const Args&) { ProbeHooks::events.push_back(behaviourName() + ":Ping"); });
    // Answers with its first argument, or with 42 when called without any.
    block("_customBlock_Answer", [](const Args& a) -> Value { return a.empty() ? Value(42) : a[0]; });
  }
  // Logs before running the hook, so events the hook causes come after ":init".
  void init() override {
    ProbeHooks::events.push_back(behaviourName() + ":init");
    if (ProbeHooks::onInit) ProbeHooks::onInit(*this);
  }
  // The name is logged as received: "_customEvent_Ping" gives "P:forward _customEvent_Ping" for a
  // probe named P.
  void forwardMessage(const std::string& name) override {
    ProbeHooks::events.push_back(behaviourName() + ":forward " + name);
  }
  DX_ATTR(double, _Speed, "Max Speed", 20);
  DX_ATTR(bool, _Flag, "Flag?", false);
  DX_ATTR(std::string, _Label, "Label", "none");
  DX_ATTR(double, _t1, "Time One", 1);
};

class ActorProbe : public ActorScript {
 public:
  explicit ActorProbe(Engine& e) : ActorScript(e) {
    event("_customEvent_Ping", [this](const Args&) { ProbeHooks::events.push_back(behaviourName() + ":Ping"); });
  }
  void init() override {
    ProbeHooks::events.push_back(behaviourName() + ":init");
    if (ProbeHooks::onInit) ProbeHooks::onInit(*this);
  }
  DX_ATTR(double, _Speed, "Max Speed", 20);
};

// Registers both probes under the class names that scriptUse() can then take as cls.
inline void registerProbes(ClassRegistry& r) {
  r.add<SceneProbe>("SceneProbe");
  r.add<ActorProbe>("ActorProbe");
}

}  // namespace dx::testing
