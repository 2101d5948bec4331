#include "platform/save/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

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
    error = "cannot remove the old " + path.string() + ": " + lastError();
    return false;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + lastError();
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = "cannot write " + path.string() + ": " + lastError();
  // close can report a deferred write error (NFS, quotas).
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = "cannot write " + path.string() + ": " + lastError();
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

bool replaceFile(const fs::path& from, const fs::path& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = "cannot rename " + from.string() + " to " + to.string() + ": " + lastError();
  return false;
}

void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<std::string> readSmallFile(const fs::path& path, std::size_t maxBytes, std::string& error) {
  std::error_code ec;
  // A fifo or a device would block or never end, so only regular files are read.
  if (!fs::is_regular_file(path, ec)) {
    error = fs::exists(path, ec) ? path.string() + " is not a regular file" : path.string() + " is missing";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  // Read in pieces until the end, stopping one piece past the limit, so that a small slot
  // costs a small read (not a buffer of the whole limit) and a file that grew since the
  // check is caught too.
  std::string bytes;
  char piece[16 * 1024];
  while (in) {
    in.read(piece, sizeof piece);
    bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) {
      error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace dx
