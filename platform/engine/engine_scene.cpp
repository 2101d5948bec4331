// Entering and leaving scenes, switches with their transitions, and the scene's scripts.
#include <cmath>

#include "platform/content/content_loader.h"
#include "platform/engine/actor_slot.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_runtime.h"
#include "platform/script/actor.h"
#include "platform/script/script.h"
#include "platform/script/stage.h"

namespace dx {

namespace {
// The pseudo-actor that stands for the terrain in tile contacts: group 1, never listed.
const ActorType& terrainType() {
  // Built once and kept for the whole run, since each scene's terrain actor is given a pointer to
  // it.
  static const ActorType t = [] {
    ActorType x;
    x.id = -1;
    x.name = "Terrain";
    x.group = kTerrainGroup;
    return x;
  }();
  return t;
}

std::string sceneFile(int id) { return "scene-" + std::to_string(id) + ".json"; }
}  // namespace

// Loads a scene on first use and keeps it. The returned pointer stays good as the cache grows,
// because each entry is a separate allocation, and SceneRuntime::data relies on that. A failed
// load is not cached, so the next call tries again.
const SceneData* Engine::sceneData(int id, std::string* error) {
  auto it = sceneCache_.find(id);
  if (it != sceneCache_.end()) return it->second.get();
  if (!loader_) {
    if (error) *error = sceneFile(id) + ": no content folder";
    return nullptr;
  }
  auto data = std::make_unique<SceneData>();
  if (auto e = loader_->loadScene(id, *data)) {
    if (error) *error = e->message();
    return nullptr;
  }
  const SceneData* out = data.get();
  sceneCache_[id] = std::move(data);
  return out;
}

// Stops at the first unknown name or id and reports its place, such as "scene-4.json:
// /actors/2/type: expected a known actor type, got 9".
bool Engine::checkSceneClasses(const SceneData& d, std::string* error) const {
  for (size_t i = 0; i < d.scripts.size(); ++i)
    if (!registry_.has(d.scripts[i].className)) {
      if (error)
        *error = sceneFile(d.id) + ": /scripts/" + std::to_string(i) + "/class: expected a known script class, got \"" +
                 d.scripts[i].className + "\"";
      return false;
    }
  // enterScene hands the looked-up type to makeActor without a test, and makeActor dereferences
  // it, so an unknown type has to be caught here.
  for (size_t i = 0; i < d.actors.size(); ++i)
    if (!resources_.type(d.actors[i].typeId)) {
      if (error)
        *error = sceneFile(d.id) + ": /actors/" + std::to_string(i) + "/type: expected a known actor type, got " +
                 std::to_string(d.actors[i].typeId);
      return false;
    }
  return true;
}

// Everything that can refuse the scene is checked before leaveScene, so on failure the old scene
// is still whole and goes on running.
bool Engine::enterScene(int id, Transition enter, std::string* error) {
  std::string err;
  const SceneData* d = sceneData(id, &err);
  if (d && !checkSceneClasses(*d, &err)) d = nullptr;
  if (!d) {
    trace("Cannot enter scene " + std::to_string(id) + ": " + err);
    sceneError_ = err;
    if (error) *error = err;
    return false;
  }
  leaveScene();
  graphics_.beginScene();
  scene_ = std::make_unique<SceneRuntime>();
  SceneRuntime& sc = *scene_;
  sc.data = d;
  sc.background = d->background;
  sc.gravityX = d->gravityX;
  sc.gravityY = d->gravityY;
  // The alphas are copied because fades change them, while the SceneData is cached and used again
  // on the next visit.
  for (const TileLayer& l : d->tileLayers) sc.tileLayerAlpha[l.name] = l.alpha;

  // 1. The world: physics and terrain, regions, placed actors (their scripts wait), camera.
  sc.physics = std::make_unique<PhysicsWorld>(gameData_, traceSink_);
  sc.physics->setGravity(d->gravityX, d->gravityY);
  sc.physics->addTerrain(*d);
  // The terrain actor is not built by makeActor, so it appears in none of the scene's actor lists.
  sc.terrain = std::make_shared<Actor>(this, &terrainType(), -1, 0, BACK);
  sc.terrain->terrain_ = true;
  for (const RegionDef& r : d->regions)
    sc.regions.push_back(std::make_shared<Region>(r.id, r.name, r.x, r.y, r.w, r.h));
  camera_.setSceneSize(d->width, d->height);
  camera_.setPosition(d->cameraX, d->cameraY);
  // A separate list, because init scripts may create actors and sc.actors then grows while the
  // placed ones are still being started.
  std::vector<std::shared_ptr<Actor>> placed;
  for (const PlacedActor& p : d->actors) {
    auto a = makeActor(resources_.type(p.typeId), p.id, p.x, p.y, p.layer);
    sc.placed[p.id] = a;
    placed.push_back(a);
  }

  // 2. The scene's scripts, created first so that each can address the others, then
  //    initialised in the scene's order.
  for (const ScriptUse& use : d->scripts)
    if (auto s = makeScript(use, {}, nullptr)) sc.scripts.push_back(std::static_pointer_cast<SceneScript>(s));
  // The loop walks a copy, which also keeps the scripts alive. Before each init the scene is
  // compared with the one being built, so the rest are skipped if an init has replaced it.
  auto scripts = sc.scripts;
  for (const auto& s : scripts)
    if (scene_.get() == &sc && s->isEnabled()) s->runInit();

  // 3. Each placed actor, in creation order: its type script, then its behaviours.
  for (size_t i = 0; i < placed.size() && scene_.get() == &sc; ++i)
    if (placed[i]->isAlive()) startActorScripts(placed[i], &d->actors[i].values);

  entering_ = enter;
  enterStepsDone_ = 0;
  // With no entering steps, switchScene accepts requests again from here on. Otherwise the flag
  // stays up until advanceEnterTransition lowers it.
  transitioning_ = enter.steps() > 0;
  return true;
}

void Engine::leaveScene() {
  if (!scene_) return;
  // scene_ is empty from here on, so whatever the teardown calls back into finds no scene instead
  // of a half-dismantled one.
  std::unique_ptr<SceneRuntime> old = std::move(scene_);
  // Break the actor ↔ script references and make stale handles inert.
  for (const auto& a : old->actors) {
    // The position is saved before the body handle is dropped, so an ActorRef kept by someone else
    // still reads the last place.
    a->x_ = a->getX();
    a->y_ = a->getY();
    a->recycled_ = true;
    a->body_ = {};
    a->scripts_.clear();
    // A fresh slot drops every handler at once and leaves slot_ non-null for code that still holds
    // the actor.
    a->slot_ = std::make_unique<Actor::Slot>();
    a->releaseReferences();
  }
  for (const RegionRef& r : old->regions) r->release();
  old->timers.clear();
  old->scripts.clear();
  old->retiring.clear();
  effects_.clear();
  old.reset();
}

// Creates and fills a script but does not run its init; callers do that once all its siblings
// exist. Overrides are assigned after the type's values and so win: a type value of 5 with an
// override of 8 leaves 8.
std::shared_ptr<Script> Engine::makeScript(const ScriptUse& use, const ActorRef& actor,
                                           const std::vector<std::pair<std::string, Value>>* overrides) {
  std::shared_ptr<Script> s = registry_.create(use.className, *this);
  if (!s) {
    trace("Cannot create script class " + use.className + " (" + use.name + ")");
    return nullptr;
  }
  s->bind(use.className, use.name, use.enabled, actor);
  if (s->isActorScript()) static_cast<ActorScript&>(*s).actor = actor;
  assignValues(*s, use.values);
  if (overrides) assignValues(*s, *overrides);
  return s;
}

// A bad entry costs only itself: unknown names and failed conversions are traced, and the
// remaining values are still assigned.
void Engine::assignValues(Script& s, const std::vector<std::pair<std::string, Value>>& values) {
  for (const auto& [name, value] : values) {
    AttributeBase* a = s.findAttribute(name);
    // The "actor" field is skipped without a warning because makeScript has already set it to the
    // script's owner.
    if (!a || std::string(a->field()) == "actor") {
      if (!a) trace("Warning: " + s.behaviourName() + " has no attribute \"" + name + "\"");
      continue;
    }
    try {
      a->assign(*this, value);
    } catch (const std::exception& e) {
      trace("Error in " + s.behaviourName() + ": attribute \"" + name + "\": " + e.what());
    }
  }
}

void Engine::startActorScripts(const std::shared_ptr<Actor>& a,
                               const std::map<std::string, std::vector<std::pair<std::string, Value>>>* overrides) {
  ActorRef ref(a);
  // A placed actor's values name the behaviour they are for; a name its type lacks would
  // otherwise be dropped without a word.
  if (overrides)
    for (const auto& [behaviour, values] : *overrides) {
      bool carried = false;
      for (const ScriptUse& use : a->type_->scripts) carried = carried || use.name == behaviour;
      if (!carried)
        trace("Warning: actor " + std::to_string(a->id()) + " (" + a->type_->name + ") has values for \"" + behaviour +
              "\", which its type does not carry");
    }
  // All scripts are created before the first init runs, so each init can find the others on the
  // same actor.
  for (const ScriptUse& use : a->type_->scripts) {
    const std::vector<std::pair<std::string, Value>>* extra = nullptr;
    if (overrides) {
      auto it = overrides->find(use.name);
      if (it != overrides->end()) extra = &it->second;
    }
    if (auto s = makeScript(use, ref, extra)) a->scripts_.push_back(std::static_pointer_cast<ActorScript>(s));
  }
  // An init may kill its actor, and dropActor then clears scripts_; the copy keeps this loop and
  // the running script valid.
  auto scripts = a->scripts_;
  for (const auto& s : scripts) {
    if (!a->isAlive()) return;
    if (s->isEnabled()) s->runInit();
  }
  // Comes after every init, so handlers that the inits themselves registered are called too.
  if (a->isAlive()) a->slot_->created.dispatch(errorSink_);
}

// --- Switches ----------------------------------------------------------------------------

void Engine::switchScene(const Value& sceneId, Transition leave, Transition enter) {
  if (transitioning_) return;  // a request during a transition is ignored
  // A value that is not a number becomes NaN, and the isfinite test below refuses it whatever id
  // the conversion gave.
  double d = sceneId.isNumber() ? sceneId.number() : std::nan("");
  int id = checkedInt(d, -1, traceSink_);
  if (!std::isfinite(d) || (!sceneTable_.count(id) && !sceneCache_.count(id))) {
    trace("Cannot switch to scene " + toText(sceneId) + ": no such scene");
    return;
  }
  PendingSwitch p;
  p.sceneId = id;
  p.leave = leave;
  p.enter = enter;
  // Only a fade-out delays the switch. With any other kind the count is 0 and the next
  // phaseTransitions switches.
  p.leaveStepsLeft = leave.kind == Transition::Kind::FadeOut ? leave.steps() : 0;
  p.requestStep = step_;
  pending_ = p;
  leaveStepsDone_ = 0;
  transitioning_ = true;
}

// The current scene is already in the cache, so its id passes the check in switchScene. A reload
// during a transition is ignored like any other request.
void Engine::reloadCurrentScene(Transition leave, Transition enter) {
  if (!scene_) return;
  switchScene(Value(currentSceneId()), leave, enter);
}

// The scene's timers started counting with the scene, so the entering transition counts
// its time the same way, before anything of the step runs: in the step where its last 10 ms
// fall it is already over, and a 200 ms timer behind a 0.2 s crossfade may switch again.
void Engine::advanceEnterTransition() {
  // While a switch is pending, transitioning_ belongs to that switch and must not be lowered here.
  if (entering_.isNone() || pending_) return;
  // An entering transition of 20 steps ends on the twentieth call.
  if (++enterStepsDone_ >= entering_.steps()) {
    entering_ = {};
    transitioning_ = false;
  }
}

void Engine::phaseTransitions() {
  if (!pending_) return;
  // A fade-out runs its whole length after the step of the request; the old scene steps on.
  if (pending_->leaveStepsLeft > 0) {
    if (step_ == pending_->requestStep) return;
    // leaveStepsLeft holds the full length and is not counted down. With 3 steps and a request in
    // step 100, steps 101 and 102 return here and step 103 goes on to switch.
    if (++leaveStepsDone_ < pending_->leaveStepsLeft) return;
  }
  // The request is taken out before the new scene starts, but transitioning_ is still set, so a
  // switch asked for by the new scene's init scripts is ignored.
  PendingSwitch p = *pending_;
  pending_.reset();
  // Read now, because enterScene replaces the scene it comes from.
  int from = currentSceneId();
  // A crossfade needs the old scene's last picture, which can only be built before enterScene
  // tears that scene down.
  if (p.enter.kind == Transition::Kind::Crossfade && backend_.renderer && scene_) {
    if (!framesRead_) {
      runDrawingHandlers(nullptr);  // the old scene's last picture, unread: only its handlers run
    } else {
      Frame old;
      buildFrame(old);
      old.captureForCrossfade = true;
      backend_.renderer->present(old);
    }
  }
  // Atlas requests wait for a switch and take effect before the new scene is entered: true adds
  // the atlas, false removes it. They stay applied even if entering fails.
  for (const auto& [id, load] : atlasPending_) {
    if (load)
      atlasLoaded_.insert(id);
    else
      atlasLoaded_.erase(id);
  }
  atlasPending_.clear();
  std::string err;
  if (!enterScene(p.sceneId, p.enter, &err)) {
    transitioning_ = false;  // the old scene stays
    return;
  }
  // Only the newest kKeptSwitches entries are kept; the entries plus switchesDropped_ give the
  // total number of switches made.
  switches_.push_back({step_, from, p.sceneId});
  if (switches_.size() > kKeptSwitches) {
    switches_.pop_front();
    ++switchesDropped_;
  }
}

int Engine::currentSceneId() const { return scene_ ? scene_->data->id : -1; }

// The name in the scene table comes before the one in the scene's own data.
std::string Engine::currentSceneName() const {
  if (!scene_) return "";
  auto it = sceneTable_.find(scene_->data->id);
  return it != sceneTable_.end() ? it->second : scene_->data->name;
}

int Engine::sceneIdByName(const std::string& name) const {
  for (const auto& [id, n] : sceneTable_)
    if (n == name) return id;
  trace("No scene named \"" + name + "\"");
  return -1;
}

// Without a scene the size of the stage stands in.
double Engine::sceneWidth() const { return scene_ ? scene_->data->width : kStageWidth; }
double Engine::sceneHeight() const { return scene_ ? scene_->data->height : kStageHeight; }

void Engine::setGravity(double x, double y) {
  if (!scene_) return;
  scene_->gravityX = x, scene_->gravityY = y;
  scene_->physics->setGravity(x, y);
}

// The colours live in the SceneRuntime, so they are lost when the scene is left, even on a reload.
void Engine::setColorBackground(uint32_t top, uint32_t bottom) {
  if (!scene_) return;
  scene_->background = top;
  scene_->background2 = bottom;
  scene_->gradient = true;
}

void Engine::fadeTileLayerTo(const std::string& layer, double alpha, double seconds) {
  if (!scene_) return;
  // Starts from the layer's present alpha, so a fade that replaces another begins where the layer
  // stands. A layer with no entry starts from 1.
  double from = scene_->tileLayerAlpha.count(layer) ? scene_->tileLayerAlpha[layer] : 1;
  std::erase_if(scene_->tileFades, [&](const SceneRuntime::TileFade& f) { return f.layer == layer; });
  // Seconds become milliseconds and negative times become 0: 1.5 gives 1500, -2 gives 0.
  scene_->tileFades.push_back({layer, from, alpha, std::max(0.0, seconds * 1000), 0});
}

// --- Scene scripts and messages -------------------------------------------------------------

const std::vector<std::shared_ptr<SceneScript>>& Engine::sceneScripts() const {
  // Gives the returned reference something lasting to point to when there is no scene.
  static const std::vector<std::shared_ptr<SceneScript>> none;
  return scene_ ? scene_->scripts : none;
}

Script* Engine::sceneBehavior(const std::string& name) const {
  if (!scene_) return nullptr;
  for (const auto& s : scene_->scripts)
    if (s->behaviourName() == name) return s.get();
  return nullptr;
}

// A script that starts disabled has its init put off until it is first enabled. Later calls skip
// it once initDone is set. The flag goes up first, so the init already sees its script as enabled.
void Engine::enableBehavior(Script* s) {
  if (!s || s->isEnabled()) return;
  s->setEnabledFlag(true);
  if (!s->initDone()) s->runInit();
}

void Engine::disableBehavior(Script* s) {
  if (s) s->setEnabledFlag(false);
}

void Engine::shoutToScene(const std::string& event, const ValueVector& args) {
  if (!scene_) return;
  // The copy keeps the list and its scripts alive if a handler changes the scene's scripts.
  // Enabled is tested as each turn comes, so a script that an earlier one disabled is skipped.
  auto scripts = scene_->scripts;
  for (const auto& s : scripts) {
    if (!s->isEnabled()) continue;
    try {
      s->callMember(event, args);
    } catch (const std::exception& e) {
      logHandlerError(s.get(), &e);
    }
  }
}

void Engine::sayToScene(const std::string& behaviour, const std::string& event, const ValueVector& args) {
  Script* s = sceneBehavior(behaviour);
  if (!s || !s->isEnabled()) return;
  // sceneBehavior returns a bare pointer, so this reference keeps the script alive through its own
  // handler and the error report.
  auto keep = s->shared_from_this();
  try {
    s->callMember(event, args);
  } catch (const std::exception& e) {
    logHandlerError(s, &e);
  }
}

// Reads disabled scripts too. An unknown behaviour is traced, while an unknown attribute just
// gives an empty Value.
Value Engine::getValueForScene(const std::string& behaviour, const std::string& attribute) {
  Script* s = sceneBehavior(behaviour);
  if (!s) {
    trace("Warning: Behavior does not exist - " + behaviour);
    return Value();
  }
  AttributeBase* a = s->findAttribute(attribute);
  return a ? a->toValue() : Value();
}

}  // namespace dx
