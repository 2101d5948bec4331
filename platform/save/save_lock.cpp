#include "platform/save/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace dx {

namespace {

// The process id the holder wrote into the file, for the message; empty when it is unreadable.
std::string holderOf(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string digits;
  for (ssize_t i = 0; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) digits += text[i];
  return digits;
}

}  // namespace

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void SaveFolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the last descriptor of the open file ends the lock
  fd_ = -1;
}

SaveFolderLock::Outcome SaveFolderLock::acquire(const std::filesystem::path& folder) {
  release();
  problem_.clear();
  holder_.clear();
  const std::filesystem::path file = folder / kFileName;
  // No O_TRUNC: the holder's id stays readable until this process holds the lock itself.
  // O_NOFOLLOW: a link planted in the folder is never followed to some other file.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
  if (fd < 0) {
    problem_ = "the save folder " + folder.string() + " cannot be locked: " + file.filename().string() + ": " +
               std::strerror(errno);
    return Outcome::Unavailable;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int why = errno;
    if (why == EWOULDBLOCK) {
      holder_ = holderOf(fd);
      problem_ = "another copy of the game" + (holder_.empty() ? std::string() : " (process " + holder_ + ")") +
                 " is running on the save folder " + folder.string() + "; close it first";
      ::close(fd);
      return Outcome::InUse;
    }
    problem_ = "the save folder " + folder.string() + " cannot be locked: " + std::strerror(why);
    ::close(fd);
    return Outcome::Unavailable;
  }
  const std::string id = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    ssize_t ignored = ::pwrite(fd, id.data(), id.size(), 0);
    (void)ignored;  // the id only makes a second copy's message friendlier
  }
  fd_ = fd;
  return Outcome::Held;
}

}  // namespace dx
