/*
 * Builds a preferences screen by hand for the scene harness, then drives it as a player would. The
 * constructor fills in types, keys, sounds, onward scenes, settings and the first scripts; pages()
 * and attribute() extend that content, and start() hands it to the engine, so they belong before
 * it. After that the input helpers queue one device event per step, and the rest read scripts,
 * sounds, texts and key bindings back.
 */
#include "support/packs/prefs_pack.h"

#include "config/default_controls.h"
#include "platform/input/device_event.h"
#include "platform/script/actor.h"

namespace dx::testing {

namespace {

// addType() has already given the type an "idle" look and made it the default, so these looks come
// after it: type 1097 ends with five, idle, on, off, blank and 3.
void menuType(SceneHarness& h, int id, double w, double ht, const std::vector<std::string>& looks) {
  ActorType& t = h.addType(id, w, ht, 0);
  for (const std::string& look : looks) {
    Animation a;
    a.name = look;
    a.width = w;
    a.height = ht;
    t.animations.push_back(a);
  }
}

}  // namespace

// scene refers into the harness's deque of scenes, so it stays valid while the onward scenes are
// added below.
PrefsScene::PrefsScene() : scene(addScene(prefs::kScene, "Prefs")) {
  menuType(*this, 1287, 480, 320, {"default"});
  menuType(*this, 1097, 80, 24, {"on", "off", "blank", "3"});
  menuType(*this, 1099, 32, 32, {"1", "2", "3", "4"});
  menuType(*this, 1103, 240, 120, {"6"});
  menuType(*this, 1101, 66, 24, {"1", "7", "8", "14", "15"});
  menuType(*this, 1280, 120, 20, {"1", "2", "3"});
  menuType(*this, 1233, 60, 20, {"Toggle1", "Toggle2"});
  menuType(*this, 1231, 40, 40, {"left", "right", "fire", "jump", "grenade", "joystick_l", "joystick_s"});
  for (const ControlDefinition& d : defaultControls()) bind(d.control, d.keyCode);
  for (int id : {prefs::kTabClick, prefs::kMenuClick}) resources.sounds[id] = Sound{id, "Click", "", 100};
  for (auto [id, name] : {std::pair{prefs::kPreOps, "PreOps"}, std::pair{prefs::kPreMain, "PreMain"},
                          std::pair{prefs::kLoading, "Loading"}, std::pair{prefs::kPreTutorial, "PreTutorial"}})
    addScene(id, name);
  // The assignment drops whatever defaults were there. The three nine-entry lists run in the same
  // order: at index 5 stand UP_AR, DP_UP and "0, up hat".
  gameData.attributeDefaults = {
      {"IsMobile", false},
      {"Gamepad", false},
      {"Debug", false},
      {"IsPaused", true},
      {"PlayMusic", true},
      {"PlaySFX", true},
      {"DifficultyEasy", true},
      {"FilmGrain", false},
      {"Scanlines", false},
      {"Changed Controls", false},
      {"CentralStationReferrer", "07"},
      {"SceneName", "07"},
      {"Keyboard_List", makeList({"X", "C", "Z", "B", "R", "UP_AR", "DN_AR", "LT_AR", "RT_AR"})},
      {"Gamepad_List", makeList({"R_TR", "L_TR", "Y", "A", "X", "DP_UP", "DP_DN", "DP_LT", "DP_RT"})},
      {"Gamepad_Controls", makeList({"0, +axis 5", "0, +axis 2", "0, 3", "0, 0", "0, 2", "0, up hat", "0, down hat",
                                     "0, left hat", "0, right hat"})},
      {"controls", makeList()},
  };
  scene.scripts = {scriptUse("Design_729_729_PlayMusic", "PlayMusic"), scriptUse("Design_729_729_PlaySFX", "PlaySFX"),
                   scriptUse("Design_801_801_PrefsMatrix", "PrefsMatrix")};
}

void PrefsScene::pages(std::vector<ScriptUse> scripts) {
  for (auto& s : scripts) scene.scripts.push_back(std::move(s));
}

// The recorder is added here so that it comes after the scripts from pages(). The joystick is
// enabled last because it needs the engine, which the harness's start() makes if there is none.
void PrefsScene::start() {
  scene.scripts.push_back(scriptUse("TestEventRecorder", "Event Recorder"));
  SceneHarness::start(prefs::kScene);
  engine().input().enableJoystick();
}

void PrefsScene::attribute(const std::string& name, const Value& v) {
  for (auto& [n, value] : gameData.attributeDefaults)
    if (n == name) {
      value = v;
      return;
    }
  gameData.attributeDefaults.emplace_back(name, v);
}

// Takes getX() and getY() as the top-left corner: an 80 × 24 actor at (100, 200) is hit at (140,
// 212). The step between the events keeps press and release from arriving together.
void PrefsScene::click(const ActorRef& a) {
  const double x = a->getX() + a->getWidth() / 2, y = a->getY() + a->getHeight() / 2;
  mouse(x, y, true);
  step();
  mouse(x, y, false);
  step();
}

void PrefsScene::pad(const std::string& input) {
  for (bool down : {true, false}) {
    SceneHarness::pad(input, down);
    step();
  }
}

// The harness's key() sets no character, so the event is built here.
void PrefsScene::typeKey(int keyCode, int charCode) {
  for (bool down : {true, false}) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
    e.keyCode = keyCode;
    e.charCode = charCode;
    engine().queueDeviceEvent(e);
    step();
  }
}

bool PrefsScene::tabOpen(const std::string& flag) { return isTrue(bar().getValueForScene("PrefsMatrix", flag)); }

// k counts from 1, so 3 reads index 2, Tab_Store.
ActorRef PrefsScene::tab(int k) {
  static const char* const kNames[] = {"Tab_Controls", "Tab_Settings", "Tab_Store", "Tab_Continue"};
  return bar().findAttribute(kNames[k - 1])->toValue().actor();
}

// A missing behaviour gives false here, where behaviour() would throw.
bool PrefsScene::switchOn(const std::string& name) {
  Script* s = engine().sceneBehavior(name);
  return s && s->isEnabled();
}

int PrefsScene::clicks(int sound) {
  int n = 0;
  for (int id : played()) n += id == sound;
  return n;
}

// texts() reads the last frame, so a new one is drawn first; the whole text must match, not a
// part.
bool PrefsScene::drew(const std::string& text) {
  draw();
  for (const DrawnText& t : texts())
    if (t.text == text) return true;
  return false;
}

std::vector<int> PrefsScene::keys(const std::string& control) {
  std::vector<int> out;
  if (List codes = engine().input().codes(control))
    for (const Value& v : *codes) out.push_back(static_cast<int>(asNumber(v)));
  return out;
}

}  // namespace dx::testing
