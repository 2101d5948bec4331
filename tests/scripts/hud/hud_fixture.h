// A headless mission for the HUD and input behaviours: the HUD's fonts and frame actor type,
// a hero stand-in in group 0 with "MAGS" and "LOAD", the start-up controls, and helpers to
// press keys and pad buttons and read the texts of the last drawn frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/default_controls.h"
#include "platform/media/draw_list.h"
#include "scripts/register_scripts.h"
#include "support/engine_fixture.h"
#include "support/probe_scripts.h"

namespace dx::testing {

inline constexpr int kHudFrameType = 1242;
inline constexpr int kHeroStandIn = 1181;
inline constexpr int kPrefsScene = 122;
inline constexpr int kHudGroup = 12;

class HudFixture : public EngineFixture {
 protected:
  void SetUp() override {
    registerHudScripts(registry);
    registerProbes(registry);
    ProbeHooks::reset();
    const char* mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    const char* sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    for (auto [id, face, size] : {std::tuple{1084, mono, 8}, std::tuple{1217, mono, 12}, std::tuple{567, sans, 8}})
      resources.fonts[id] = Font{id, face, size, 0xFFFFFF};
    // The frame is no member of the hero's group 0, where the HUD looks for the hero.
    ActorType& hud = addType(kHudFrameType, 100, 24, kHudGroup);
    hud.animations.clear();
    for (const char* name : {"blackHUD", "base", "flare"}) {
      Animation a;
      a.name = name;
      a.width = name == std::string("flare") ? 16 : 100;
      a.height = 24;
      hud.animations.push_back(a);
    }
    hud.defaultAnimation = "base";
    addType(kHeroStandIn, 16, 30, 0);
    preset("Changed Controls", false);
  }

  // A mission scene with these scene behaviours (in init order) and, unless told not to,
  // the hero stand-in; entered at once.
  SceneData& mission(const std::string& name, std::vector<ScriptUse> scripts, bool hero = true, int id = 39) {
    SceneData& d = addScene(id, name, 960, 320);
    d.scripts = std::move(scripts);
    if (hero) place(d, 1, kHeroStandIn, 100, 200);
    addScene(kPrefsScene, "Prefs");
    return d;
  }
  // Makes a fresh engine (a restart of the game, keeping the save folder) and enters the
  // scene; with loadSave the saved slot is loaded first, as the title menu does.
  void begin(int id = 39, bool loadSave = false) {
    makeEngine();
    for (const ControlDefinition& c : defaultControls()) engine().input().define(c.control, makeList({c.keyCode}));
    engine().input().define("P", makeList({80}));
    engine().input().enable();
    engine().input().enableJoystick();
    for (const auto& [name, value] : presets_) engine().gameAttributes().set(name, value);
    if (loadSave) engine().loadGame("mySave", {});
    start(id);
  }

  // A stand-in "Scene Logic" that records the events shouted to the scene.
  static ScriptUse sceneLogicProbe() { return use("SceneProbe", "Scene Logic"); }
  // How many times the probe heard this event.
  static int heard(const std::string& event) {
    int n = 0;
    for (const std::string& e : ProbeHooks::events)
      if (e == "Scene Logic:forward " + event) ++n;
    return n;
  }

  // A game attribute as the scene finds it when it starts.
  void preset(const std::string& name, const Value& v) { presets_.emplace_back(name, v); }

  ActorRef hero() { return engine().getActor(1); }
  Script& behaviour(const std::string& name) { return *engine().sceneBehavior(name); }
  template <class T>
  T& script(const std::string& name) {
    return dynamic_cast<T&>(behaviour(name));
  }
  Value attr(const std::string& name) { return engine().gameAttributes().get(name); }
  void setAttr(const std::string& name, const Value& v) { engine().gameAttributes().set(name, v); }

  // A tap: down in the next step, up in the one after.
  void tap(int code) {
    key(code, true);
    step();
    key(code, false);
    step();
  }
  void pad(const std::string& input, bool down = true) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::PadDown : DeviceEvent::Type::PadUp;
    e.pad = input;
    engine().queueDeviceEvent(e);
  }
  void padTap(const std::string& input) {
    pad(input, true);
    step();
    pad(input, false);
    step();
  }

  // The texts of the last drawn frame.
  std::vector<DrawCommand> texts() {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : engine().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text) out.push_back(c);
    return out;
  }
  // The drawn text that starts with this prefix, or null.
  const DrawCommand* text(const std::string& prefix) {
    last_ = texts();
    for (const DrawCommand& c : last_)
      if (c.text.rfind(prefix, 0) == 0) return &c;
    return nullptr;
  }

 private:
  std::vector<DrawCommand> last_;
  std::vector<std::pair<std::string, Value>> presets_;
};

}  // namespace dx::testing
