#include "platform/save/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/text/shown_text.h"

namespace dx {

namespace {

int lockNow(int fd) {
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  return rc;
}

// The process id the holder wrote into the file, for the message; empty when it is unreadable.
std::string holderOf(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string digits;
  for (ssize_t i = 0; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) digits += text[i];
  return digits;
}

// The lock file of the folder `dir`, opened only when it is a regular file or is missing (and
// then made): a link, a folder, a FIFO or a device planted at its name is never opened or
// followed. -1, with errno, otherwise.
int openLockFile(int dir, int flags) {
  struct stat info {};
  if (::fstatat(dir, SaveFolderLock::kFileName, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : S_ISLNK(info.st_mode) ? ELOOP : EINVAL;
    return -1;
  }
  int fd = ::openat(dir, SaveFolderLock::kFileName, flags | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

std::string inUse(const std::filesystem::path& folder, const std::string& holder) {
  return "another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
         " is running on the save folder " + shownText(folder.string()) + "; close it first";
}

}  // namespace

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
  if (this == &other) return *this;
  release();
  folder_ = std::move(other.folder_);
  folderFd_ = other.folderFd_;
  fileFd_ = other.fileFd_;
  onlyFileLocked_ = other.onlyFileLocked_;
  folderDev_ = other.folderDev_;
  folderIno_ = other.folderIno_;
  fileDev_ = other.fileDev_;
  fileIno_ = other.fileIno_;
  problem_ = std::move(other.problem_);
  holder_ = std::move(other.holder_);
  other.folderFd_ = other.fileFd_ = -1;
  return *this;
}

void SaveFolderLock::release() {
  // Closing the last descriptor of an open file ends its lock.
  if (fileFd_ >= 0) ::close(fileFd_);
  if (folderFd_ >= 0) ::close(folderFd_);
  fileFd_ = folderFd_ = -1;
  onlyFileLocked_ = false;
}

SaveFolderLock::Outcome SaveFolderLock::acquire(const std::filesystem::path& folder) {
  release();
  problem_.clear();
  holder_.clear();
  // The start-up changes the working folder later; the check before each save must look where
  // the lock was taken.
  std::error_code ec;
  folder_ = std::filesystem::absolute(folder, ec);
  if (ec) folder_ = folder;
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat info {};
  if (dir < 0 || ::fstat(dir, &info) != 0) {
    problem_ = "the save folder " + shownText(folder.string()) + " cannot be locked: " + std::strerror(errno);
    if (dir >= 0) ::close(dir);
    return Outcome::Unavailable;
  }
  bool folderLocked = lockNow(dir) == 0;
  if (!folderLocked && errno == EWOULDBLOCK) {
    int file = openLockFile(dir, O_RDONLY);
    holder_ = file >= 0 ? holderOf(file) : "";
    if (file >= 0) ::close(file);
    problem_ = inUse(folder, holder_);
    ::close(dir);
    return Outcome::InUse;
  }
  // Any other refusal is a file system that cannot lock a folder (as a network one): the lock
  // file alone holds it there.
  folderFd_ = dir;
  folderDev_ = info.st_dev;
  folderIno_ = info.st_ino;
  Outcome outcome = takeFile(folderLocked);
  if (outcome != Outcome::Held) release();
  return outcome;
}

SaveFolderLock::Outcome SaveFolderLock::takeFile(bool folderLocked) {
  // No O_TRUNC: the holder's id stays readable until this process holds the lock itself.
  int fd = openLockFile(folderFd_, O_RDWR | O_CREAT);
  int why = errno;
  if (fd >= 0 && lockNow(fd) != 0) {
    why = errno;
    if (why == EWOULDBLOCK) {
      // A copy that could lock only the file holds it.
      holder_ = holderOf(fd);
      problem_ = inUse(folder_, holder_);
      ::close(fd);
      return Outcome::InUse;
    }
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    // With the folder locked the file only names the holder, and a second copy is refused
    // whatever sits at its name.
    if (folderLocked) return Outcome::Held;
    problem_ = "the save folder " + shownText(folder_.string()) +
               " cannot be locked: its file system locks no folder, and " + kFileName +
               " cannot be locked: " + std::strerror(why);
    return Outcome::Unavailable;
  }
  struct stat info {};
  ::fstat(fd, &info);
  fileFd_ = fd;
  fileDev_ = info.st_dev;
  fileIno_ = info.st_ino;
  onlyFileLocked_ = !folderLocked;
  const std::string id = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    ssize_t ignored = ::pwrite(fd, id.data(), id.size(), 0);
    (void)ignored;  // the id only makes a second copy's message friendlier
  }
  return Outcome::Held;
}

std::optional<std::string> SaveFolderLock::lost() const {
  if (!held()) return std::nullopt;
  const std::string named = "the save folder " + shownText(folder_.string());
  struct stat info {};
  if (::stat(folder_.c_str(), &info) != 0)
    return named + " is gone (" + std::strerror(errno) + "): it was moved or removed while the game ran";
  if (info.st_dev != folderDev_ || info.st_ino != folderIno_)
    return named + " is not the folder this game locked at its start: it was moved or replaced while the game ran";
  if (!onlyFileLocked_) return std::nullopt;
  const std::filesystem::path file = folder_ / kFileName;
  if (::lstat(file.c_str(), &info) != 0 || info.st_dev != fileDev_ || info.st_ino != fileIno_)
    return named + " has lost its lock: " + kFileName + " was removed or replaced while the game ran";
  return std::nullopt;
}

}  // namespace dx
