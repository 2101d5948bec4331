// A headless mission on the scene harness for the HUD and input behaviours: the HUD's fonts
// and frame actor type, a hero stand-in in group 0 with "MAGS" and "LOAD", the start-up
// controls, pad buttons, the events shouted to the scene, and the texts of the last frame
// with their widths in game pixels.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/default_controls.h"
#include "platform/media/draw_list.h"
#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {

inline constexpr int kHudFrameType = 1242;
inline constexpr int kHeroStandIn = 1181;
inline constexpr int kPrefsScene = 122;
inline constexpr int kHudGroup = 12;

class HudFixture : public SceneTest {
 protected:
  void SetUp() override {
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
    d.scripts.push_back(scriptUse("TestEventRecorder", "Event Recorder"));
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

  // A game attribute as the scene finds it when it starts.
  void preset(const std::string& name, const Value& v) { presets_.emplace_back(name, v); }

  ActorRef standIn() { return actor(1); }

  // A tap: down in the next step, up in the one after.
  void tap(int code) {
    key(code, true);
    step();
    key(code, false);
    step();
  }
  void padTap(const std::string& input) {
    pad(input, true);
    step();
    pad(input, false);
    step();
  }

  // The texts of the last drawn frame, their widths in game pixels.
  std::vector<DrawCommand> frameTexts() {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : engine().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text) out.push_back(c);
    return out;
  }
  // The drawn text that starts with this prefix, or null.
  const DrawCommand* text(const std::string& prefix) {
    last_ = frameTexts();
    for (const DrawCommand& c : last_)
      if (c.text.rfind(prefix, 0) == 0) return &c;
    return nullptr;
  }

 private:
  std::vector<DrawCommand> last_;
  std::vector<std::pair<std::string, Value>> presets_;
};

}  // namespace dx::testing
