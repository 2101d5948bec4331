/*
 * Writes the store to the save slot and, on leaving, first refreshes the keyboard bindings in it.
 */
#include "scripts/prefs/prefs_slot.h"

#include "scripts/common/CustomControls.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx::prefs {

void saveSlot(Script& self, const std::string& what) {
  self.saveGame(game::kSaveSlot, [&self, what](bool ok) {
    if (!ok) self.trace("Could not save " + what + " to " + game::kSaveSlot + ".");
  });
}

void keepPreferences(Script& self) {
  if (game::gameFlag(self, game::ga::kChangedControls))
    self.setGameAttribute(game::ga::kControls, CustomControls::getControlConfig(self));
  // Comes last so that the bindings just copied are in the save.
  saveSlot(self, "the preferences");
}

}  // namespace dx::prefs
