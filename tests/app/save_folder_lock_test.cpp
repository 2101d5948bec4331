// Two copies of the game on one save folder, as two real processes: the second is refused
// while the first runs, whatever is done to the lock file, and once the first is gone, even by
// a kill, a start goes on. A first copy whose folder was replaced under it saves nothing there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/save/save_lock.h"
#include "program_fixture.h"
#include "support/lock_file_dodges.h"

namespace dx::testing {
namespace {

// Whether some process holds the folder's lock now, asked the way the game asks.
bool lockHeld(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// Ends a copy left running when a check stops its test early.
struct KilledAtEnd {
  pid_t pid;
  ~KilledAtEnd() {
    if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
  }
};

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
  // A run fed on standard input through `*input`, its output into `out` and `err`.
  pid_t startLiveCopy(const std::vector<std::string>& args, int* input, const fs::path& out, const fs::path& err) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[0], 0);
      ::close(fds[1]);
      ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      std::vector<char*> argv{const_cast<char*>(binary_.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(binary_.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(fds[0]);
    *input = fds[1];
    return pid;
  }
  static void feed(int input, const std::string& lines) {
    ASSERT_EQ(::write(input, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  }
  static int waitForExit(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // `holder`: the words naming the first copy, or nothing when it may or may not be named.
  static void expectRefused(const RunResult& second, const std::optional<std::string>& holder) {
    EXPECT_EQ(second.code, 2) << second.output;
    EXPECT_EQ(second.output.rfind("durvantex: another copy of the game", 0), 0u) << second.output;
    if (holder) {
      EXPECT_NE(second.output.find("another copy of the game" + *holder + " is running on the save folder "),
                std::string::npos)
          << second.output;
    }
    EXPECT_NE(second.output.find(" is running on the save folder "), std::string::npos) << second.output;
    // One line, and nothing played: no snapshot, no save.
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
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
    expectRefused(second, " (process " + std::to_string(first) + ")");
    EXPECT_FALSE(fs::exists(dir_ / "second.json"));
  }

  ASSERT_EQ(::kill(first, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFSIGNALED(status));
  // The dead copy's lock file is still there; the folder's lock went with it.
  EXPECT_TRUE(fs::exists(save / SaveFolderLock::kFileName));
  RunResult after = run("--headless --scene z_ClearGame --steps 5 --dump after.json --save-dir save");
  EXPECT_EQ(after.code, 0) << after.output;
  EXPECT_TRUE(dump(dir_ / "after.json").is_object());
  EXPECT_TRUE(fs::exists(save / "mySave.json"));
}

// The lock file deleted, or a folder, a link or an unreadable file at its name, before the
// first copy starts or while it plays: the second copy is still refused, and the saved game
// the first copy holds is never written by it.
TEST_F(SecondCopyTest, IsRefusedWhateverIsDoneToTheLockFile) {
  for (const LockFileDodge& dodge : lockFileDodges("/etc/hostname"))
    for (bool beforeTheFirst : {false, true}) {
      if (beforeTheFirst && std::string(dodge.label) == "deleted") continue;  // the first copy makes it
      SCOPED_TRACE(std::string(dodge.label) + (beforeTheFirst ? ", from the start" : ", while the first plays"));
      const fs::path save = dir_ / "save";
      fs::remove_all(save);
      fs::create_directories(save);
      const fs::path lockFile = save / SaveFolderLock::kFileName;
      if (beforeTheFirst) dodge.plant(lockFile);
      const pid_t first = startFirstCopy(save);
      ASSERT_GT(first, 0);
      KilledAtEnd end{first};
      ASSERT_TRUE(waitFor([&] { return lockHeld(save); })) << "the first copy never took the folder";
      if (!beforeTheFirst) {
        // The first copy has written its id by the time it plays.
        ASSERT_TRUE(waitFor([&] { return readText(lockFile) == std::to_string(first) + "\n"; }));
        dodge.plant(lockFile);
      }
      RunResult second =
          run("--headless --scene z_ClearGame --steps 50 --set PlayerScore=222 --dump second.json "
              "--save-dir save");
      // The holder's id is named only where the lock file still holds it.
      expectRefused(second, std::nullopt);
      EXPECT_FALSE(fs::exists(dir_ / "second.json"));
      EXPECT_FALSE(fs::exists(save / "mySave.json"));
    }
}

// The folder moved aside and a new one made in its place while the first copy plays: a second
// copy may then take the new folder and save there. The first copy's next save writes nothing
// into it and says why; the second's game and the first's folder stay as they were.
TEST_F(SecondCopyTest, AFirstCopyWhoseFolderWasReplacedNeverSavesOverTheSecondsGame) {
  const fs::path save = dir_ / "save";
  fs::create_directories(save);
  int input = -1;
  // z_ClearGame saves on entry and leaves for the title menu, whose pad start saves again.
  const pid_t first = startLiveCopy({"--headless", "--stdin", "--scene", "z_ClearGame", "--set", "PlayerScore=111",
                                     "--set", "Gamepad=true", "--save-dir", save.string()},
                                    &input, dir_ / "first.out", dir_ / "first.err");
  ASSERT_GT(first, 0);
  KilledAtEnd end{first};
  ASSERT_TRUE(waitFor([&] { return lockHeld(save) && fs::exists(save / "mySave.json"); }));
  feed(input, "snapshot 300\n");
  ASSERT_TRUE(waitFor([&] { return readText(dir_ / "first.out").find('\n') != std::string::npos; }));

  // The lock file deleted: the second copy is refused all the same.
  fs::remove(save / SaveFolderLock::kFileName);
  expectRefused(run("--headless --scene z_ClearGame --steps 50 --set PlayerScore=222 --save-dir save"), "");
  EXPECT_NE(readText(save / "mySave.json").find("\"PlayerScore\": 111"), std::string::npos);

  // The folder itself replaced: the second copy takes the new one and saves there.
  fs::rename(save, dir_ / "save.old");
  fs::create_directories(save);
  RunResult second = run("--headless --scene z_ClearGame --steps 50 --set PlayerScore=222 --save-dir save");
  ASSERT_EQ(second.code, 0) << second.output;
  const std::string theirs = readText(save / "mySave.json");
  ASSERT_NE(theirs.find("\"PlayerScore\": 222"), std::string::npos) << theirs;

  feed(input, "310 pad \"0, 7\" down\n312 pad \"0, 7\" up\nswitch 500\n");
  ::close(input);
  EXPECT_EQ(waitForExit(first), 0);
  end.pid = 0;
  const std::string err = readText(dir_ / "first.err");
  EXPECT_NE(err.find("Save slot: slot \"mySave\" not written: the save folder " + save.string() +
                     " is not the folder this game locked at its start"),
            std::string::npos)
      << err;
  // The pad start did save (and went on to the hub): the refusal is that save's.
  EXPECT_NE(readText(dir_ / "first.out").find("\"to\":124"), std::string::npos) << readText(dir_ / "first.out");
  EXPECT_EQ(readText(save / "mySave.json"), theirs);
  EXPECT_FALSE(fs::exists(save / "mySave.json.bak"));
  EXPECT_NE(readText(dir_ / "save.old" / "mySave.json").find("\"PlayerScore\": 111"), std::string::npos);
}

// With neither XDG_DATA_HOME nor HOME the save folder is "durvantex" in the folder the copy was
// started from, fixed at its start: two copies started from two folders at once each lock,
// save and log in their own, and each says where.
TEST_F(SecondCopyTest, WithoutAHomeEachCopySavesInTheFolderItWasStartedFrom) {
  const std::string scores[] = {"111", "222"};
  std::string both;
  for (const std::string& score : scores) {
    const fs::path from = dir_ / ("from-" + score);
    fs::create_directories(from);
    // z_ClearGame saves on entry.
    both += "(cd " + quoted(from.string()) + " && env -u HOME -u XDG_DATA_HOME timeout 120 " +
            dx::testing::quoted(binary_) + " --headless --scene z_ClearGame --steps 50 --set PlayerScore=" + score +
            " > out.txt 2>&1; echo $? > code) & ";
  }
  ASSERT_EQ(std::system((both + "wait").c_str()), 0);
  for (const std::string& score : scores) {
    SCOPED_TRACE(score);
    const fs::path save = dir_ / ("from-" + score) / "durvantex";
    EXPECT_EQ(readText(save.parent_path() / "code"), "0\n");
    EXPECT_EQ(readText(save.parent_path() / "out.txt"),
              "durvantex: neither XDG_DATA_HOME nor HOME is set, so the game saves in " + save.string() +
                  " (--save-dir DIR names another folder)\n");
    EXPECT_NE(readText(save / "mySave.json").find("\"PlayerScore\": " + score), std::string::npos);
    EXPECT_TRUE(fs::exists(save / SaveFolderLock::kFileName));
    EXPECT_NE(readText(save / "durvantex.log").find("--- durvantex started"), std::string::npos);
  }
}

}  // namespace
}  // namespace dx::testing
