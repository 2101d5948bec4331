/*
 * Turns a described scene into a running headless engine, feeds it input and reads the result
 * back. Content gathers in registry, gameData, resources, scenes_ and controls_; start() makes the
 * engine from it if needed, adds the scenes and keys and enters one scene. From then on the input
 * methods only queue device events for the next step(), and the readers look at live actors, the
 * mixer's log, recorded events and the last drawn frame. A recorder script placed in the scene
 * passes shouted custom events to events_.
 */
#include "support/scene_harness.h"

#include <algorithm>
#include <cstdlib>

#include "platform/input/device_event.h"
#include "platform/media/draw_list.h"
#include "scripts/register_scripts.h"

namespace dx::testing {

namespace {

constexpr const char* kRecorderClass = "TestEventRecorder";
constexpr const char* kEventPrefix = "_customEvent_";

// Hears every custom event shouted to the scene (it has no members of its own) and hands
// its name to the harness.
class EventRecorder : public SceneScript {
 public:
  EventRecorder(Engine& e, SceneHarness& harness) : SceneScript(e), harness_(harness) {}
  // Strips the prefix, so "_customEvent_Ping" is recorded as "Ping"; a name that does not begin
  // with it is dropped.
  void forwardMessage(const std::string& name) override {
    const std::string prefix = kEventPrefix;
    if (name.rfind(prefix, 0) == 0) harness_.recordEvent(name.substr(prefix.size()));
  }

 private:
  SceneHarness& harness_;
};

// mkdtemp() makes the folder and writes its unique name over the six X in pattern, so pattern is
// then the path to return. A folder per harness keeps the saves of tests apart.
std::filesystem::path freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dx-scene-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the scene's saves");
  return pattern;
}

}  // namespace

ScriptUse scriptUse(const std::string& cls, const std::string& name, std::vector<std::pair<std::string, Value>> values,
                    bool enabled) {
  return ScriptUse{cls, name.empty() ? cls : name, enabled, std::move(values)};
}

PlacedActor placed(int id, int typeId, double x, double y) {
  PlacedActor a;
  a.id = id;
  a.typeId = typeId;
  a.x = x;
  a.y = y;
  return a;
}

// Both ends count: columns 0 to 29 give 30 tiles, and a first above last gives none.
std::vector<Tile> floorTiles(int row, int first, int last) {
  std::vector<Tile> tiles;
  for (int col = first; col <= last; ++col) tiles.push_back(Tile{col, row, true});
  return tiles;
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
  // looks must hold at least one name, as the first becomes the default.
  t.defaultAnimation = looks.front();
  t.body.kind = kind;
  ShapeDef s;
  s.w = w;
  s.h = h;
  s.sensor = sensor;
  t.shapes = {s};
  t.group = group;
  return t;
}

// The save folder itself is left for the engine to make, inside a fresh folder of our own.
SceneHarness::SceneHarness() : tempDir_(freshFolder()), saveDir_(tempDir_ / "save") {
  registerGameScripts(registry);
  // The recorder needs this harness, so the class is registered through a factory that captures
  // it; the harness must therefore stay at one address.
  registry.addFactory(kRecorderClass, [this](Engine& e) { return std::make_shared<EventRecorder>(e, *this); });
}

// Once the delegated constructor is done the object counts as built, so if start() throws, the
// destructor still runs and removes the temporary folder.
SceneHarness::SceneHarness(const SceneDesc& desc) : SceneHarness() {
  describe(desc);
  start(desc.id);
}

SceneHarness::~SceneHarness() {
  // The engine goes first, so that it cannot write to the folder after its removal. The error code
  // keeps a failed removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(tempDir_, ignored);
}

void SceneHarness::describe(const SceneDesc& desc) {
  SceneData& d = addScene(desc.id, desc.name, desc.width, desc.height);
  d.gravityX = desc.gravityX;
  d.gravityY = desc.gravityY;
  if (!desc.terrain.empty()) d.tileLayers.push_back(TileLayer{"0", 1, desc.terrain});
  d.actors = desc.actors;
  d.regions = desc.regions;
  d.scripts = desc.scripts;
  d.scripts.push_back(scriptUse(kRecorderClass, "Event Recorder"));
  for (const ActorType& t : desc.types) resources.types[t.id] = t;
  for (const Sound& s : desc.sounds) resources.sounds[s.id] = s;
  for (const auto& kv : desc.gameAttributes) gameData.attributeDefaults.push_back(kv);
  for (const auto& pair : desc.collidingGroups) gameData.collidingGroups.push_back(pair);
  for (const auto& [control, code] : desc.controls) bind(control, code);
  for (const SceneData& other : desc.otherScenes) scenes_.push_back(other);
  heroTypes_.insert(heroTypes_.end(), desc.heroTypes.begin(), desc.heroTypes.end());
  // The prepare steps run last, when they can find and change all the content added above.
  for (const auto& step : desc.prepare) step(*this);
}

SceneData& SceneHarness::addScene(int id, const std::string& name, double w, double h) {
  SceneData d;
  d.id = id;
  d.name = name;
  d.width = w;
  d.height = h;
  scenes_.push_back(std::move(d));
  return scenes_.back();
}

SceneData& SceneHarness::scene(int id) {
  for (SceneData& d : scenes_)
    if (d.id == id) return d;
  throw std::invalid_argument("the harness has no scene " + std::to_string(id));
}

// Sets no body or shapes; a caller that needs them sets them on the returned type.
ActorType& SceneHarness::addType(int id, double w, double h, int group) {
  ActorType& t = resources.types[id];
  t.id = id;
  t.name = "Type" + std::to_string(id);
  t.group = group;
  Animation a;
  a.name = "idle";
  a.width = w;
  a.height = h;
  t.animations.push_back(a);
  t.defaultAnimation = "idle";
  return t;
}

// The actors sit in a vector, so use the returned reference before placing another actor in the
// same scene, which may move them.
PlacedActor& SceneHarness::place(SceneData& d, int id, int type, double x, double y) {
  d.actors.push_back(placed(id, type, x, y));
  return d.actors.back();
}

void SceneHarness::overrideDefaults(const std::vector<std::pair<std::string, Value>>& attributes) {
  auto& defaults = gameData.attributeDefaults;
  for (const auto& [name, value] : attributes) {
    bool replaced = false;
    for (auto& d : defaults)
      if (d.first == name) d.second = value, replaced = true;
    if (!replaced) defaults.emplace_back(name, value);
  }
}

void SceneHarness::bind(const std::string& control, int code) { controls_.emplace_back(control, code); }

// Takes seed, gameData and resources as they are now, so set them first. A second call replaces
// the engine and its state.
Engine& SceneHarness::makeEngine() {
  EngineConfig config;
  config.saveDir = saveDir_;
  config.seed = seed;
  engine_ = std::make_unique<Engine>(registry, headless.backend(), config);
  engine_->setContent(gameData, resources);
  return *engine_;
}

// An engine the test already made with makeEngine() is used as it is, not replaced. Input is
// enabled here only when a control is bound.
void SceneHarness::start(int sceneId) {
  if (!engine_) makeEngine();
  for (const SceneData& d : scenes_) engine_->addSceneData(d);
  for (const auto& [control, code] : controls_) engine_->input().define(control, makeList({code}));
  if (!controls_.empty()) engine_->input().enable();
  std::string error;
  if (!engine_->start(sceneId, {}, &error)) throw std::runtime_error("the scene did not start: " + error);
}

// The condition is checked after each step and not before the first, so one that holds throughout
// gives 1, and a maxSteps of 0 gives -1.
int SceneHarness::stepUntil(const std::function<bool()>& condition, int maxSteps) {
  for (int i = 1; i <= maxSteps; ++i) {
    step();
    if (condition()) return i;
  }
  return -1;
}

int SceneHarness::keyCode(const std::string& control) const {
  for (const auto& [name, code] : controls_)
    if (name == control) return code;
  throw std::invalid_argument("the scene binds no key to " + control);
}

void SceneHarness::press(const std::string& control) { key(keyCode(control), true); }
void SceneHarness::release(const std::string& control) { key(keyCode(control), false); }
void SceneHarness::tap(const std::string& control) {
  press(control);
  step();
  release(control);
  step();
}

void SceneHarness::key(int code, bool down) {
  DeviceEvent e;
  e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
  e.keyCode = code;
  engine_->queueDeviceEvent(e);
}

void SceneHarness::pad(const std::string& input, bool down) {
  DeviceEvent e;
  e.type = down ? DeviceEvent::Type::PadDown : DeviceEvent::Type::PadUp;
  e.pad = input;
  engine_->queueDeviceEvent(e);
}

void SceneHarness::padAxis(int axis, double value) {
  DeviceEvent e;
  e.type = DeviceEvent::Type::PadAxis;
  e.axis = axis;
  e.axisValue = value;
  engine_->queueDeviceEvent(e);
}

void SceneHarness::mouse(double x, double y, bool down) {
  DeviceEvent e;
  e.type = down ? DeviceEvent::Type::MouseDown : DeviceEvent::Type::MouseUp;
  e.x = x, e.y = y;
  engine_->queueDeviceEvent(e);
}

void SceneHarness::finger(DeviceEvent::Type type, long long id, double x, double y) {
  DeviceEvent e;
  e.type = type;
  e.finger = id;
  e.x = x, e.y = y;
  engine_->queueDeviceEvent(e);
}

void SceneHarness::movePointer(double x, double y) {
  DeviceEvent e;
  e.type = DeviceEvent::Type::MouseMove;
  e.x = x, e.y = y;
  engine_->queueDeviceEvent(e);
}

std::vector<ActorRef> SceneHarness::actorsOfType(int typeId) const {
  std::vector<ActorRef> out;
  for (const auto& a : engine_->liveActors())
    if (a->getType() && a->getType()->id == typeId) out.push_back(a->ref());
  return out;
}

ActorRef SceneHarness::hero() const {
  ActorRef found;
  for (const auto& a : engine_->liveActors())
    if (a->getType() && std::count(heroTypes_.begin(), heroTypes_.end(), a->getType()->id)) found = a->ref();
  return found;
}

// The mark can lie beyond the log when the engine was replaced after clearSounds(): a mark of 12
// on a log of 5 is cut to 5 and gives no records.
std::vector<SoundRecord> SceneHarness::sounds() const {
  const auto& log = engine_->mixer().log();
  return {log.begin() + static_cast<long>(std::min(soundMark_, log.size())), log.end()};
}

std::vector<int> SceneHarness::played() const {
  std::vector<int> ids;
  for (const SoundRecord& r : sounds())
    if (r.op == "play" || r.op == "loop") ids.push_back(r.sound);
  return ids;
}

// Only moves the mark; the mixer's log keeps its records, so positions taken in it stay valid.
void SceneHarness::clearSounds() { soundMark_ = engine_->mixer().log().size(); }

int SceneHarness::eventCount(const std::string& name) const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), name));
}

// The width is measured here, with a font rebuilt from the command's id, face and whole point
// size.
std::vector<DrawnText> SceneHarness::texts() const {
  std::vector<DrawnText> out;
  for (const DrawCommand& c : engine_->lastFrame().commands) {
    if (c.kind != DrawCommand::Kind::Text) continue;
    Font font;
    font.id = c.fontId;
    font.face = c.face;
    font.pointSize = static_cast<int>(c.pointSize);
    out.push_back({c.text, c.x, c.y, engine_->graphics().getTextWidth(&font, c.text), c.fontId, c.pointSize});
  }
  return out;
}

// The listener keeps a reference to its own list. notices_ is a deque, so further watch() calls
// leave earlier lists where they are, and it outlives the engine, which the destructor drops
// first.
std::vector<Value>& SceneHarness::watch(Script& behaviour, const std::string& field) {
  auto& seen = notices_.emplace_back();
  behaviour.addPropertyChangeListener(field, [&seen](const Value& v) { seen.push_back(v); });
  return seen;
}

// Draws a fresh frame itself, unlike texts(), which reads the one already there.
std::vector<DrawCommand> SceneHarness::drawn(DrawCommand::Kind kind) {
  engine_->draw();
  std::vector<DrawCommand> out;
  for (const DrawCommand& c : engine_->lastFrame().commands)
    if (c.kind == kind) out.push_back(c);
  return out;
}

}  // namespace dx::testing
