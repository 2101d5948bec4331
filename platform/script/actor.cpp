/*
 * Implements an actor whose position, angle and speed live in one of two places: the physics body
 * while world() returns a world, the actor's own fields otherwise. Getters and setters choose
 * between them on each call, and setters first check isAlive(). Animations, tweens and holds do
 * not run by themselves; they progress when advanceAnimation(), advanceTweens() and keepHeld() are
 * called. Behaviours are found by name in scripts_, and shout() and say() catch what a handler
 * throws and report it to the engine, so a failing script does not unwind into the sender.
 */
#include "platform/script/actor.h"

#include <cmath>

#include "platform/engine/actor_slot.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_runtime.h"
#include "platform/script/script.h"
#include "platform/script/stage.h"

namespace dx {

Actor* ActorRef::operator->() const {
  // Null handles share this one default-built actor. It has no engine, so isAlive() is false and
  // its setters return early; scripts can call through an empty reference without testing it
  // first.
  static Actor inert;
  return actor_ ? actor_.get() : &inert;
}

bool ActorRef::alive() const { return actor_ && actor_->isAlive(); }

Actor::Actor(Engine* engine, const ActorType* type, int id, int serial, Layer layer)
    : engine_(engine), type_(type), id_(id), serial_(serial), layer_(layer), slot_(std::make_unique<Slot>()) {
  if (type_) {
    alpha_ = type_->alpha;
    ignoreGravity_ = type_->body.ignoreGravity;
    animation_ = type_->defaultAnimation;
    anim_ = type_->animation(animation_);
    // An unknown default animation falls back to the type's first one. animation_ is corrected
    // along with it, because setAnimation() compares names to decide whether anything changes. A
    // type without animations leaves anim_ null, which gives the actor zero width and height.
    if (!anim_ && !type_->animations.empty()) {
      anim_ = &type_->animations.front();
      animation_ = anim_->name;
    }
    animationPlaying_ = anim_ != nullptr;
  }
}

// Defined here because the header only declares Slot, and unique_ptr needs the complete type to
// delete it.
Actor::~Actor() = default;

// Null sends callers to the actor's own fields. A recycled actor counts as bodiless even if body_
// still holds an id, so that id is no longer used; a dead actor that is not yet recycled still
// reads from its body.
PhysicsWorld* Actor::world() const {
  if (!engine_ || !body_.valid() || recycled_) return nullptr;
  return engine_->physics();
}

// --- Geometry --------------------------------------------------------------------------

double Actor::getX(bool round) const {
  double x = world() ? world()->left(body_) : x_;
  return round ? roundHalfUp(x) : x;
}

double Actor::getY(bool round) const {
  double y = world() ? world()->top(body_) : y_;
  return round ? roundHalfUp(y) : y;
}

double Actor::getWidth() const { return anim_ ? anim_->width : 0; }
double Actor::getHeight() const { return anim_ ? anim_->height : 0; }

void Actor::setXY(double x, double y, bool resetSpeed, bool noCollision) {
  if (!isAlive()) return;
  // Stored even when a body exists, so there is a place to report once the body is gone.
  x_ = x, y_ = y;
  if (PhysicsWorld* w = world())
    w->setLeftTop(body_, x, y, resetSpeed, noCollision);
  else if (resetSpeed)
    vx_ = vy_ = 0;
}
// The other coordinate comes from the getter, not from y_, because physics may have moved the body
// since the field was last written.
void Actor::setX(double v, bool resetSpeed, bool noCollision) { setXY(v, getY(), resetSpeed, noCollision); }
void Actor::setY(double v, bool resetSpeed, bool noCollision) { setXY(getX(), v, resetSpeed, noCollision); }

double Actor::getScreenX() const {
  // Anchored actors already hold screen pixels, so subtracting the camera would shift them twice.
  if (anchored_ || !engine_) return getX();
  return getX() - engine_->camera().getScreenX();
}
double Actor::getScreenY() const {
  if (anchored_ || !engine_) return getY();
  return getY() - engine_->camera().getScreenY();
}

void Actor::setAngle(double radians) {
  if (!isAlive()) return;
  angle_ = radians;
  if (PhysicsWorld* w = world()) w->setAngle(body_, radians);
}
double Actor::getAngle() const { return world() ? world()->getAngle(body_) : angle_; }

void Actor::anchorToScreen() {
  if (!isAlive() || anchored_) return;
  // Keep the on-screen place: the position becomes screen pixels.
  double sx = getScreenX(), sy = getScreenY();
  // Set only after the screen position has been read, because getScreenX() returns the plain
  // position once the flag is on. With the camera at 300, an actor at 500 lands on 200 and keeps
  // its speed.
  anchored_ = true;
  setXY(sx, sy);
}
void Actor::unanchorFromScreen() {
  if (!isAlive() || !anchored_) return;
  anchored_ = false;
  // The reverse step uses the camera as it is now: an actor anchored at 200 goes to 500 with the
  // camera at 300, but to 900 if the camera has since reached 700.
  setXY(getX() + engine_->camera().getScreenX(), getY() + engine_->camera().getScreenY());
}

bool Actor::isOnScreen() const {
  if (!engine_) return false;
  // Touching an edge does not count as visible: an actor 32 wide at x = -32 has its right edge at
  // 0 and is off screen.
  if (anchored_)
    return getX() < kStageWidth && getX() + getWidth() > 0 && getY() < kStageHeight && getY() + getHeight() > 0;
  return engine_->camera().intersects(getX(), getY(), getWidth(), getHeight());
}

bool Actor::isMouseOver() const {
  if (!engine_ || recycled_) return false;
  double px = engine_->input().mouseX(), py = engine_->input().mouseY();
  // The pointer is in screen pixels, so for a scene actor it is moved into scene coordinates
  // first. The bounds below leave out the right and bottom edges, so a point on the seam between
  // two adjoining actors hits just one of them.
  if (!anchored_) px += engine_->camera().getScreenX(), py += engine_->camera().getScreenY();
  double x = getX(), y = getY();
  return px >= x && px < x + getWidth() && py >= y && py < y + getHeight();
}

bool Actor::isMouseDown() const { return engine_ && engine_->input().isMouseDown() && isMouseOver(); }

// --- Look ----------------------------------------------------------------------------------

void Actor::setZIndex(int z) {
  if (isAlive()) zIndex_ = z;
}
void Actor::enableActorDrawing() {
  if (isAlive()) drawing_ = true;
}
void Actor::disableActorDrawing() {
  if (isAlive()) drawing_ = false;
}
void Actor::setAlpha(double a) {
  if (isAlive()) alpha_ = a;
}

void Actor::setAnimation(const std::string& name) {
  if (!isAlive() || name == animation_) return;  // the current one does not restart
  const Animation* a = type_ ? type_->animation(name) : nullptr;
  if (!a) {
    if (missingAnimations_.insert(name).second)
      engine_->trace("Animation \"" + name + "\" does not exist for actor type " +
                     (type_ ? std::to_string(type_->id) : std::string("?")));
    return;
  }
  animation_ = name;
  anim_ = a;
  frame_ = 0;
  frameClock_ = 0;
  animationPlaying_ = true;
}

void Actor::advanceAnimation(int ms) {
  if (!anim_ || !animationPlaying_) return;
  frameClock_ += ms;
  // Frames without a positive duration last 100 ms; a zero here would keep the loop below from
  // ever using up the clock.
  double frameMs = anim_->frameMs > 0 ? anim_->frameMs : 100;
  // Time left over is carried into the next call. With 100 ms frames, a step of 250 ms advances
  // two frames and leaves 50 on the clock. An animation that does not loop stops on its last frame
  // and drops out of later calls.
  while (frameClock_ >= frameMs) {
    frameClock_ -= frameMs;
    if (++frame_ >= anim_->frames) {
      if (anim_->looping) {
        frame_ = 0;
      } else {
        frame_ = anim_->frames - 1;
        animationPlaying_ = false;
        return;
      }
    }
  }
}

namespace {
Tween makeTween(double from, double to, double seconds, Easing easing) {
  Tween t;
  t.from = from;
  t.to = to;
  // Half a second becomes 500 ms; zero, negative, NaN and infinite times all become a duration of
  // 0.
  t.durationMs = std::isfinite(seconds) && seconds > 0 ? seconds * 1000 : 0;
  t.easing = easing;
  return t;
}
}  // namespace

void Actor::growTo(double sx, double sy, double seconds) { growTo(sx, sy, seconds, Easing::Linear); }
void Actor::growTo(double sx, double sy, double seconds, Easing easing) {
  if (!isAlive()) return;
  // Starting from the current scale lets a new call replace a running tween without a jump.
  // fadeTo() and moveTo() do the same with their own values.
  slot_->growX = makeTween(scaleX_, sx, seconds, easing);
  slot_->growY = makeTween(scaleY_, sy, seconds, easing);
}
void Actor::fadeTo(double alpha, double seconds) { fadeTo(alpha, seconds, Easing::Linear); }
void Actor::fadeTo(double alpha, double seconds, Easing easing) {
  if (!isAlive()) return;
  slot_->fade = makeTween(alpha_, alpha, seconds, easing);
}
void Actor::moveTo(double x, double y, double seconds) { moveTo(x, y, seconds, Easing::Linear); }
void Actor::moveTo(double x, double y, double seconds, Easing easing) {
  if (!isAlive()) return;
  slot_->moveX = makeTween(getX(), x, seconds, easing);
  slot_->moveY = makeTween(getY(), y, seconds, easing);
}

void Actor::advanceTweens(int ms) {
  Slot& s = *slot_;
  // The value is applied before a finished tween is removed, so its last value still reaches the
  // actor.
  auto run = [ms](std::optional<Tween>& t, auto apply) {
    if (!t) return;
    t->advance(ms);
    apply(t->value());
    if (t->done()) t.reset();
  };
  run(s.growX, [this](double v) { scaleX_ = v; });
  run(s.growY, [this](double v) { scaleY_ = v; });
  run(s.fade, [this](double v) { alpha_ = v; });
  // Both axes are gathered first and written with one setXY(), so the body is placed once per
  // step. An axis without a tween keeps its current position.
  if (s.moveX || s.moveY) {
    double x = getX(), y = getY();
    run(s.moveX, [&x](double v) { x = v; });
    run(s.moveY, [&y](double v) { y = v; });
    setXY(x, y);
  }
}

void Actor::releaseReferences() {
  lastCollided_ = {};
  // Lists go as well as actors, since a list may have actors among its entries. Numbers, texts and
  // other plain values stay readable after the actor is gone.
  std::erase_if(values_, [](const auto& kv) { return kv.second.isActor() || kv.second.isList(); });
}

// --- Actor values ------------------------------------------------------------------------

Value Actor::getActorValue(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? Value() : it->second;
}
void Actor::setActorValue(const std::string& key, const Value& v) {
  if (isAlive()) values_[key] = v;
}

// --- Physics -----------------------------------------------------------------------------

double Actor::getXVelocity() const { return world() ? world()->xVelocity(body_) : vx_; }
double Actor::getYVelocity() const { return world() ? world()->yVelocity(body_) : vy_; }
void Actor::setXVelocity(double v) {
  if (!isAlive()) return;
  if (PhysicsWorld* w = world())
    w->setVelocity(body_, v, w->yVelocity(body_));
  else
    vx_ = v;
}
void Actor::setYVelocity(double v) {
  if (!isAlive()) return;
  if (PhysicsWorld* w = world())
    w->setVelocity(body_, w->xVelocity(body_), v);
  else
    vy_ = v;
}
// Takes degrees, unlike setAngle(), which takes radians. Direction 0 points right and, as y grows
// downwards, 90 points down: (90, 5) gives a speed of about (0, 5).
void Actor::setVelocity(double directionDegrees, double speed) {
  if (!isAlive()) return;
  double vx = speed * std::cos(directionDegrees * kRadiansPerDegree);
  double vy = speed * std::sin(directionDegrees * kRadiansPerDegree);
  if (PhysicsWorld* w = world())
    w->setVelocity(body_, vx, vy);
  else
    vx_ = vx, vy_ = vy;
}
void Actor::push(double dx, double dy, double magnitude) {
  // There is no fallback to vx_ and vy_: without a body a push is dropped, and so are impulses,
  // torque and spin below.
  if (PhysicsWorld* w = world(); w && isAlive()) w->push(body_, dx, dy, magnitude);
}
void Actor::pushInDirection(double angleDegrees, double magnitude) {
  push(std::cos(angleDegrees * kRadiansPerDegree), std::sin(angleDegrees * kRadiansPerDegree), magnitude);
}
void Actor::applyImpulse(double dx, double dy, double magnitude) {
  if (PhysicsWorld* w = world(); w && isAlive()) w->applyImpulse(body_, dx, dy, magnitude);
}
void Actor::applyTorque(double t) {
  if (PhysicsWorld* w = world(); w && isAlive()) w->applyTorque(body_, t);
}
void Actor::setAngularVelocity(double radPerSec) {
  if (PhysicsWorld* w = world(); w && isAlive()) w->setAngularVelocity(body_, radPerSec);
}
void Actor::setIgnoreGravity(bool ignore) {
  if (!isAlive()) return;
  ignoreGravity_ = ignore;
  if (PhysicsWorld* w = world()) w->setIgnoreGravity(body_, ignore);
}
void Actor::makeAlwaysSimulate(bool always) {
  if (!isAlive()) return;
  alwaysSimulate_ = always;
  // Negated because a body that may fall asleep stops being simulated while it rests.
  if (PhysicsWorld* w = world()) w->setSleepingAllowed(body_, !always);
}
void Actor::killSelfAfterLeavingScreen() {
  if (isAlive()) killOffScreen_ = true;
}
void Actor::holdStill() {
  // A second hold must not get past this line: keepHeld() has already zeroed the speed, so it
  // would save 0 over the speed that letGo() has to give back.
  if (!isAlive() || held_) return;
  held_ = Held{getX(), getY(), getAngle(), getXVelocity(), getYVelocity()};
  // Applied at once so the actor stops now instead of after the next physics step.
  keepHeld();
}
void Actor::letGo() {
  if (!held_) return;
  const Held h = *held_;
  // Cleared before the life check, so the hold also ends for an actor that has died meanwhile;
  // only the speed is withheld from it.
  held_.reset();
  if (!isAlive()) return;
  if (PhysicsWorld* w = world())
    w->setVelocity(body_, h.vx, h.vy);
  else
    vx_ = h.vx, vy_ = h.vy;
}
// Writes back the place saved by holdStill(), so a setXY() or moveTo() made during the hold is
// undone here.
void Actor::keepHeld() {
  if (!held_ || !isAlive()) return;
  if (PhysicsWorld* w = world()) {
    w->setLeftTop(body_, held_->x, held_->y, true, false);
    w->setAngle(body_, held_->angle);
  } else {
    x_ = held_->x, y_ = held_->y;
    vx_ = vy_ = 0;
  }
}

// --- Behaviours ---------------------------------------------------------------------------

Script* Actor::behavior(const std::string& name) const {
  // The first script with the name wins. The returned pointer is not owning; scripts_ keeps the
  // script alive.
  for (const auto& s : scripts_)
    if (s->behaviourName() == name) return s.get();
  return nullptr;
}
bool Actor::hasBehavior(const std::string& name) const { return behavior(name) != nullptr; }
void Actor::enableBehavior(const std::string& name) {
  if (Script* s = behavior(name); s && isAlive()) engine_->enableBehavior(s);
}
void Actor::disableBehavior(const std::string& name) {
  if (Script* s = behavior(name); s && isAlive()) engine_->disableBehavior(s);
}
bool Actor::isBehaviorEnabled(const std::string& name) const {
  Script* s = behavior(name);
  return s && s->isEnabled();
}

Value Actor::getValue(const std::string& behaviour, const std::string& attribute) const {
  Script* s = behavior(behaviour);
  if (!s) {
    if (engine_) engine_->trace("Warning: Behavior does not exist - " + behaviour);
    return Value();
  }
  // An unknown attribute gives null silently, while an unknown behaviour is traced above.
  AttributeBase* a = s->findAttribute(attribute);
  return a ? a->toValue() : Value();
}

void Actor::shout(const std::string& event, const ValueVector& args) {
  if (!engine_) return;
  auto scripts = scripts_;  // a recycle during delivery must not cut the list under us
  for (const auto& s : scripts) {
    // Checked at each script's turn, so one that an earlier handler has just disabled is skipped.
    if (!s->isEnabled()) continue;
    // The try sits inside the loop so that one failing script does not keep the event from those
    // after it.
    try {
      s->callMember(event, args);
    } catch (const std::exception& e) {
      engine_->logHandlerError(s.get(), &e);
    } catch (...) {
      engine_->logHandlerError(s.get(), nullptr);
    }
  }
}

Value Actor::say(const std::string& behaviour, const std::string& member, const ValueVector& args) {
  Script* s = behavior(behaviour);
  if (!s || !s->isEnabled()) return Value();
  // Holds the script while its handler runs: a recycle in there may empty scripts_, and the catch
  // blocks still use s.
  auto keep = s->shared_from_this();
  try {
    return s->callMember(member, args);
  } catch (const std::exception& e) {
    engine_->logHandlerError(s, &e);
  } catch (...) {
    engine_->logHandlerError(s, nullptr);
  }
  return Value();
}

}  // namespace dx
