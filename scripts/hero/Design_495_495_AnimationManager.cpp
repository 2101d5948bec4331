/*
 * Arbitrates animation requests that arrive as message blocks. A looping request is ranked against
 * the current category by walking the hierarchy list from its front, and an accepted one replaces
 * both animation and category. A one-time animation locks looping requests out until the update
 * sees that it has ended. That update also sets a default by facing while the category is null.
 */
#include "scripts/hero/Design_495_495_AnimationManager.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::argument;
using hero::nameText;

Design_495_495_AnimationManager::Design_495_495_AnimationManager(Engine& engine) : ActorScript(engine) {
  block("_customBlock_PlayOnce", [this](const Args& a) {
    playOnce(argument(a, 0));
    return Value();
  });
  block("_customBlock_LoopAnim", [this](const Args& a) {
    loopAnim(argument(a, 0), argument(a, 1));
    return Value();
  });
  block("_customBlock_ClearCat", [this](const Args&) {
    _CurrentCategory = Value();
    return Value();
  });
  block("_customBlock_GetCat", [this](const Args&) { return _CurrentCategory.get(); });
  block("_customBlock_CategorySameAs", [this](const Args& a) { return Value(currentEquals(argument(a, 0))); });
  block("_customBlock_ClearAnimCat", [this](const Args& a) {
    if (currentEquals(argument(a, 0))) _CurrentCategory = Value();
    return Value();
  });
}

void Design_495_495_AnimationManager::init() {
  addWhenUpdatedListener({}, [this](double, List) { update(); });
}

// Null matches nothing, not even another null, so a conditional clear has no effect once the
// category is already cleared.
bool Design_495_495_AnimationManager::currentEquals(const Value& category) const {
  const Value& current = _CurrentCategory.get();
  if (current.isNull() || category.isNull()) return false;
  return toText(current) == toText(category);
}

// The category stays as it was, so its owner's next looping request can take over once the
// animation ends.
void Design_495_495_AnimationManager::playOnce(const Value& animation) {
  actor->setAnimation(nameText(animation));
  setAndNotify(_PlayingOneTime, true);
}

void Design_495_495_AnimationManager::loopAnim(const Value& animation, const Value& category) {
  if (_PlayingOneTime) return;
  // After a clear the request is ranked against itself, so both flags rise at the same entry and
  // it cannot be refused.
  if (_CurrentCategory.get().isNull()) setAndNotify(_CurrentCategory, category);
  setAndNotify(_CurrentIndex, false);
  setAndNotify(_RequestedIndex, false);
  const std::string requested = nameText(category);
  // Copy the list handle: a listener could replace the attribute while we walk it.
  List hierarchy = _CategoryHierarchy.get();
  if (hierarchy) {
    for (const Value& entry : *hierarchy) {
      if (entry.isNull()) continue;
      const std::string text = toText(entry);
      // The request is tested before the current category so that equal ones pass. With "Jumping"
      // current, "Falling" is met first and accepted, while "Running" is refused on reaching
      // "Jumping".
      if (text == requested) setAndNotify(_RequestedIndex, true);
      if (currentEquals(entry)) setAndNotify(_CurrentIndex, true);
      // The current category came first: the request ranks lower and is refused.
      if (_CurrentIndex && !_RequestedIndex) return;
    }
  }
  actor->setAnimation(nameText(animation));
  setAndNotify(_CurrentCategory, category);
}

void Design_495_495_AnimationManager::update() {
  if (!isEnabled()) return;
  if (_PlayingOneTime) {
    if (actor->isAnimationPlaying()) return;
    setAndNotify(_PlayingOneTime, false);
  }
  if (!_CurrentCategory.get().isNull()) return;
  actor->setAnimation(game::actorFlag(actor, game::av::kFacingRight) ? _DefaultRightAnimation.get()
                                                                     : _DefaultLeftAnimation.get());
}

}  // namespace dx
