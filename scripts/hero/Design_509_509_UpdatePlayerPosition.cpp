/*
 * Registers one per-step listener that copies the actor's position into two game attributes, which
 * keep their last values while the behaviour is disabled.
 */
#include "scripts/hero/Design_509_509_UpdatePlayerPosition.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx {

void Design_509_509_UpdatePlayerPosition::init() {
  addWhenUpdatedListener({}, [this](double, List) {
    if (!isEnabled()) return;
    setGameAttribute(game::ga::kPlayerY, roundHalfUp(actor->getY()));
    setGameAttribute(game::ga::kPlayerX, roundHalfUp(actor->getX()));
  });
}

}  // namespace dx
