// A region of a scene: a box that reports actors entering and leaving it. Regions come from
// the scene's content or are made at run time; one may follow an actor.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/script/handlers.h"
#include "platform/script/value.h"

namespace dx {

class Region {
 public:
  Region(int id, std::string name, double x, double y, double w, double h)
      : id_(id), name_(std::move(name)), x_(x), y_(y), w_(w), h_(h) {}

  int getID() const { return id_; }
  const std::string& name() const { return name_; }
  double getX() const { return x_; }
  double getY() const { return y_; }
  double getWidth() const { return w_; }
  double getHeight() const { return h_; }
  void setLocation(double x, double y) { x_ = x, y_ = y; }
  void follow(ActorRef actor) { followed_ = std::move(actor); }
  const ActorRef& followed() const { return followed_; }
  bool isRemoved() const { return removed_; }
  // Overlap of bounds; touching edges do not count.
  bool overlaps(double x, double y, double w, double h) const {
    return x < x_ + w_ && x + w > x_ && y < y_ + h_ && y + h > y_;
  }
  bool contains(double px, double py) const { return px >= x_ && px < x_ + w_ && py >= y_ && py < y_ + h_; }
  // Scripts hold regions and regions hold the scripts' handlers: a region that goes lets go.
  void release() {
    removed_ = true;
    followed_ = {};
    enter_.clear();
    exit_.clear();
    mouseOver_.clear();
  }

 private:
  friend class Engine;
  friend class Script;
  int id_;
  std::string name_;
  double x_, y_, w_, h_;
  ActorRef followed_;
  bool removed_ = false;
  std::set<int> inside_;  // serials of the actors inside
  int mouseState_ = 0;
  HandlerList<std::function<void(ActorRef)>> enter_, exit_;
  HandlerList<std::function<void(int)>> mouseOver_;
};

}  // namespace dx
