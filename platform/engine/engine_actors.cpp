// Actors: creation, recycling, kills and lookups; regions.
#include <algorithm>

#include "platform/engine/actor_slot.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_runtime.h"
#include "platform/script/actor.h"
#include "platform/script/script.h"

namespace dx {

// Null whenever no scene is up, so a caller that can run between scenes has to test the result.
PhysicsWorld* Engine::physics() const { return scene_ ? scene_->physics.get() : nullptr; }

const ActorType* Engine::actorType(int id) {
  const ActorType* t = resources_.type(id);
  if (!t) trace("No actor type " + std::to_string(id));
  return t;
}

// Only builds and indexes the actor; no script runs here. The caller follows with
// startActorScripts, which lets enterScene place every actor before the first script starts. Both
// scene_ and type are used unchecked, so they must be set.
std::shared_ptr<Actor> Engine::makeActor(const ActorType* type, int id, double x, double y, Layer layer) {
  SceneRuntime& sc = *scene_;
  int serial = sc.nextSerial++;
  auto a = std::make_shared<Actor>(this, type, id, serial, layer);
  a->x_ = x, a->y_ = y;
  if (type->body.kind != BodyDef::Kind::None && sc.physics) {
    a->body_ = sc.physics->createBody(serial, *type, x, y, a->getWidth(), a->getHeight());
    if (a->ignoreGravity_) sc.physics->setIgnoreGravity(a->body_, true);
  }
  // The actors list and bySerial own the actor, while byType and byGroup hold weak pointers.
  // removeDeadActors therefore has to erase it from both owners before it can be freed.
  sc.actors.push_back(a);
  sc.bySerial[serial] = a;
  sc.byType[type->id].push_back(a);
  sc.byGroup[type->group].push_back(a);
  return a;
}

ActorRef Engine::createRecycledActor(const ActorType* type, double x, double y, int layer) {
  if (!scene_) return {};
  if (!type) {
    trace("Cannot create an actor of no type");
    return {};
  }
  // Any value other than FRONT or BACK ends up as MIDDLE.
  Layer l = layer == FRONT ? FRONT : layer == BACK ? BACK : MIDDLE;
  auto a = makeActor(type, scene_->nextCreatedId++, x, y, l);
  // Set before the scripts start, so an init script already finds its own actor here. If that
  // script creates another actor, lastCreated names the inner one afterwards, while this call
  // still returns the outer one.
  scene_->lastCreated = ActorRef(a);
  startActorScripts(a, nullptr);
  return ActorRef(a);
}

ActorRef Engine::lastCreatedActor() const { return scene_ ? scene_->lastCreated : ActorRef(); }

void Engine::recycleActor(const ActorRef& actor) {
  if (!actor.alive() || actor->isTerrain()) return;
  dropActor(*actor, true);
}

void Engine::killActor(Actor& a) {
  if (!a.isAlive() || a.isTerrain()) return;
  dropActor(a, false);
}

// Shared end of recycleActor and killActor, which differ only in the flag set. The actor is
// silenced at once but stays in the scene's lists until removeDeadActors sweeps it.
void Engine::dropActor(Actor& a, bool recycled) {
  // Listeners and cleared handlers may let go of the last other reference, so this one holds the
  // actor until the function ends.
  auto keep = a.shared_from_this();
  // Position and velocity are copied while the body still exists, because it is destroyed further
  // down and the actor must keep its last values.
  a.x_ = a.getX();
  a.y_ = a.getY();
  a.vx_ = a.getXVelocity();
  a.vy_ = a.getYVelocity();
  if (recycled)
    a.recycled_ = true;
  else
    a.dead_ = true;
  if (scene_) scene_->somethingDied = true;
  Actor::Slot& s = *a.slot_;
  // The actor's own handlers and everything bound to it go at once, unrun.
  s.update.clear();
  s.collision.clear();
  s.mouseOver.clear();
  s.position.clear();
  s.created.clear();
  // These handlers also sit in lists outside this actor. The flag marks them there as finished,
  // and removeDeadActors takes them out later.
  for (auto& h : s.bound) h->removed = true;
  s.bound.clear();
  if (scene_ && a.body_.valid()) scene_->physics->destroyBody(a.body_);
  a.body_ = {};
  // The listeners that watch this actor (or its type or group) hear of it now.
  auto killed = std::move(s.killed);
  s.killed = {};
  killed.dispatch(errorSink_);
  if (scene_ && a.type_) {
    ActorRef ref(keep);
    // One map serves both kinds of listener: a type is keyed by its id, a group by its id plus
    // GROUP_OFFSET.
    for (int key : {a.type_->id, a.type_->group + Script::GROUP_OFFSET}) {
      auto it = scene_->typeKilled.find(key);
      if (it != scene_->typeKilled.end()) it->second.dispatch(errorSink_, ref);
      if (!scene_) break;
    }
  }
  // Its scripts may still run (a timer that outlives it, the handler that recycled it).
  if (scene_)
    for (auto& sc : a.scripts_) scene_->retiring.push_back(sc);
  a.scripts_.clear();
}

// Releases the scripts parked in retiring, so it must not be called while one of them is still
// running.
void Engine::removeDeadActors() {
  if (!scene_ || !scene_->somethingDied) return;
  SceneRuntime& sc = *scene_;
  sc.somethingDied = false;
  // The predicate also unlinks the dead actor from bySerial and drops its references, all in a
  // single pass.
  std::erase_if(sc.actors, [&sc](const std::shared_ptr<Actor>& a) {
    if (a->isAlive()) return false;
    sc.bySerial.erase(a->serial());
    a->releaseReferences();
    return true;
  });
  auto prune = [](std::map<int, std::vector<std::weak_ptr<Actor>>>& m) {
    // An entry goes when nothing owns the actor any more, not when it dies, so one still held
    // elsewhere stays until a later sweep.
    for (auto& [k, v] : m) std::erase_if(v, [](const std::weak_ptr<Actor>& w) { return w.expired(); });
  };
  prune(sc.byType);
  prune(sc.byGroup);
  sc.retiring.clear();
  sc.sceneUpdate.compact();
  sc.drawing.compact();
  sc.anyKeyPressed.compact();
  sc.anyKeyReleased.compact();
  sc.anyPad.compact();
  sc.mousePressed.compact();
  sc.swipe.compact();
  sc.touchStart.compact();
  sc.touchEnd.compact();
  sc.mouseReleased.compact();
  for (auto& [k, l] : sc.keyState) l.compact();
  for (auto& [k, l] : sc.typeKilled) l.compact();
  std::erase_if(sc.sceneCollisions, [](const SceneCollisionPair& p) { return p.handler->removed; });
  for (auto& a : sc.actors) std::erase_if(a->slot_->bound, [](const auto& h) { return h->removed; });
}

// Finds only actors placed by the scene's data; those made by createRecycledActor are never
// entered in this map.
ActorRef Engine::getActor(int placedId) const {
  if (!scene_) return {};
  auto it = scene_->placed.find(placedId);
  if (it == scene_->placed.end()) return {};
  return ActorRef(it->second.lock());
}

namespace {
List listOf(const std::map<int, std::vector<std::weak_ptr<Actor>>>& m, int key) {
  List out = makeList();
  auto it = m.find(key);
  if (it == m.end()) return out;
  for (const auto& w : it->second)
    if (auto a = w.lock()) out->push_back(Value(ActorRef(a)));
  return out;
}
}  // namespace

List Engine::actorsOfType(const ActorType* type) const {
  if (!scene_ || !type) return makeList();
  return listOf(scene_->byType, type->id);
}

List Engine::groupMembers(Group g) const {
  if (!scene_) return makeList();
  return listOf(scene_->byGroup, g.id);
}

// Returns owning copies, so the caller may create or kill actors while walking the result.
std::vector<std::shared_ptr<Actor>> Engine::liveActors() const {
  std::vector<std::shared_ptr<Actor>> out;
  if (scene_)
    for (const auto& a : scene_->actors)
      if (a->isAlive()) out.push_back(a);
  return out;
}

std::shared_ptr<Actor> Engine::actorBySerial(int serial) const {
  if (!scene_) return nullptr;
  auto it = scene_->bySerial.find(serial);
  return it == scene_->bySerial.end() ? nullptr : it->second;
}

// The most specific answer wins: the group recorded in the collision, then the shape's own, then
// the actor's. A shape whose group is -1 falls through to the actor's group.
Group Engine::internalGetGroup(const ActorRef& actor, const ShapeDef* shape, const Collision& c) const {
  if (actor.isNull()) return Group{-1};
  if (actor->isTerrain()) return Group{kTerrainGroup};
  if (shape && shape == c.thisShape && actor == c.thisActor) return Group{c.thisShapeGroup};
  if (shape && shape == c.otherShape && actor == c.otherActor) return Group{c.otherShapeGroup};
  if (shape && shape->group >= 0) return Group{shape->group};
  return actor->getGroup();
}

// --- Regions ---------------------------------------------------------------------------

RegionRef Engine::getRegion(int id) const {
  if (!scene_) return nullptr;
  for (const auto& r : scene_->regions)
    if (r->getID() == id && !r->removed_) return r;
  return nullptr;
}

RegionRef Engine::createBoxRegion(double x, double y, double w, double h) {
  if (!scene_) return nullptr;
  auto r = std::make_shared<Region>(scene_->nextRegionId++, "", x, y, w, h);
  scene_->regions.push_back(r);
  scene_->lastRegion = r;
  return r;
}

RegionRef Engine::lastCreatedRegion() const { return scene_ ? scene_->lastRegion : nullptr; }

// Releasing comes first because scripts may still hold the region; isInRegion then answers false
// for it even after it has left the list.
void Engine::removeRegion(int id) {
  if (!scene_) return;
  for (auto& r : scene_->regions)
    if (r->getID() == id) r->release();
  std::erase_if(scene_->regions, [](const RegionRef& r) { return r->removed_; });
}

// Tests the actor's whole box, not just its position.
bool Engine::isInRegion(const ActorRef& actor, const RegionRef& region) const {
  if (!actor.alive() || !region || region->removed_) return false;
  return region->overlaps(actor->getX(), actor->getY(), actor->getWidth(), actor->getHeight());
}

}  // namespace dx
