/*
 * Neither the input listeners nor the preferences event pauses anything directly. They schedule a
 * fresh read of the game's pause flag into _IsPaused, and the two listeners on that property then
 * call pause or resume. The game's flag is only read here, never set.
 */
#include "scripts/level/Design_735_735_HideWhenPaused.h"

#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
// What a paused actor may not do, switched in this order.
constexpr const char* kFrozen[] = {
    game::bh::kWalking,
    game::bh::kWalkingMobile,
    game::bh::kJumping,
    game::bh::kJumpingMobile,
    "Animal_AI",
    "Beast_AI",
    "Boss_AI",
    "Drone_AI",
    "Enemy AI",
    "Zombie AI",
    "Enemy Fire Projectile",
};
// The flag is read this long after the press or event, so a change made in answer to the same
// input is seen whatever order the handlers ran in.
constexpr double kRereadMs = 100;
}  // namespace

Design_735_735_HideWhenPaused::Design_735_735_HideWhenPaused(Engine& engine) : ActorScript(engine) {
  event(game::ev::kPrefs, [this](const Args&) { rereadSoon(); });
}

void Design_735_735_HideWhenPaused::init() {
  addKeyStateListener("P", [this](bool pressed, bool) {
    // The release of the key is ignored, so one press asks for one read.
    if (isEnabled() && pressed && !game::isMobileTrue(*this)) rereadSoon();
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && game::isPadStart(button)) rereadSoon();
  });
  addPropertyChangeListener(_IsPaused.field(), [this](const Value& v) {
    if (isEnabled() && v.boolean()) pause();
  });
  addPropertyChangeListener(_IsPaused.field(), [this](const Value& v) {
    if (isEnabled() && !v.boolean()) resume();
  });
}

void Design_735_735_HideWhenPaused::rereadSoon() {
  runLater(
      kRereadMs, [this] { syncIsPaused(); }, actor);
}

void Design_735_735_HideWhenPaused::syncIsPaused() {
  setAndNotify(_IsPaused, game::gameFlag(*this, game::ga::kIsPaused));
}

void Design_735_735_HideWhenPaused::pause() {
  // Music and effects each have two switches, the scene's behaviour and the game attribute; both
  // change together so that they agree.
  disableBehaviorForScene(game::bh::kPlayMusic);
  setGameAttribute(game::ga::kPlayMusic, false);
  disableBehaviorForScene(game::bh::kPlaySfx);
  setGameAttribute(game::ga::kPlaySfx, false);
  // A behaviour the actor lacks, or one already off, is passed over, so one list serves walkers,
  // animals and drones alike.
  for (const char* name : kFrozen)
    if (actor->hasBehavior(name) && actor->isBehaviorEnabled(name)) actor->disableBehavior(name);
  // A switched-off walk or AI leaves its last speed behind; the actor stands until resumed.
  actor->holdStill();
}

void Design_735_735_HideWhenPaused::resume() {
  enableBehaviorForScene(game::bh::kPlayMusic);
  setGameAttribute(game::ga::kPlayMusic, true);
  enableBehaviorForScene(game::bh::kPlaySfx);
  setGameAttribute(game::ga::kPlaySfx, true);
  // The hold placed by pause is lifted before the movement behaviours come back on.
  actor->letGo();
  for (const char* name : kFrozen)
    if (!actor->isBehaviorEnabled(name)) actor->enableBehavior(name);
}

}  // namespace dx
