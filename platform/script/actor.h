// An actor in a scene: its type, geometry, look, physics body, actor values and scripts.
// Scripts hold actors through ActorRef; once an actor is recycled or killed every mutating
// operation on it is a no-op and reads return its last values.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/content/resources.h"
#include "platform/content/scene_data.h"
#include "platform/engine/tween.h"
#include "platform/physics/physics.h"
#include "platform/script/value.h"

namespace dx {

class Engine;
class Script;
class ActorScript;
struct HandlerBase;

class Actor : public std::enable_shared_from_this<Actor> {
 public:
  Actor() = default;  // the inert actor behind null handles
  Actor(Engine* engine, const ActorType* type, int id, int serial, Layer layer);
  ~Actor();

  // --- Identity and life -------------------------------------------------------------
  int id() const { return id_; }
  int getID() const { return id_; }
  int serial() const { return serial_; }  // unique within the scene, in creation order
  const ActorType* getType() const { return type_; }
  Group getGroup() const { return Group{type_ ? type_->group : -1}; }
  bool isAlive() const { return engine_ && !dead_ && !recycled_; }
  bool isDead() const { return dead_; }
  bool isRecycled() const { return recycled_; }
  bool isTerrain() const { return terrain_; }
  ActorRef ref() { return engine_ ? ActorRef(shared_from_this()) : ActorRef(); }

  // --- Geometry (scene pixels; screen pixels for anchored actors) --------------------
  double getX(bool round = false) const;
  double getY(bool round = false) const;
  double getXCenter() const { return getX() + getWidth() / 2; }
  double getYCenter() const { return getY() + getHeight() / 2; }
  double getWidth() const;
  double getHeight() const;
  void setX(double v, bool resetSpeed = false, bool noCollision = false);
  void setY(double v, bool resetSpeed = false, bool noCollision = false);
  void setXY(double x, double y, bool resetSpeed = false, bool noCollision = false);
  double getScreenX() const;  // left edge right of the screen's left edge
  double getScreenY() const;  // top edge below the screen's top edge
  void setAngle(double radians);
  double getAngle() const;
  void anchorToScreen();
  void unanchorFromScreen();
  bool isAnchored() const { return anchored_; }
  bool isOnScreen() const;
  bool isMouseDown() const;  // button down with the pointer over the current bounds
  bool isMouseOver() const;

  // --- Look ------------------------------------------------------------------------------
  Layer getLayer() const { return layer_; }
  void setZIndex(int z);
  int getZIndex() const { return zIndex_; }
  void enableActorDrawing();
  void disableActorDrawing();
  bool isDrawingEnabled() const { return drawing_; }
  void setAlpha(double a);
  double getAlpha() const { return alpha_; }
  void setAnimation(const std::string& name);
  const std::string& getAnimation() const { return animation_; }
  int getCurrentFrame() const { return frame_; }
  bool isAnimationPlaying() const { return animationPlaying_; }
  double getScaleX() const { return scaleX_; }
  double getScaleY() const { return scaleY_; }
  // Tweens advance in the first phase of each step; linear unless an easing is given.
  void growTo(double sx, double sy, double seconds);
  void growTo(double sx, double sy, double seconds, Easing easing);
  void fadeTo(double alpha, double seconds);
  void fadeTo(double alpha, double seconds, Easing easing);
  void moveTo(double x, double y, double seconds);
  void moveTo(double x, double y, double seconds, Easing easing);

  // --- Actor values ----------------------------------------------------------------------
  Value getActorValue(const std::string& key) const;
  void setActorValue(const std::string& key, const Value& v);
  const std::map<std::string, Value>& actorValues() const { return values_; }

  // --- Physics ---------------------------------------------------------------------------
  double getXVelocity() const;
  double getYVelocity() const;
  void setXVelocity(double v);
  void setYVelocity(double v);
  void setVelocity(double directionDegrees, double speed);
  void push(double dx, double dy, double magnitude);
  void pushInDirection(double angleDegrees, double magnitude);
  void applyImpulse(double dx, double dy, double magnitude);
  void applyTorque(double t);
  void setAngularVelocity(double radPerSec);
  void setIgnoreGravity(bool ignore);
  bool ignoresGravity() const { return ignoreGravity_; }
  void makeAlwaysSimulate(bool always = true);
  bool isAlwaysSimulated() const { return alwaysSimulate_; }
  void killSelfAfterLeavingScreen();
  // A held actor stands where it is through the physics steps, whatever speed, gravity or
  // push would move it, until letGo() gives it back the speed it had when it was held.
  // Holding a held actor again, or letting go of a free one, changes nothing.
  void holdStill();
  void letGo();
  bool isHeldStill() const { return held_.has_value(); }
  ActorRef getLastCollidedActor() const { return lastCollided_; }
  BodyId bodyId() const { return body_; }

  // --- Behaviours --------------------------------------------------------------------------
  void enableBehavior(const std::string& name);
  void disableBehavior(const std::string& name);
  bool isBehaviorEnabled(const std::string& name) const;
  bool hasBehavior(const std::string& name) const;
  Script* behavior(const std::string& name) const;
  const std::vector<std::shared_ptr<ActorScript>>& scripts() const { return scripts_; }
  // An attribute of one of this actor's behaviours, by editor or field name.
  Value getValue(const std::string& behaviour, const std::string& attribute) const;
  // Runs the event on every enabled script of this actor that has it; the others get
  // forwardMessage. Synchronous.
  void shout(const std::string& event, const ValueVector& args = {});
  // A block or event of one named enabled behaviour; null when it is missing or disabled.
  Value say(const std::string& behaviour, const std::string& member, const ValueVector& args = {});

 private:
  friend class Engine;
  friend class Script;

  Engine* engine_ = nullptr;
  const ActorType* type_ = nullptr;
  int id_ = 0;
  int serial_ = 0;
  bool terrain_ = false;
  Layer layer_ = MIDDLE;
  int zIndex_ = 0;
  bool dead_ = false, recycled_ = false;
  bool anchored_ = false;
  bool drawing_ = true;
  bool alwaysSimulate_ = false;
  bool killOffScreen_ = false;
  bool ignoreGravity_ = false;
  double x_ = 0, y_ = 0;    // used when there is no body, and as the last known place
  double vx_ = 0, vy_ = 0;  // kept for bodiless actors
  struct Held {
    double x, y, angle, vx, vy;
  };
  std::optional<Held> held_;
  double angle_ = 0;
  double alpha_ = 1;
  double scaleX_ = 1, scaleY_ = 1;
  std::string animation_;
  const Animation* anim_ = nullptr;
  int frame_ = 0;
  double frameClock_ = 0;
  bool animationPlaying_ = false;
  std::map<std::string, Value> values_;
  // Animation names already reported missing: a script asking every step logs one line.
  std::set<std::string> missingAnimations_;
  BodyId body_;
  ActorRef lastCollided_;
  // The scripts in data order (the type script first), and the behaviours by name.
  std::vector<std::shared_ptr<ActorScript>> scripts_;

  // Handlers that run in this actor's slot of the step, every registration bound to it,
  // this step's contacts and the running tweens.
  struct Slot;
  std::unique_ptr<Slot> slot_;
  int mouseState_ = 0;  // 0 outside, 1 over
  bool wasOnScreen_ = false, wasInScene_ = false, positionKnown_ = false;

  // Drops the references a gone actor holds to other actors, so none keeps another alive.
  void releaseReferences();
  void advanceAnimation(int ms);
  void advanceTweens(int ms);
  void keepHeld();              // after each physics step: back to where it was held, without speed
  PhysicsWorld* world() const;  // null without a body
};

}  // namespace dx
