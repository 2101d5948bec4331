// The program's command line. Paths are made absolute against the folder the program was
// started from, because the start-up then moves into the program's own folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/value.h"

namespace dx {

struct CommandLine {
  bool headless = false;
  bool windowed = false;                            // a window instead of full screen
  std::string scene;                                // a scene name or id; empty: the configured first scene
  std::optional<long> steps;                        // headless default 1; in a window: run until quit
  std::vector<std::pair<std::string, Value>> sets;  // game attributes, in the order given
  std::filesystem::path input;                      // empty: none
  bool stdinInput = false;                          // replay lines and requests from standard input
  std::filesystem::path dump;
  std::optional<uint64_t> seed;
  std::filesystem::path saveDir;
  std::filesystem::path screenshot;
  std::filesystem::path record;  // the window's input, written in the replay format
  bool trace = false;            // the debug trace on stderr too, not only in the log file
  bool help = false;
};

struct CommandLineResult {
  std::optional<CommandLine> options;  // nothing: `error` says why
  std::string error;
};

// `args` without the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// Checks, before the game starts, that each path is what it claims to be: --input an existing
// regular file (stat first, so a FIFO is refused rather than opened and waited on), --dump and
// --screenshot and --record a regular file or one that can be created in an existing folder, none
// of them another file of the run or of the game (outputClash), and the save folder a folder,
// created if need be. `defaultSaveDir` is used when --save-dir is not given;
// in a window a default folder that cannot be made is only a warning, in `warning`, as the
// game can be played without saving. An empty result: every path fits.
std::string prepareCommandLinePaths(const CommandLine& cl, const std::filesystem::path& defaultSaveDir,
                                    std::string& warning);

// The text --help prints.
std::string usageText();

// Exit code for bad arguments.
constexpr int kBadArgumentsExitCode = 2;

}  // namespace dx
