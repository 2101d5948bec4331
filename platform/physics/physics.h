// The physics world: actor bodies and terrain on Box2D, with the touching pairs of each step
// gathered for the collision handlers.
//
// Units: 1 physics unit = 10 scene pixels, y grows downwards, velocities in units per second,
// angles in radians (clockwise on screen). Positions handed in and out are the actor's left
// and top edges in scene pixels.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/content/resources.h"
#include "platform/content/scene_data.h"
#include "platform/script/collision.h"
#include "platform/script/stage.h"

class b2World;
class b2Body;
class b2Fixture;

namespace dx {

constexpr int kTerrainOwner = -1;  // owner id of every terrain tile
constexpr int kTerrainGroup = 1;   // collision group of the terrain
constexpr double kPhysicsStepSeconds = 0.01;

// A body handle. Handles of destroyed bodies go stale: every call through them is a no-op
// that reads zeros.
struct BodyId {
  int slot = -1;
  unsigned generation = 0;
  bool valid() const { return slot >= 0; }
  bool operator==(const BodyId&) const = default;
};
// A test's failed comparison shows the handle's slot and generation.
void PrintTo(const BodyId& id, std::ostream* os);

// One touching pair of a step, sensors included. A terrain contact always has the terrain
// as side B; all tiles an actor shape touches on one side form one record.
struct RawContact {
  int ownerA = 0, ownerB = 0;
  const ShapeDef* shapeA = nullptr;
  const ShapeDef* shapeB = nullptr;
  int groupA = 0, groupB = 0;
  bool sensorA = false, sensorB = false, tileA = false, tileB = false;
  std::vector<ContactPoint> points;  // normals A → B; empty for sensors
  double normalX = 0, normalY = 0;   // A → B, physics units; 0 for sensors
};

class PhysicsWorld {
 public:
  // `log` is told about bodies and terrain that cannot be built as given.
  explicit PhysicsWorld(const GameData& game, TraceSink log = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void setGravity(double x, double y);  // units/s², y downwards

  // A type whose body kind is None gets no body and an invalid id. The type's shapes are
  // referenced by the contact records, so the type must outlive the body.
  BodyId createBody(int ownerId, const ActorType& type, double left, double top, double width, double height);
  void destroyBody(BodyId body);

  double left(BodyId body) const;
  double top(BodyId body) const;
  double xVelocity(BodyId body) const;
  double yVelocity(BodyId body) const;
  void setVelocity(BodyId body, double vx, double vy);
  // Moves at once. With noCollision the bodies this move makes touch are not pushed apart
  // in the next step (they are still reported).
  void setLeftTop(BodyId body, double left, double top, bool resetSpeed, bool noCollision);
  double getAngle(BodyId body) const;
  void setAngle(BodyId body, double radians);
  void setAngularVelocity(BodyId body, double radiansPerSecond);

  // A force for the next step: Δv = magnitude ÷ mass × 0.01 along the normalised direction.
  void push(BodyId body, double dx, double dy, double magnitude);
  // Δv = magnitude ÷ mass along the normalised direction.
  void applyImpulse(BodyId body, double dx, double dy, double magnitude);
  void applyTorque(BodyId body, double torque);
  void setIgnoreGravity(BodyId body, bool ignore);
  void setAwake(BodyId body, bool awake);
  void setSleepingAllowed(BodyId body, bool allowed);

  // The solid tiles of every tile layer, as static boxes in the terrain group.
  void addTerrain(const SceneData& scene);
  int terrainBoxCount() const { return terrainBoxes_; }

  // One step of 0.01 s; then contacts() holds every pair touching after it.
  void step();
  const std::vector<RawContact>& contacts() const { return contacts_; }

  // The record for one side of a pair: side A when forA, else side B with everything mirrored.
  static Collision makeCollision(const RawContact& contact, bool forA, ActorRef self, ActorRef other);

  // The collision group of one of the body's shapes; the tile shape gives the terrain group,
  // a shape the body does not have gives the type's group, an unknown body -1.
  int groupOf(BodyId body, const ShapeDef* shape) const;
  const ShapeDef* tileShape() const { return &tileShape_; }

 private:
  static constexpr size_t kNoRecord = SIZE_MAX;
  struct FixtureInfo {
    int owner = 0;
    const ShapeDef* shape = nullptr;
    int group = 0;
    bool tile = false;
    // This shape's terrain record by side in the contacts of gathering pass terrainPass.
    uint64_t terrainPass = 0;
    std::array<size_t, 5> terrainRecord{};
  };
  // Box2D keeps single precision. A value we wrote reads back exactly as long as Box2D still
  // holds the float it was rounded to, so a placed actor at x 300 does not read 299.99999.
  struct WrittenPair {
    float storedX = 0, storedY = 0;
    double x = 0, y = 0;
    void write(double wx, double wy, float fx, float fy) { x = wx, y = wy, storedX = fx, storedY = fy; }
    bool holds(float fx, float fy) const { return fx == storedX && fy == storedY; }
  };
  struct BodySlot {
    b2Body* body = nullptr;
    WrittenPair leftTop, velocity;
    unsigned generation = 0;
    int typeGroup = 0;
    double width = 0, height = 0;  // pixels
    std::vector<std::unique_ptr<FixtureInfo>> fixtures;
  };
  class GroupFilter;
  class ResponseSuppressor;

  b2Body* bodyOf(BodyId id) const;
  const BodySlot* slotOf(BodyId id) const;
  bool addShape(BodySlot& slot, const ShapeDef& shape, int owner);
  const ShapeDef* defaultBox(double width, double height);
  void gatherContacts();
  void logProblem(const std::string& what) const;

  TraceSink log_;
  // The callbacks Box2D holds read these, so they are declared before (and outlive) world_.
  std::unordered_set<uint64_t> collidingPairs_;
  std::unordered_set<const b2Body*> noResponse_;
  std::unique_ptr<GroupFilter> filter_;
  std::unique_ptr<ResponseSuppressor> suppressor_;
  std::unique_ptr<b2World> world_;
  std::vector<BodySlot> slots_;
  std::vector<int> freeSlots_;
  std::map<std::pair<double, double>, std::unique_ptr<ShapeDef>> defaultBoxes_;
  b2Body* terrain_ = nullptr;
  ShapeDef tileShape_;
  FixtureInfo terrainInfo_;
  int terrainBoxes_ = 0;
  std::vector<RawContact> contacts_;
  uint64_t gatherPass_ = 0;
};

}  // namespace dx
