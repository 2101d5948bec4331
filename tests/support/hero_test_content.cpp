/*
 * Supplies the plain data and the engine set-up that the hero fixtures are put together from.
 * boxType makes a one-shape actor type, and heroBodyType narrows it to the hero's body.
 * ControlKeys turns control names into key codes, and both bind and send go through its code
 * method, so the key an event carries is the one the control was defined with.
 */
#include "support/hero_test_content.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/input/device_event.h"
#include "platform/script/script.h"

namespace dx::testing {

namespace {

constexpr int kTile = 16;

// The game's default key for each control either scene may bind.
const std::map<std::string, int>& gameKeys() {
  static const std::map<std::string, int> codes = {
      {"Right", 39}, {"Left", 37},     {"Climb", 38}, {"Duck", 40}, {"Jump", 90}, {"Fire", 88},
      {"Reload", 82}, {"Grenades", 67}, {"Recon", 66}, {"SHIFT", 16}, {"ESC", 27}, {"G", 71},
      {"S", 83},     {"H", 72}};
  return codes;
}

}  // namespace

ScriptUse scriptUse(const std::string& cls, const std::string& name, std::vector<std::pair<std::string, Value>> values) {
  return ScriptUse{cls, name, true, std::move(values)};
}

PlacedActor placed(int id, int typeId, double x, double y) {
  PlacedActor a;
  a.id = id;
  a.typeId = typeId;
  a.x = x;
  a.y = y;
  return a;
}

ActorType boxType(int id, const std::string& name, double w, double h, int group, BodyDef::Kind kind, bool sensor,
                  const std::vector<std::string>& looks) {
  ActorType t;
  t.id = id;
  t.name = name;
  for (const auto& look : looks) {
    Animation a;
    a.name = look;
    a.width = w;
    a.height = h;
    t.animations.push_back(a);
  }
  // The first look becomes the default, so looks must hold at least one name; front() on an empty
  // vector is undefined.
  t.defaultAnimation = looks.front();
  t.body.kind = kind;
  ShapeDef s;
  s.w = w;
  s.h = h;
  s.sensor = sensor;
  // One shape, as large as the looks. A type that needs several replaces this list afterwards.
  t.shapes = {s};
  t.group = group;
  return t;
}

ActorType heroBodyType(int id, const std::string& name, const std::vector<std::string>& looks,
                       std::vector<ScriptUse> scripts) {
  ActorType t = boxType(id, name, kHeroTestWidth, kHeroTestHeight, 0, BodyDef::Kind::Dynamic, false, looks);
  t.body.fixedRotation = true;
  t.body.mass = 1;
  t.scripts = std::move(scripts);
  return t;
}

SceneData heroTestScene(const std::string& name, double gravityY, bool floor) {
  SceneData scene;
  scene.id = kHeroTestSceneId;
  scene.name = name;
  scene.width = 960;
  scene.height = 320;
  scene.gravityY = gravityY;
  if (floor) {
    TileLayer layer;
    layer.name = "0";
    // The row is 288 / 16 = 18, and 60 columns of 16 units span the scene's full width of 960. A
    // floor top that is not a multiple of 16 would be rounded down to the tile above.
    for (int col = 0; col < 60; ++col) layer.tiles.push_back(Tile{col, static_cast<int>(kHeroTestFloorTop) / kTile, true});
    scene.tileLayers.push_back(layer);
  }
  return scene;
}

// The engine goes on using registry and audio, so both must outlive it. The save folder depends on
// the name alone: two engines given the same name share one folder.
std::unique_ptr<Engine> makeHeroTestEngine(ClassRegistry& registry, HeadlessAudio& audio, const std::string& saveFolder) {
  Backend backend;
  backend.audio = &audio;
  EngineConfig config;
  config.saveDir = std::filesystem::temp_directory_path() / saveFolder;
  return std::make_unique<Engine>(registry, backend, config);
}

void startHeroTestScene(Engine& engine, int sceneId, const std::string& fixture) {
  std::string error;
  if (!engine.start(sceneId, {}, &error)) throw std::runtime_error("the " + fixture + " did not start: " + error);
}

// The actor must not be null; it is dereferenced unchecked.
Script& behaviourOf(const ActorRef& actor, const std::string& name) {
  Script* s = actor->behavior(name);
  if (!s) throw std::invalid_argument("the hero has no behaviour " + name);
  return *s;
}

ControlKeys::ControlKeys(std::string fixture, std::initializer_list<std::string> controls)
    : fixture_(std::move(fixture)), controls_(controls) {}

int ControlKeys::code(const std::string& control) const {
  // Checks the fixture's own list before the shared table: the hero scene does not list "Reload",
  // so asking for it throws although the table has code 82 for it.
  if (std::find(controls_.begin(), controls_.end(), control) == controls_.end())
    throw std::invalid_argument("the " + fixture_ + " binds no key to " + control);
  // A listed control that the table lacks makes at() throw std::out_of_range, which shows up as
  // early as bind, since that asks for every code.
  return gameKeys().at(control);
}

void ControlKeys::bind(Engine& engine) const {
  for (const auto& control : controls_) engine.input().define(control, makeList({code(control)}));
  engine.input().enable();
}

void ControlKeys::send(Engine& engine, const std::string& control, bool down) const {
  DeviceEvent e;
  e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
  e.keyCode = code(control);
  // Only queues the event; a test must step the engine before it can see an effect.
  engine.queueDeviceEvent(e);
}

}  // namespace dx::testing
