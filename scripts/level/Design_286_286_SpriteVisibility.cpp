/*
 * Routes showing and hiding through the behaviour's own events, so init(), toggling and outside
 * senders end in the same two methods. These keep _IsVisible in step with the actor's drawing, and
 * the update listener publishes that field.
 */
#include "scripts/level/Design_286_286_SpriteVisibility.h"

#include "platform/script/actor.h"

namespace dx {

Design_286_286_SpriteVisibility::Design_286_286_SpriteVisibility(Engine& engine) : ActorScript(engine) {
  event("_customEvent_ShowSprite", [this](const Args&) { showSprite(); });
  event("_customEvent_HideSprite", [this](const Args&) { hideSprite(); });
  event("_customEvent_ToggleSprite", [this](const Args&) { toggleSprite(); });
}

void Design_286_286_SpriteVisibility::init() {
  // Hide first, so that drawing is off even for an actor whose type draws by default.
  say(_thisbehavior, "_customEvent_HideSprite");
  if (_IsInitiallyVisible) say(_thisbehavior, "_customEvent_ShowSprite");
  addWhenUpdatedListener({}, [this](double, List) {
    if (!isEnabled()) return;
    actor->setActorValue(_VisiblityMessage, Value(_IsVisible.get()));
  });
}

void Design_286_286_SpriteVisibility::showSprite() {
  // Read before the set below, which would make it true in every case.
  bool wasVisible = _IsVisible;
  setAndNotify(_IsVisible, true);
  if (!wasVisible) actor->enableActorDrawing();
}

void Design_286_286_SpriteVisibility::hideSprite() {
  // Drawing goes off even when _IsVisible is already false: that is its default, and the hide sent
  // by init() must still work.
  if (_IsVisible) setAndNotify(_IsVisible, false);
  actor->disableActorDrawing();
}

void Design_286_286_SpriteVisibility::toggleSprite() {
  say(_thisbehavior, _IsVisible ? "_customEvent_HideSprite" : "_customEvent_ShowSprite");
}

}  // namespace dx
