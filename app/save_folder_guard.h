// The start-up's hold on the save folder: one running game per folder.
#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "platform/save/save_lock.h"

namespace dx {

// Takes the run's save folder (--save-dir, else `defaultSaveDir`) into `lock`. When another
// running copy holds it, or the folder cannot be locked at all, the result is the one line to
// end the start with (a window run has shown it in a message box too): a game that played on
// unlocked could have its saves replaced by a second copy's, or replace them.
std::string holdSaveFolder(const CommandLine& cl, const std::filesystem::path& defaultSaveDir, SaveFolderLock& lock);

}  // namespace dx
