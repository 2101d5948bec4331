#include "scripts/hero/Design_509_509_UpdatePlayerPosition.h"

#include "platform/script/actor.h"

namespace dx {

void Design_509_509_UpdatePlayerPosition::init() {
  addWhenUpdatedListener({}, [this](double, List) {
    if (!isEnabled()) return;
    setGameAttribute("Player Y", roundHalfUp(actor->getY()));
    setGameAttribute("Player X", roundHalfUp(actor->getX()));
  });
}

}  // namespace dx
