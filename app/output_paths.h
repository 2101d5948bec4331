// The files a run writes at its end (--dump, --screenshot, --record) must never be one of the
// run's other files: the replay it plays, another of its outputs, or a file of the save folder.
// Files are compared as the system knows them, so a link, a second hard link or a "./" spelling
// of the same file is caught as well as the same text.
#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.h"

namespace dx {

// Why an output of `cl` would overwrite another file of the run, or empty when none would.
// `saveDir` is the save folder in use; empty when there is none.
std::string outputClash(const CommandLine& cl, const std::filesystem::path& saveDir);

}  // namespace dx
