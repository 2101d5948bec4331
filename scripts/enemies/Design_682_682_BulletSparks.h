// Makes a shot's impact visible: sparks where it strikes scenery or armoured enemies, blood
// where it strikes the others, and a trail of sparks behind it while it flies fast. The shot
// goes at the contact; it is hidden at its first contact of any kind.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_682_682_BulletSparks : public ActorScript {
 public:
  explicit Design_682_682_BulletSparks(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _bullet, "bullet");
  DX_ATTR(bool, _goRight, "goRight", false);
  DX_ATTR(double, _CollisionX, "CollisionX", 0);
  DX_ATTR(bool, _Hit, "Hit", false);
  DX_ATTR(double, _CollisionY, "CollisionY", 0);
  DX_ATTR(std::string, _CollisionType, "CollisionType", "sparks");

 private:
  void contact(const Collision& c, int group, bool rightSide);
  void burst(const Value& v);
  void trail();
};

}  // namespace dx
