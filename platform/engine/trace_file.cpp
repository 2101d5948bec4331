#include "platform/engine/trace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/text/shown_text.h"

namespace dx {

namespace fs = std::filesystem;

namespace {
std::string lastError() { return std::strerror(errno); }

std::string runStartLine() {
  std::time_t now = std::time(nullptr);
  char when[64] = "";
  if (std::tm local{}; localtime_r(&now, &local)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  return std::string("--- durvantex started ") + when;
}
}  // namespace

TraceFile::~TraceFile() { close(); }

bool TraceFile::open(const fs::path& folder, std::string& problem) {
  close();
  path_ = folder / kFileName;
  writeProblem_.clear();
  replacedLink_ = false;
  if (!openFile(false, problem)) return false;
  write(runStartLine());
  if (replacedLink_)
    write("--- " + std::string(kFileName) +
          " was a second name of another file; that file is left as it was and this log starts afresh");
  if (isOpen()) return true;
  // Opened, and then not even the run's first line went in: a full log that cannot make way
  // for a fresh one, a full disk.
  problem = writeProblem_;
  return false;
}

bool TraceFile::openFile(bool fresh, std::string& problem) {
  // Never through a link planted in the folder, never waiting on a FIFO put in its place.
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (fresh ? O_TRUNC : 0);
  int fd = ::open(path_.c_str(), flags, 0644);
  struct stat info {};
  // A symbolic link, or a hard link (a file with more names than this one): appending would
  // write into a file that lives elsewhere. The name alone is taken away, the file it led to
  // stays as it was, and the log starts in a file of its own.
  const bool symbolic = fd < 0 && errno == ELOOP;
  const bool hard = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1;
  if (symbolic || hard) {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (::unlink(path_.c_str()) != 0) {
      problem = "cannot remove " + shownText(path_.string()) + ", a second name of another file: " + lastError();
      return false;
    }
    replacedLink_ = true;
    fd = ::open(path_.c_str(), flags | O_EXCL, 0644);
  }
  if (fd < 0) {
    problem = "cannot open " + shownText(path_.string()) + ": " + lastError();
    return false;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1) {
    ::close(fd);
    problem = shownText(path_.string()) + " is not a regular file of its own";
    return false;
  }
  fd_ = fd;
  size_ = static_cast<std::uintmax_t>(info.st_size);
  return true;
}

bool TraceFile::write(const std::string& line) {
  if (!isOpen()) return true;
  std::string bytes = line.size() < maxBytes_ ? line : line.substr(0, static_cast<size_t>(maxBytes_ - 1));
  bytes += '\n';
  if (size_ + bytes.size() > maxBytes_) rotate();
  if (isOpen() && append(bytes)) return true;
  if (writeProblem_.empty()) writeProblem_ = "cannot write " + shownText(path_.string()) + ": " + lastError();
  close();
  return false;
}

bool TraceFile::append(const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
    size_ += static_cast<std::uintmax_t>(n);
  }
  return true;
}

void TraceFile::rotate() {
  close();
  const fs::path old = path_.string() + kOldSuffix;
  if (::rename(path_.c_str(), old.c_str()) != 0) {
    writeProblem_ = "cannot move " + shownText(path_.string()) + " to " + shownText(old.string()) + ": " + lastError();
    return;
  }
  std::string problem;
  if (!openFile(true, problem)) writeProblem_ = problem;
}

void TraceFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace dx
