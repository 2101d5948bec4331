// The start-up's hold on the save folder: one running game per folder.
#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "platform/save/save_lock.h"

namespace dx {

// Takes the run's save folder (--save-dir, else `defaultSaveDir`) into `lock`. When another
// running copy holds it, the result is the one line to end the start with (a window run has
// shown it in a message box too). A folder that cannot be locked at all, as one the game
// cannot write to, only gives a line in `warning`: the run goes on, as without saving.
std::string holdSaveFolder(const CommandLine& cl, const std::filesystem::path& defaultSaveDir, SaveFolderLock& lock,
                           std::string& warning);

}  // namespace dx
