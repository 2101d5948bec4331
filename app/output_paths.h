// The files a run writes at its end (--dump, --screenshot, --record) must never be one of the
// run's other files, nor one of the game's own: the replay it plays, another of its outputs,
// anything in the save folder, anything in the asset folder, or the program. Files are
// compared as the system knows them, so a link, a second hard link or a "./" spelling of the
// same file is caught as well as the same text.
#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.h"

namespace dx {

// The places no output may go; an empty path is a place the run does not have.
struct GameFiles {
  std::filesystem::path saveDir;   // the save folder in use
  std::filesystem::path assetDir;  // the content the game reads
  std::filesystem::path program;   // the executable
};

// The running program and the asset folder it reads, as the start-up will find them.
GameFiles runningGameFiles(const std::filesystem::path& saveDir);

// Why an output of `cl` would overwrite another file of the run or of the game, or empty
// when none would.
std::string outputClash(const CommandLine& cl, const GameFiles& game);

}  // namespace dx
