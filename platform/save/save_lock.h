// One running game per save folder. Two copies saving into one folder would each replace the
// other's slot, so a copy holds a lock on a small file in the folder for as long as it runs.
// The lock is the kernel's (flock): it ends with the process however the process ends, also
// by a kill, so a lock file left behind by a dead copy never keeps a later start out.
#pragma once

#include <filesystem>
#include <string>

namespace dx {

class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "durvantex.lock";

  enum class Outcome {
    Held,         // this process holds the folder now
    InUse,        // another running copy holds it; `problem` says so
    Unavailable,  // the lock file cannot be made (a folder the game cannot write); `problem` says why
  };

  SaveFolderLock() = default;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  SaveFolderLock(SaveFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
  ~SaveFolderLock() { release(); }

  // Takes the folder's lock without waiting. The lock file then names this process.
  Outcome acquire(const std::filesystem::path& folder);
  bool held() const { return fd_ >= 0; }
  void release();
  // The line that says why the last acquire did not hold the folder.
  const std::string& problem() const { return problem_; }
  // After InUse: the holder's process id as its lock file names it, or empty.
  const std::string& holder() const { return holder_; }

 private:
  int fd_ = -1;
  std::string problem_;
  std::string holder_;
};

}  // namespace dx
