// "Animation Manager": decides which movement behaviour may set the hero's animation.
// Movement behaviours request looping animations under a category every step; a request is
// taken when its category stands no lower in the hierarchy than the current one.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_495_495_AnimationManager : public ActorScript {
 public:
  explicit Design_495_495_AnimationManager(Engine& engine);
  void init() override;

  DX_ATTR(bool, _PlayingOneTime, "Playing One Time?", false);
  // The empty text until the first accepted request, a category name, or null after a clear.
  DX_ATTR(Value, _CurrentCategory, "Current Category", Value(std::string()));
  DX_ATTR(std::string, _DefaultRightAnimation, "Default Right Animation");
  DX_ATTR(std::string, _DefaultLeftAnimation, "Default Left Animation");
  DX_ATTR(List, _CategoryHierarchy, "Category Hierarchy",
          makeList({"Ground Pounding", "Ducking", "Wall Sliding", "Falling", "Wall Jumping", "Air Jumping", "Jumping",
                    "Running", "Walking"}));
  DX_ATTR(bool, _CurrentIndex, "Current Index", false);
  DX_ATTR(bool, _RequestedIndex, "Requested Index", false);

 private:
  void update();
  void playOnce(const Value& animation);
  void loopAnim(const Value& animation, const Value& category);
  bool currentEquals(const Value& category) const;
};

}  // namespace dx
