// The program's entry: the command line, then the start-up inside its error guard.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/replay.h"
#include "app/save_folder_guard.h"
#include "app/standard_streams.h"
#include "config/application_main.h"
#include "platform/save/save_slot.h"
#include "platform/text/shown_text.h"
#include "scripts/register_scripts.h"

int main(int argc, char** argv) {
  const dx::StandardStreams streams = dx::settleStandardStreams();
  std::vector<std::string> args(argv + 1, argv + argc);
  dx::CommandLineResult parsed = dx::parseCommandLine(args);
  if (!parsed.options) {
    std::cerr << "durvantex: " << parsed.error << "\n(durvantex --help lists the options)\n";
    return dx::kBadArgumentsExitCode;
  }
  dx::CommandLine& options = *parsed.options;
  if (options.help) {
    if (streams.outputClosed || !(std::cout << dx::usageText() << std::flush)) {
      std::cerr << "durvantex: the help could not be written to standard output\n";
      return dx::kBadArgumentsExitCode;
    }
    return 0;
  }
  if (std::string closed = dx::closedStreamProblem(options, streams); !closed.empty()) {
    std::cerr << "durvantex: " << closed << '\n';
    return dx::kBadArgumentsExitCode;
  }
  // The default save folder, asked once, before the start-up leaves the folder the program was
  // started from: the lock, the slot and the log all live in this one.
  const std::filesystem::path defaultSaveDir = dx::SaveSlot::defaultDir();
  if (options.saveDir.empty() && defaultSaveDir.empty()) {
    std::cerr << "durvantex: neither XDG_DATA_HOME nor HOME names a folder to save in, and the current folder is "
                 "gone; name one with --save-dir DIR\n";
    return dx::kBadArgumentsExitCode;
  }
  if (options.saveDir.empty() && dx::SaveSlot::defaultDirIsCurrentFolder())
    std::cerr << "durvantex: neither XDG_DATA_HOME nor HOME is set, so the game saves in "
              << dx::shownText(defaultSaveDir.string()) << " (--save-dir DIR names another folder)\n";
  std::string warning;
  std::string pathProblem = dx::prepareCommandLinePaths(options, defaultSaveDir, warning);
  if (!pathProblem.empty()) {
    std::cerr << "durvantex: " << pathProblem << '\n';
    return dx::kBadArgumentsExitCode;
  }
  if (!warning.empty()) std::cerr << "durvantex: " << warning << '\n';
  // Held until the process ends, however it ends.
  dx::SaveFolderLock saveLock;
  if (std::string busy = dx::holdSaveFolder(options, defaultSaveDir, saveLock); !busy.empty()) {
    std::cerr << "durvantex: " << busy << '\n';
    return dx::kBadArgumentsExitCode;
  }
  std::vector<dx::ReplayEvent> replay;
  if (!options.input.empty()) {
    dx::ReplayParse read = dx::readReplayFile(options.input);
    if (!read.error.empty()) {
      std::cerr << "durvantex: " << read.error << '\n';
      return dx::kBadArgumentsExitCode;
    }
    replay = std::move(read.events);
  }

  // From here on the folder is the one checked and locked above, whatever the current folder.
  if (options.saveDir.empty()) options.saveDir = defaultSaveDir;
  dx::GameSession session(options, std::move(replay));
  session.watchSaveFolder(saveLock);
  int code = dx::runProgram(session, session.system(), [&session] { dx::registerGameScripts(session.registry()); });
  return code != 0 ? code : session.exitCode();
}
