// The preferences' writes to the game's save slot. A write that fails is logged: the
// player's bindings and settings would otherwise be lost without a word.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx::prefs {

// Saves the whole store; what names the change for the log line of a failed write.
void saveSlot(Script& self, const std::string& what);
// On leaving the preferences: the keyboard bindings into "controls" once the player has
// changed any, then the store into the slot, so the settings hold after a restart too.
void keepPreferences(Script& self);

}  // namespace dx::prefs
