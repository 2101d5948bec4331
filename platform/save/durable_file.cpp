#include "platform/save/durable_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "platform/text/shown_text.h"

namespace dx {

namespace fs = std::filesystem;

namespace {
std::string lastError() { return std::strerror(errno); }

bool writeAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

bool writeFileDurably(const fs::path& path, const std::string& bytes, std::string& error) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = "cannot remove the old " + shownText(path.string()) + ": " + lastError();
    return false;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + shownText(path.string()) + ": " + lastError();
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = "cannot write " + shownText(path.string()) + ": " + lastError();
  // close can report a deferred write error (NFS, quotas).
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = "cannot write " + shownText(path.string()) + ": " + lastError();
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

bool replaceFile(const fs::path& from, const fs::path& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = "cannot rename " + shownText(from.string()) + " to " + shownText(to.string()) + ": " + lastError();
  return false;
}

namespace {
constexpr const char* kTempInfix = ".tmp-";
}  // namespace

fs::path privateTempPath(const fs::path& target) {
  return fs::path(target.string() + kTempInfix + std::to_string(::getpid()));
}

void removeAbandonedTempFiles(const fs::path& target) {
  const std::string prefix = target.filename().string() + kTempInfix;
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    auto [ptr, err] = std::from_chars(first, last, pid);
    if (err != std::errc() || ptr != last || pid <= 0 || pid == ::getpid()) continue;
    // Only a process that is gone: a running one may be in the middle of its save.
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code removed;
    fs::remove(it->path(), removed);
  }
}

void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<std::string> readSmallFile(const fs::path& path, std::size_t maxBytes, std::string& error) {
  // O_NONBLOCK: a FIFO put in the file's place between the look and the open does not wait
  // for a writer; it is refused below as not a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = errno == ENOENT ? shownText(path.string()) + " is missing"
                            : "cannot open " + shownText(path.string()) + ": " + lastError();
    return std::nullopt;
  }
  struct stat info {};
  // A fifo or a device would block or never end, so only regular files are read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = shownText(path.string()) + " is not a regular file";
    return std::nullopt;
  }
  // Read in pieces until the end, stopping one piece past the limit, so that a small file
  // costs a small read (not a buffer of the whole limit) and a file that grew since the
  // check is caught too. A read error (EIO, as /proc/self/mem gives) is an error, never an end.
  std::string bytes;
  char piece[16 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + shownText(path.string()) + ": " + lastError();
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(piece, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) {
      ::close(fd);
      error = shownText(path.string()) + " is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace dx
