/*
 * Sets up the shared store tab for the hub: purchases are announced, an upgrade's game attribute
 * is written twice, and the touch build ignores the pad.
 */
#include "scripts/store/Design_790_790_OpsStore.h"

#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"

namespace dx {

Design_790_790_OpsStore::Design_790_790_OpsStore(Engine& engine)
    : StoreTab(engine, {.announcesPurchases = true, .writesUpgradeTwice = true, .padOnTouch = false}) {
  event(game::ev::kOpsTab, [this](const Args&) {
    readTabLater(game::opstab::kReadDelayMs, [this] { return game::opstab::readFlag(*this, game::opstab::kStore); });
  });
}

}  // namespace dx
