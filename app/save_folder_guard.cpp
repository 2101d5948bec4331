#include "app/save_folder_guard.h"

#include <system_error>

#include "platform/backend/sdl/sdl_system.h"
#include "platform/text/shown_text.h"

namespace dx {

std::string holdSaveFolder(const CommandLine& cl, const std::filesystem::path& defaultSaveDir, SaveFolderLock& lock) {
  const std::filesystem::path& dir = cl.saveDir.empty() ? defaultSaveDir : cl.saveDir;
  std::error_code ec;
  // A window run without a usable default folder plays unsaved; the path checks said so.
  if (!std::filesystem::is_directory(dir, ec)) return "";
  std::string box;
  switch (lock.acquire(dir)) {
    case SaveFolderLock::Outcome::Held:
      return "";
    case SaveFolderLock::Outcome::Unavailable:
      box = "The save folder cannot be locked against a second copy of the game:\n" + shownText(dir.string()) + "\n\n" +
            lock.problem();
      break;
    case SaveFolderLock::Outcome::InUse:
      box = "Another copy of the game" + (lock.holder().empty() ? "" : " (process " + lock.holder() + ")") +
            " is running on this save folder:\n" + shownText(dir.string()) +
            "\n\nClose it before starting the game again.";
      break;
  }
  // A player who started the game from a menu sees no terminal.
  if (!cl.headless) SdlSystem().showErrorBox("DURVANTEX", box);
  return lock.problem();
}

}  // namespace dx
