#include "scripts/level/Design_682_682_Loader.h"

#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr const char* kGameStart = "GameStart";
}  // namespace

void Design_682_682_Loader::init() {
  addWhenUpdatedListener({}, [this](double, List) {
    if (!isEnabled() || !game::gameFlag(*this, kGameStart)) return;
    loadGame(game::kSaveSlot, [this](bool) { trace("LOADED"); });
    // After the load, which may have brought a saved flag back with it.
    setGameAttribute(kGameStart, false);
  });
}

}  // namespace dx
