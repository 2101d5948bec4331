#include "app/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace dx {

namespace {

// Whether `fd` was closed; if so, /dev/null now holds its place.
bool fillIfClosed(int fd, int mode) {
  if (::fcntl(fd, F_GETFD) != -1) return false;
  const int null = ::open("/dev/null", mode);
  // Opened lowest first, it lands on `fd`; anywhere else it is not needed.
  if (null >= 0 && null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
  return true;
}

}  // namespace

StandardStreams settleStandardStreams() {
  ::signal(SIGPIPE, SIG_IGN);
  StandardStreams s;
  s.inputClosed = fillIfClosed(STDIN_FILENO, O_RDONLY);
  s.outputClosed = fillIfClosed(STDOUT_FILENO, O_WRONLY);
  fillIfClosed(STDERR_FILENO, O_WRONLY);
  return s;
}

std::string closedStreamProblem(const CommandLine& cl, const StandardStreams& streams) {
  if (!cl.stdinInput) return "";
  if (streams.inputClosed) return "--stdin reads the run from standard input, which is closed";
  if (streams.outputClosed) return "--stdin answers on standard output, which is closed";
  return "";
}

}  // namespace dx
