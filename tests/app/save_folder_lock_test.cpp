// Two copies of the game on one save folder, as two real processes: the second is refused
// while the first runs, and once the first is gone, even by a kill, a start goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/save/save_lock.h"
#include "program_fixture.h"

namespace dx::testing {
namespace {

// Whether some process holds the folder's lock now, asked the way the game asks.
bool lockHeld(const fs::path& folder) {
  int fd = ::open((folder / SaveFolderLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

class SecondCopyTest : public ProgramTest {
 protected:
  // A long headless run on `save`, in the background.
  pid_t startFirstCopy(const fs::path& save) {
    pid_t pid = ::fork();
    if (pid == 0) {
      int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execl(binary_.c_str(), binary_.c_str(), "--headless", "--steps", "100000000", "--save-dir", save.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  static bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

TEST_F(SecondCopyTest, IsRefusedWhileTheFirstRunsAndGoesOnOnceItWasKilled) {
  const fs::path save = dir_ / "save";
  const pid_t first = startFirstCopy(save);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitFor([&] { return lockHeld(save); })) << "the first copy never took the folder";

  struct Case {
    const char* label;
    std::string args;
  };
  const Case cases[] = {
      {"headless, into a mission", "--headless --scene 01 --steps 50 --dump second.json"},
      {"headless, by another spelling of the folder", "--headless --dump second.json --save-dir ./save/."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunResult second = run(c.args + (c.args.find("--save-dir") == std::string::npos ? " --save-dir save" : ""));
    EXPECT_EQ(second.code, 2) << second.output;
    EXPECT_NE(second.output.find("durvantex: another copy of the game (process " + std::to_string(first) +
                                 ") is running on the save folder "),
              std::string::npos)
        << second.output;
    // One line, and nothing played: no snapshot, no save.
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    EXPECT_FALSE(fs::exists(dir_ / "second.json"));
  }

  ASSERT_EQ(::kill(first, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFSIGNALED(status));
  // The dead copy's lock file is still there; its lock went with it.
  EXPECT_TRUE(fs::exists(save / SaveFolderLock::kFileName));
  RunResult after = run("--headless --scene z_ClearGame --steps 5 --dump after.json --save-dir save");
  EXPECT_EQ(after.code, 0) << after.output;
  EXPECT_TRUE(dump(dir_ / "after.json").is_object());
  EXPECT_TRUE(fs::exists(save / "mySave.json"));
}

}  // namespace
}  // namespace dx::testing
