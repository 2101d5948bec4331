// The hub's STORE tab (tab 4 of "OpsMatrix"). It reads the tab bar's flag "t4" 20 ms after
// each tab event, like every tab of the hub, and tells the scene after each purchase so the
// statistics tab shows a bought upgrade at once.
#pragma once

#include "scripts/store/store_tab.h"

namespace dx {

class Design_790_790_OpsStore : public game::StoreTab {
 public:
  explicit Design_790_790_OpsStore(Engine& engine);

 protected:
  Attr<bool>& tabOpen() override { return _t4; }
};

}  // namespace dx
