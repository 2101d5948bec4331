/*
 * Runs a Box2D world behind body ids and pixel positions. Callers give an actor's top-left in
 * pixels, while Box2D holds its centre in units of kPixelsPerUnit; velocities, gravity and forces
 * pass through unscaled. createBody fills a slot, and the other body methods find it through
 * slotOf, doing nothing or returning a default for a stale id. step moves the world and then
 * gathers the touching contacts, which makeCollision turns into the view of one party. Fixtures
 * point at FixtureInfo records, which must keep their address as long as the fixture exists.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

namespace dx {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float toUnits(double px) { return static_cast<float>(px / kPixelsPerUnit); }
b2Vec2 toUnits(double xPx, double yPx) { return b2Vec2(toUnits(xPx), toUnits(yPx)); }

bool allFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The smaller id goes into the high half, so (7, 3) and (3, 7) give the same key. The casts
// through uint32_t keep the sign bits of a negative id out of the other half.
uint64_t pairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Normalises (dx, dy); false for a zero or non-finite direction.
bool unitDirection(double dx, double dy, b2Vec2& out) {
  double length = std::hypot(dx, dy);
  if (!std::isfinite(length) || length == 0) return false;
  out.Set(static_cast<float>(dx / length), static_cast<float>(dy / length));
  return true;
}

// Which side of the first party a contact with this normal (first → second) lies on. The
// larger component decides; a 45° slope counts as floor or ceiling.
enum class Side { None, Left, Right, Top, Bottom };
// Screen y grows downward, so a positive ny points at the floor: (0.6, 0.8) gives Bottom and (0.8,
// -0.6) gives Right.
Side sideOfNormal(double nx, double ny) {
  if (nx == 0 && ny == 0) return Side::None;
  if (std::abs(ny) >= std::abs(nx)) return ny > 0 ? Side::Bottom : Side::Top;
  return nx > 0 ? Side::Right : Side::Left;
}

// Box2D's hull builder asserts on degenerate polygons, so content polygons are checked first:
// 3 to 8 finite points, at least three of them well apart and not in one line.
bool usablePolygon(const std::vector<std::pair<double, double>>& pts) {
  if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  for (const auto& [x, y] : pts)
    if (!allFinite({x, y})) return false;
  constexpr double kMinSpanPx = 0.5, kMinCrossPx2 = 1.0;
  auto apart = [&](size_t i, size_t j) {
    return std::hypot(pts[i].first - pts[j].first, pts[i].second - pts[j].second) > kMinSpanPx;
  };
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      for (size_t k = j + 1; k < pts.size(); ++k) {
        // The cross product is twice the triangle's area. The points (0,0), (10,0), (0,10) give
        // 100 and pass, while (0,0), (10,0), (20,0) give 0. One good triple is enough to accept
        // the polygon.
        double cross = (pts[j].first - pts[i].first) * (pts[k].second - pts[i].second) -
                       (pts[j].second - pts[i].second) * (pts[k].first - pts[i].first);
        if (std::abs(cross) > kMinCrossPx2 && apart(i, j) && apart(j, k) && apart(i, k)) return true;
      }
  return false;
}

// A rectangle of solid cells, inclusive.
struct TerrainBox {
  int firstRow, lastRow, firstCol, lastCol;
};

// The boxes the terrain is built from. Runs of a row make one box, so that bodies slide along
// a floor without catching on the seams between tiles, and a run repeated in the rows below
// joins it, so that walls and thick ground are one box too. Runs are cut every
// kMaxBoxTiles: a box a level wide overlaps every query near it in Box2D's broad phase, and
// cutting the ground of a long level takes about 15% off a step.
std::vector<TerrainBox> terrainBoxes(const std::set<std::pair<int, int>>& solidRowCol) {
  constexpr int kMaxBoxTiles = 64;
  std::vector<TerrainBox> boxes;
  std::map<std::pair<int, int>, size_t> endingAbove;  // (firstCol, lastCol) → box reaching the row above
  for (auto it = solidRowCol.begin(); it != solidRowCol.end();) {
    const int row = it->first, runStart = it->second;
    int runEnd = runStart;
    // This loop moves the outer loop's iterator, which is why the outer one has no step of its
    // own. The set's order by row and then column puts the cells of a run next to each other.
    for (++it; it != solidRowCol.end() && it->first == row && it->second == runEnd + 1; ++it) ++runEnd;
    // A run over columns 0 to 99 is cut into 0 to 63 and 64 to 99.
    for (int first = runStart; first <= runEnd; first += kMaxBoxTiles) {
      const int last = std::min(runEnd, first + kMaxBoxTiles - 1);
      auto above = endingAbove.find({first, last});
      // Entries stay in the map after their box has ended, so the row must be checked too. Columns
      // 2 to 5 solid in rows 3, 4 and 6 give one box for rows 3 and 4 and a new one for row 6,
      // which then takes over the entry.
      if (above != endingAbove.end() && boxes[above->second].lastRow == row - 1) {
        boxes[above->second].lastRow = row;
      } else {
        endingAbove[{first, last}] = boxes.size();
        boxes.push_back({row, row, first, last});
      }
    }
  }
  return boxes;
}

}  // namespace

// Which groups collide is a table of group pairs: there are more groups than Box2D's 16
// category bits. Box2D asks for every new pair of overlapping boxes, so the usual small group
// ids are answered from a bit table and only others from the pair set.
class PhysicsWorld::GroupFilter : public b2ContactFilter {
 public:
  // The table is filled once, here, so the pair set must be complete before the filter is built.
  // The set is kept by reference and must outlive the filter.
  explicit GroupFilter(const std::unordered_set<uint64_t>& pairs) : pairs_(pairs) {
    for (uint64_t key : pairs) {
      const auto a = static_cast<uint32_t>(key >> 32), b = static_cast<uint32_t>(key);
      if (a < kTableGroups && b < kTableGroups) {
        // Both directions are set, so a lookup needs no ordering of the two groups.
        table_[a] |= uint64_t{1} << b;
        table_[b] |= uint64_t{1} << a;
      }
    }
  }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    auto* infoA = reinterpret_cast<const FixtureInfo*>(a->GetUserData().pointer);
    auto* infoB = reinterpret_cast<const FixtureInfo*>(b->GetUserData().pointer);
    if (!infoA || !infoB) return false;
    // A negative group becomes a huge unsigned number, fails the table check and is looked up in
    // the pair set instead.
    const auto ga = static_cast<uint32_t>(infoA->group), gb = static_cast<uint32_t>(infoB->group);
    if (ga < kTableGroups && gb < kTableGroups) return (table_[ga] >> gb) & 1;
    return pairs_.count(pairKey(infoA->group, infoB->group)) > 0;
  }

 private:
  static constexpr uint32_t kTableGroups = 64;
  const std::unordered_set<uint64_t>& pairs_;
  uint64_t table_[kTableGroups] = {};
};

// Switches off the response of contacts of bodies that were just moved without collision.
class PhysicsWorld::ResponseSuppressor : public b2ContactListener {
 public:
  explicit ResponseSuppressor(const std::unordered_set<const b2Body*>& bodies) : bodies_(bodies) {}
  // Disabling a contact lasts only for the current step, since Box2D enables it again at its next
  // update. The contact still counts as touching, so gatherContacts reports it although the bodies
  // were not pushed apart.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    if (bodies_.empty()) return;
    if (bodies_.count(contact->GetFixtureA()->GetBody()) || bodies_.count(contact->GetFixtureB()->GetBody()))
      contact->SetEnabled(false);
  }

 private:
  const std::unordered_set<const b2Body*>& bodies_;
};

// Gravity is zero until setGravity is called. Box2D keeps the filter and the listener as plain
// pointers, so both must exist for as long as the world is stepped.
PhysicsWorld::PhysicsWorld(const GameData& game, TraceSink log)
    : log_(std::move(log)),
      suppressor_(std::make_unique<ResponseSuppressor>(noResponse_)),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  for (const auto& [a, b] : game.collidingGroups) collidingPairs_.insert(pairKey(a, b));
  // Must follow the loop above, because the filter copies the small group pairs into its table as
  // it is built.
  filter_ = std::make_unique<GroupFilter>(collidingPairs_);
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(suppressor_.get());
  tileShape_.w = 16;
  tileShape_.h = 16;
  tileShape_.group = kTerrainGroup;
  // With Box2D's geometric mean of frictions, a tile friction of 1 lets the actor's own
  // shape friction decide how much it grips.
  tileShape_.friction = 1;
  // All terrain fixtures share this one record and tileShape_, so a contact tells that it is with
  // terrain but not with which box.
  terrainInfo_ = FixtureInfo{kTerrainOwner, &tileShape_, kTerrainGroup, true};
}

// Defined here because the owning pointers need the complete types of the nested classes and of
// b2World to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::logProblem(const std::string& what) const {
  if (log_) log_("physics: " + what);
}

void PhysicsWorld::setGravity(double x, double y) {
  if (!allFinite({x, y})) {
    logProblem("ignored a gravity that is not a number");
    return;
  }
  world_->SetGravity(b2Vec2(static_cast<float>(x), static_cast<float>(y)));
  // Sleeping bodies would otherwise not notice the change.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

const PhysicsWorld::BodySlot* PhysicsWorld::slotOf(BodyId id) const {
  if (id.slot < 0 || id.slot >= static_cast<int>(slots_.size())) return nullptr;
  const BodySlot& slot = slots_[id.slot];
  // destroyBody raises the slot's generation, so an id with generation 4 no longer matches once
  // the slot is at 5, even when a new body sits in it.
  if (!slot.body || slot.generation != id.generation) return nullptr;
  return &slot;
}

b2Body* PhysicsWorld::bodyOf(BodyId id) const {
  const BodySlot* slot = slotOf(id);
  return slot ? slot->body : nullptr;
}

// Returns one shared box per exact size. Each is allocated on its own, so the pointers that
// fixture records and contacts keep stay valid while more sizes are added.
const ShapeDef* PhysicsWorld::defaultBox(double width, double height) {
  auto& box = defaultBoxes_[{width, height}];
  if (!box) {
    box = std::make_unique<ShapeDef>();
    box->w = width;
    box->h = height;
  }
  return box.get();
}

// Checks the shape, builds it and attaches one fixture; a false return comes before anything is
// attached. The fixture's record keeps the address of the ShapeDef, so the definition must outlive
// the body.
bool PhysicsWorld::addShape(BodySlot& slot, const ShapeDef& shape, int owner) {
  // Shapes are given from the actor's top-left; the body's origin is the actor's centre.
  const double originX = slot.width / 2, originY = slot.height / 2;
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2Shape* built = nullptr;
  switch (shape.kind) {
    case ShapeDef::Kind::Box:
      if (!allFinite({shape.x, shape.y, shape.w, shape.h}) || shape.w <= 0 || shape.h <= 0) return false;
      // SetAsBox takes half sizes and a centre relative to the body. A 10×20 box at (0, 0) in a
      // 30×40 actor gets its centre at (5 - 15, 10 - 20) = (-10, -10) pixels.
      polygon.SetAsBox(toUnits(shape.w / 2), toUnits(shape.h / 2),
                       toUnits(shape.x + shape.w / 2 - originX, shape.y + shape.h / 2 - originY), 0);
      built = &polygon;
      break;
    case ShapeDef::Kind::Circle:
      if (!allFinite({shape.x, shape.y, shape.w}) || shape.w <= 0) return false;
      // For a circle, x and y are the centre and w is the radius, unlike the box, whose x and y
      // are its top-left corner.
      circle.m_p = toUnits(shape.x - originX, shape.y - originY);
      circle.m_radius = toUnits(shape.w);
      built = &circle;
      break;
    case ShapeDef::Kind::Polygon: {
      // This check also limits the point count to what the vertices array holds.
      if (!usablePolygon(shape.points)) return false;
      b2Vec2 vertices[b2_maxPolygonVertices];
      for (size_t i = 0; i < shape.points.size(); ++i)
        vertices[i] = toUnits(shape.points[i].first - originX, shape.points[i].second - originY);
      // Set builds the convex hull, so the order of the points does not matter and a concave
      // outline gets filled out.
      polygon.Set(vertices, static_cast<int32>(shape.points.size()));
      built = &polygon;
      break;
    }
  }
  if (!allFinite({shape.density, shape.friction, shape.restitution})) return false;
  // A shape group of -1 means the group of the actor's type. The record is allocated on its own
  // because Box2D keeps its address, which must not change when the slot's vector grows.
  auto info = std::make_unique<FixtureInfo>(
      FixtureInfo{owner, &shape, shape.group == -1 ? slot.typeGroup : shape.group, false});
  b2FixtureDef def;
  def.shape = built;
  def.density = static_cast<float>(std::max(0.0, shape.density));
  def.friction = static_cast<float>(std::max(0.0, shape.friction));
  def.restitution = static_cast<float>(std::max(0.0, shape.restitution));
  def.isSensor = shape.sensor;
  def.userData.pointer = reinterpret_cast<uintptr_t>(info.get());
  slot.body->CreateFixture(&def);
  slot.fixtures.push_back(std::move(info));
  return true;
}

// Builds body, slot, fixtures and mass in that order and returns the id that finds them again. A
// type without a body or a position that is not finite gives a default id and takes no slot.
BodyId PhysicsWorld::createBody(int ownerId, const ActorType& type, double left, double top, double width,
                                double height) {
  if (type.body.kind == BodyDef::Kind::None) return {};
  if (!allFinite({left, top, width, height})) {
    logProblem("actor type " + std::to_string(type.id) + " placed at a position that is not a number; no body");
    return {};
  }
  // A 0×20 actor becomes 1×20. Without this, addShape would refuse the default box and the body
  // would have no fixture.
  if (width <= 0 || height <= 0) {
    logProblem("actor type " + std::to_string(type.id) + " has no size; its body is 1 px wide and high");
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
  }

  b2BodyDef def;
  switch (type.body.kind) {
    case BodyDef::Kind::Static:
      def.type = b2_staticBody;
      break;
    case BodyDef::Kind::Kinematic:
      def.type = b2_kinematicBody;
      break;
    default:
      def.type = b2_dynamicBody;
      break;
  }
  def.position = toUnits(left + width / 2, top + height / 2);
  def.fixedRotation = type.body.fixedRotation;
  def.bullet = type.body.bullet;
  def.linearDamping = static_cast<float>(std::max(0.0, type.body.linearDamping));
  def.angularDamping = static_cast<float>(std::max(0.0, type.body.angularDamping));
  def.gravityScale = type.body.ignoreGravity ? 0.0f : 1.0f;

  int index;
  // A reused slot keeps the generation that destroyBody raised, which tells the new body's id from
  // the old one's.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<int>(slots_.size());
    slots_.emplace_back();
  }
  // The reference is taken only after emplace_back, which may move all the slots.
  BodySlot& slot = slots_[index];
  slot.body = world_->CreateBody(&def);
  slot.typeGroup = type.group;
  slot.width = width;
  slot.height = height;
  // The pixel values are kept beside the Box2D position made from them. left and top can then
  // return them as given, without the rounding of the float conversion.
  slot.leftTop.write(left, top, def.position.x, def.position.y);
  // A reused slot would otherwise still hold the velocity written for its former body.
  slot.velocity = WrittenPair{};

  if (type.shapes.empty()) {
    addShape(slot, *defaultBox(width, height), ownerId);
  } else {
    // One malformed shape does not stop the others; if all are malformed, the body exists without
    // fixtures.
    for (size_t i = 0; i < type.shapes.size(); ++i)
      if (!addShape(slot, type.shapes[i], ownerId))
        logProblem("actor type " + std::to_string(type.id) + " shape " + std::to_string(i) +
                   " is malformed and was left out");
  }

  // The wanted mass is set after the shapes, because each fixture with a density makes Box2D
  // compute the body's mass anew and would overwrite it.
  if (def.type == b2_dynamicBody && type.body.mass > 0 && std::isfinite(type.body.mass)) {
    b2MassData mass;
    slot.body->GetMassData(&mass);
    const float wanted = static_cast<float>(type.body.mass);
    if (mass.mass > 0) {
      // Inertia grows in step with mass: shapes weighing 2 with a wanted mass of 6 get three times
      // their inertia.
      mass.I *= wanted / mass.mass;
    } else {
      const float w = toUnits(width), h = toUnits(height);
      mass.center.SetZero();
      // Shapes without mass give no inertia to scale, so that of an even box about its centre is
      // used: mass 12, w 2 and h 1 give 12 × (4 + 1) / 12 = 5.
      mass.I = wanted * (w * w + h * h) / 12;
    }
    mass.mass = wanted;
    slot.body->SetMassData(&mass);
  }
  return BodyId{index, slot.generation};
}

// Destroys the body and frees its slot; a stale id does nothing, so a second call is harmless.
// Contacts already gathered are not touched and may still name this body's owner until the next
// step.
void PhysicsWorld::destroyBody(BodyId id) {
  b2Body* body = bodyOf(id);
  if (!body) return;
  // Box2D may give the same address to a later body, which would then lose its collision response
  // for a step.
  noResponse_.erase(body);
  world_->DestroyBody(body);
  BodySlot& slot = slots_[id.slot];
  slot.body = nullptr;
  // Freed only after DestroyBody, since the fixtures point at these records until then.
  slot.fixtures.clear();
  ++slot.generation;
  freeSlots_.push_back(id.slot);
}

double PhysicsWorld::left(BodyId id) const {
  const BodySlot* slot = slotOf(id);
  if (!slot) return 0;
  const b2Vec2& p = slot->body->GetPosition();
  // While the body is where it was placed, the written value is returned; otherwise the left edge
  // is worked out from the centre, so a centre at 100 pixels and a width of 30 give 85.
  return slot->leftTop.holds(p.x, p.y) ? slot->leftTop.x : p.x * kPixelsPerUnit - slot->width / 2;
}

double PhysicsWorld::top(BodyId id) const {
  const BodySlot* slot = slotOf(id);
  if (!slot) return 0;
  const b2Vec2& p = slot->body->GetPosition();
  return slot->leftTop.holds(p.x, p.y) ? slot->leftTop.y : p.y * kPixelsPerUnit - slot->height / 2;
}

double PhysicsWorld::xVelocity(BodyId id) const {
  const BodySlot* slot = slotOf(id);
  if (!slot) return 0;
  const b2Vec2& v = slot->body->GetLinearVelocity();
  // Works like left, but with no change of units, as velocities are stored just as they are given.
  return slot->velocity.holds(v.x, v.y) ? slot->velocity.x : v.x;
}

double PhysicsWorld::yVelocity(BodyId id) const {
  const BodySlot* slot = slotOf(id);
  if (!slot) return 0;
  const b2Vec2& v = slot->body->GetLinearVelocity();
  return slot->velocity.holds(v.x, v.y) ? slot->velocity.y : v.y;
}

void PhysicsWorld::setVelocity(BodyId id, double vx, double vy) {
  if (!slotOf(id) || !allFinite({vx, vy})) return;
  BodySlot& slot = slots_[id.slot];
  slot.body->SetLinearVelocity(b2Vec2(static_cast<float>(vx), static_cast<float>(vy)));
  const b2Vec2& v = slot.body->GetLinearVelocity();
  slot.velocity.write(vx, vy, v.x, v.y);
}

// Moves the body at once, without sweeping through what lies between, and keeps its angle. With
// noCollision its contacts push nothing during the next step, after which step clears the mark.
void PhysicsWorld::setLeftTop(BodyId id, double left, double top, bool resetSpeed, bool noCollision) {
  if (!slotOf(id) || !allFinite({left, top})) return;
  BodySlot& slot = slots_[id.slot];
  b2Body* body = slot.body;
  body->SetTransform(toUnits(left + slot.width / 2, top + slot.height / 2), body->GetAngle());
  // The position is read back from the body, so the pair is tied to the rounded floats that Box2D
  // holds.
  slot.leftTop.write(left, top, body->GetPosition().x, body->GetPosition().y);
  if (resetSpeed) {
    body->SetLinearVelocity(b2Vec2(0, 0));
    body->SetAngularVelocity(0);
  }
  if (noCollision) noResponse_.insert(body);
  // SetTransform does not wake a body, and one asleep would hang at its new place without falling.
  body->SetAwake(true);
}

double PhysicsWorld::getAngle(BodyId id) const {
  b2Body* body = bodyOf(id);
  return body ? body->GetAngle() : 0;
}

void PhysicsWorld::setAngle(BodyId id, double radians) {
  b2Body* body = bodyOf(id);
  if (!body || !std::isfinite(radians)) return;
  // The turn is about the body's origin, the actor's centre, so left and top stay the same.
  body->SetTransform(body->GetPosition(), static_cast<float>(radians));
}

void PhysicsWorld::setAngularVelocity(BodyId id, double radiansPerSecond) {
  b2Body* body = bodyOf(id);
  if (!body || !std::isfinite(radiansPerSecond)) return;
  body->SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

// Only the direction of (dx, dy) counts: (3, 4) with magnitude 10 gives the force (6, 8). The
// force acts over the next step, after which Box2D clears it, so a lasting push needs a call per
// step. A zero direction does nothing.
void PhysicsWorld::push(BodyId id, double dx, double dy, double magnitude) {
  b2Body* body = bodyOf(id);
  b2Vec2 dir;
  if (!body || !std::isfinite(magnitude) || !unitDirection(dx, dy, dir)) return;
  body->ApplyForceToCenter(static_cast<float>(magnitude) * dir, true);
}

// Unlike push, this changes the velocity at once: an impulse of 10 on a body of mass 2 adds a
// speed of 5, whatever the step length.
void PhysicsWorld::applyImpulse(BodyId id, double dx, double dy, double magnitude) {
  b2Body* body = bodyOf(id);
  b2Vec2 dir;
  if (!body || !std::isfinite(magnitude) || !unitDirection(dx, dy, dir)) return;
  body->ApplyLinearImpulseToCenter(static_cast<float>(magnitude) * dir, true);
}

void PhysicsWorld::applyTorque(BodyId id, double torque) {
  b2Body* body = bodyOf(id);
  if (!body || !std::isfinite(torque)) return;
  body->ApplyTorque(static_cast<float>(torque), true);
}

void PhysicsWorld::setIgnoreGravity(BodyId id, bool ignore) {
  b2Body* body = bodyOf(id);
  if (!body) return;
  const float scale = ignore ? 0.0f : 1.0f;
  // Without this return, repeating the same setting each step would keep the body from ever
  // falling asleep.
  if (body->GetGravityScale() == scale) return;
  body->SetGravityScale(scale);
  body->SetAwake(true);
}

void PhysicsWorld::setAwake(BodyId id, bool awake) {
  // Putting a body to sleep also makes Box2D zero its velocities and drop its pending forces.
  if (b2Body* body = bodyOf(id)) body->SetAwake(awake);
}

void PhysicsWorld::setSleepingAllowed(BodyId id, bool allowed) {
  // Forbidding sleep also wakes a sleeping body.
  if (b2Body* body = bodyOf(id)) body->SetSleepingAllowed(allowed);
}

// Merges the scene's solid tiles into boxes on one static body, created when first needed. A
// second call adds its boxes to those already there, while tileShape_ takes the size of the latest
// scene.
void PhysicsWorld::addTerrain(const SceneData& scene) {
  int tileW = scene.tileWidth, tileH = scene.tileHeight;
  if (tileW <= 0 || tileH <= 0) {
    logProblem("scene " + std::to_string(scene.id) + " has a tile size of " + std::to_string(tileW) + "x" +
               std::to_string(tileH) + "; using 16x16");
    tileW = tileH = 16;
  }
  tileShape_.w = tileW;
  tileShape_.h = tileH;

  // A cell is solid if any layer has a solid tile there; (row, col) order gives the runs.
  std::set<std::pair<int, int>> solid;
  for (const TileLayer& layer : scene.tileLayers)
    for (const Tile& tile : layer.tiles)
      if (tile.solid) solid.insert({tile.row, tile.col});
  if (solid.empty()) return;

  if (!terrain_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    terrain_ = world_->CreateBody(&def);
  }
  b2FixtureDef fixture;
  fixture.friction = static_cast<float>(tileShape_.friction);
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&terrainInfo_);
  for (const TerrainBox& box : terrainBoxes(solid)) {
    // Columns 2 to 5 of 16-pixel tiles give a width of 64 and a centre at 2 × 16 + 32 = 64 pixels.
    // The terrain body sits at the origin, so these offsets are also world positions.
    const double w = static_cast<double>(box.lastCol - box.firstCol + 1) * tileW;
    const double h = static_cast<double>(box.lastRow - box.firstRow + 1) * tileH;
    b2PolygonShape shape;
    shape.SetAsBox(
        toUnits(w / 2), toUnits(h / 2),
        toUnits(static_cast<double>(box.firstCol) * tileW + w / 2, static_cast<double>(box.firstRow) * tileH + h / 2),
        0);
    fixture.shape = &shape;
    terrain_->CreateFixture(&fixture);
    ++terrainBoxes_;
  }
}

// The marks of bodies moved without collision are cleared after the step, so they cover exactly
// one. Contacts are gathered last and stay as they are until the next call.
void PhysicsWorld::step() {
  world_->Step(static_cast<float>(kPhysicsStepSeconds), kVelocityIterations, kPositionIterations);
  noResponse_.clear();
  gatherContacts();
}

void PhysicsWorld::gatherContacts() {
  contacts_.clear();
  // A new pass number makes the terrainRecord of every fixture outdated at once, without a loop to
  // reset them.
  ++gatherPass_;
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    // Box2D also lists pairs whose bounding boxes overlap while the shapes do not touch.
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    auto* a = reinterpret_cast<FixtureInfo*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<FixtureInfo*>(fb->GetUserData().pointer);
    if (!a || !b) continue;
    double sign = 1;
    // Terrain always goes second, so only b needs checking below. Box2D's normal points from its
    // first fixture to its second, so the swap must also flip it: (0, -1) from floor to actor
    // becomes (0, 1), the actor's bottom.
    if (a->tile) {
      std::swap(a, b);
      std::swap(fa, fb);
      sign = -1;
    }

    double normalX = 0, normalY = 0;
    b2WorldManifold manifold;
    // Sensor contacts have no contact points, so their normal stays zero, their side is None and
    // their record has no points.
    const bool solid = !fa->IsSensor() && !fb->IsSensor();
    if (solid) {
      c->GetWorldManifold(&manifold);
      normalX = sign * manifold.normal.x;
      normalY = sign * manifold.normal.y;
    }
    auto addPoints = [&](RawContact& raw) {
      if (!solid) return;
      for (int i = 0; i < c->GetManifold()->pointCount; ++i)
        raw.points.push_back({manifold.points[i].x, manifold.points[i].y, normalX, normalY});
    };

    // All tile boxes an actor shape touches on one side make one record with all their points.
    if (b->tile) {
      const auto side = static_cast<size_t>(sideOfNormal(normalX, normalY));
      // The first terrain contact of this shape in the pass forgets the indexes left from the pass
      // before.
      if (a->terrainPass != gatherPass_) {
        a->terrainPass = gatherPass_;
        a->terrainRecord.fill(kNoRecord);
      }
      // A shape standing on two boxes gets its Bottom record from the first and adds the points of
      // the second to it. The record keeps the first contact's normal, while each point carries
      // its own. Indexes are stored because contacts_ may move its elements as it grows.
      if (a->terrainRecord[side] != kNoRecord) {
        addPoints(contacts_[a->terrainRecord[side]]);
        continue;
      }
      a->terrainRecord[side] = contacts_.size();
    }

    RawContact& raw = contacts_.emplace_back();
    raw.ownerA = a->owner;
    raw.ownerB = b->owner;
    raw.shapeA = a->shape;
    raw.shapeB = b->shape;
    raw.groupA = a->group;
    raw.groupB = b->group;
    raw.sensorA = fa->IsSensor();
    raw.sensorB = fb->IsSensor();
    raw.tileA = a->tile;
    raw.tileB = b->tile;
    raw.normalX = normalX;
    raw.normalY = normalY;
    addPoints(raw);
  }
}

// Describes a contact from the side of the first party, or of the second when forA is false; self
// and other must be passed to match.
Collision PhysicsWorld::makeCollision(const RawContact& contact, bool forA, ActorRef self, ActorRef other) {
  Collision c;
  c.thisActor = std::move(self);
  c.otherActor = std::move(other);
  c.thisShape = forA ? contact.shapeA : contact.shapeB;
  c.otherShape = forA ? contact.shapeB : contact.shapeA;
  c.thisShapeGroup = forA ? contact.groupA : contact.groupB;
  c.otherShapeGroup = forA ? contact.groupB : contact.groupA;
  // This flag tells about the other party's shape, so the first party's value comes from sensorB.
  // The tile flags work the same way.
  c.thisCollidedWithSensor = forA ? contact.sensorB : contact.sensorA;
  c.otherCollidedWithSensor = forA ? contact.sensorA : contact.sensorB;
  c.thisCollidedWithTile = forA ? contact.tileB : contact.tileA;
  c.otherCollidedWithTile = forA ? contact.tileA : contact.tileB;

  // The stored normal points from the first party to the second, so the second sees it reversed:
  // (0, 1) is Bottom for the first and Top for the second.
  const double sign = forA ? 1 : -1;
  switch (sideOfNormal(sign * contact.normalX, sign * contact.normalY)) {
    case Side::Bottom:
      c.thisFromBottom = c.otherFromTop = true;
      break;
    case Side::Top:
      c.thisFromTop = c.otherFromBottom = true;
      break;
    case Side::Right:
      c.thisFromRight = c.otherFromLeft = true;
      break;
    case Side::Left:
      c.thisFromLeft = c.otherFromRight = true;
      break;
    case Side::None:
      break;
  }
  c.points = contact.points;
  for (ContactPoint& p : c.points) {
    p.normalX *= sign;
    p.normalY *= sign;
  }
  return c;
}

int PhysicsWorld::groupOf(BodyId id, const ShapeDef* shape) const {
  // Terrain is known by the address of its shape before the id is looked up, so the id need not
  // name a body.
  if (shape == &tileShape_) return kTerrainGroup;
  const BodySlot* slot = slotOf(id);
  if (!slot) return -1;
  for (const auto& info : slot->fixtures)
    if (info->shape == shape) return info->group;
  // A shape that is not on this body falls back to the group of the actor's type.
  return slot->typeGroup;
}

// GoogleTest finds a function of this name and signature in the type's namespace and uses it to
// print ids in failed checks.
void PrintTo(const BodyId& id, std::ostream* os) { *os << "body " << id.slot << " generation " << id.generation; }

}  // namespace dx
