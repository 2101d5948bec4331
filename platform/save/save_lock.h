// One running game per save folder. Two copies saving into one folder would each replace the
// other's slot, so a copy holds a lock on the folder itself for as long as it runs: a file in
// the folder could be deleted or swapped while the game plays, and a second copy would then
// take a lock of its own beside the first. The lock is the kernel's (flock): it ends with the
// process however the process ends, also by a kill, so nothing a dead copy left behind ever
// keeps a later start out.
//
// The file "durvantex.lock" in the folder names the holder's process id, for the message a
// second copy shows, and is locked too where it can be (a file system that cannot lock a
// folder locks only that file). Whatever sits at its name, a second copy is refused.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace dx {

class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "durvantex.lock";

  enum class Outcome {
    Held,         // this process holds the folder now
    InUse,        // another running copy holds it; `problem` says so
    Unavailable,  // the folder cannot be locked (missing, unreadable); `problem` says why
  };

  SaveFolderLock() = default;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  SaveFolderLock(SaveFolderLock&& other) noexcept { *this = std::move(other); }
  SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
  ~SaveFolderLock() { release(); }

  // Takes the folder's lock without waiting. The lock file then names this process.
  Outcome acquire(const std::filesystem::path& folder);
  bool held() const { return folderFd_ >= 0; }
  void release();
  // The line that says why the last acquire did not hold the folder.
  const std::string& problem() const { return problem_; }
  // After InUse: the holder's process id as its lock file names it, or empty.
  const std::string& holder() const { return holder_; }

  // While held: why the folder at the locked path is no longer the one this process holds
  // (moved, removed or replaced while the game ran, or, where only the lock file could be
  // locked, that file removed or replaced). A second copy may then be running on what is
  // there now, so nothing more may be written into it. Nothing while the lock still holds.
  std::optional<std::string> lost() const;

 private:
  Outcome takeFile(bool folderLocked);

  std::filesystem::path folder_;
  int folderFd_ = -1;  // the folder, opened and (where the file system can) locked
  int fileFd_ = -1;    // the lock file, when it could be opened as a regular file
  bool onlyFileLocked_ = false;
  dev_t folderDev_ = 0, fileDev_ = 0;
  ino_t folderIno_ = 0, fileIno_ = 0;
  std::string problem_;
  std::string holder_;
};

}  // namespace dx
