// The program's checks before the first step, run as a player would: every output it will
// write at the end is tried for writing first, a bad scene or replay is a bad argument like
// any other, and a save folder that cannot be made says why.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace dx::testing {
namespace {

// Makes a file or folder refuse every write while it lives. Root ignores permission bits, so
// as root the file system's immutable flag does it, and where that flag is missing the test
// says so and is skipped.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path path) : path_(std::move(path)) {
    if (::geteuid() != 0) {
      std::error_code ec;
      fs::permissions(path_, kWrite, fs::perm_options::remove, ec);
      ok_ = !ec;
      if (ec) why_ = ec.message();
      return;
    }
    immutable_ = true;
    ok_ = setImmutable(true);
  }
  ~ReadOnly() {
    std::error_code ec;
    if (immutable_)
      setImmutable(false);
    else
      fs::permissions(path_, kWrite, fs::perm_options::add, ec);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  bool ok() const { return ok_; }
  const std::string& why() const { return why_; }

 private:
  static constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

  bool setImmutable(bool on) {
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!done) why_ = std::string("the immutable flag cannot be set here: ") + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return done;
  }

  fs::path path_;
  bool immutable_ = false;
  bool ok_ = false;
  std::string why_;
};

// What a refused write says: "Permission denied" for the permission bits, "Operation not
// permitted" for the immutable flag.
std::string refusal() { return std::strerror(::geteuid() == 0 ? EPERM : EACCES); }

TEST_F(ProgramTest, AnOutputThatCannotBeWrittenStopsTheProgramBeforeItPlays) {
  const fs::path lockedFile = dir_ / "locked.json", lockedFolder = dir_ / "locked";
  writeText(lockedFile, "kept");
  fs::create_directories(lockedFolder);
  fs::create_symlink(dir_ / "gone" / "out.json", dir_ / "into-nowhere.json");
  fs::create_symlink(dir_ / "missing.json", dir_ / "to-missing.json");
  ReadOnly file(lockedFile), folder(lockedFolder);
  if (!file.ok() || !folder.ok()) GTEST_SKIP() << "no way to make a file read-only here: " << file.why();

  struct Case {
    const char* label;
    std::string args;
    std::string mentions;
  };
  const std::string lockedNew = (lockedFolder / "new.json").string();
  const std::vector<Case> cases = {
      {"a read-only file", "--headless --dump " + quoted(lockedFile.string()),
       "--dump " + lockedFile.string() + " cannot be written: " + refusal()},
      {"a new file in a read-only folder", "--headless --dump " + quoted(lockedNew),
       "--dump " + lockedNew + " cannot be written: " + refusal()},
      {"a link into a missing folder", "--headless --dump " + quoted((dir_ / "into-nowhere.json").string()),
       "cannot be written: it is a link to " + (dir_ / "gone" / "out.json").string() + ", which does not exist"},
      {"a link to a missing file", "--headless --dump " + quoted((dir_ / "to-missing.json").string()),
       "cannot be written: it is a link to " + (dir_ / "missing.json").string() + ", which does not exist"},
      {"a report of the kernel", "--headless --dump /proc/self/status",
       "--dump /proc/self/status cannot be written: it is a file of the kernel's own"},
      {"a new file among the kernel's", "--headless --dump /proc/dx-snapshot.json",
       "--dump /proc/dx-snapshot.json cannot be written: its folder is one of the kernel's own"},
      // The screenshot is checked before the window opens.
      {"a read-only screenshot", "--windowed --screenshot " + quoted(lockedFile.string()),
       "--screenshot " + lockedFile.string() + " cannot be written: " + refusal()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunResult r = run(c.args + " --steps 50 --save-dir save");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Error"), std::string::npos) << "no error box: " << r.output;
  }
  EXPECT_EQ(readText(lockedFile), "kept");
  EXPECT_FALSE(fs::exists(lockedNew));
  EXPECT_FALSE(fs::exists(dir_ / "missing.json"));
  EXPECT_FALSE(fs::exists("/proc/dx-snapshot.json"));
}

// The check opens an existing output without emptying it and removes a new one it made, so a
// run refused for any reason leaves the player's files as they were.
TEST_F(ProgramTest, ARefusedRunLeavesItsOutputsAsTheyWere) {
  writeText(dir_ / "earlier.json", "an earlier snapshot");
  writeText(dir_ / "file", "not a folder");
  RunResult r = run("--headless --steps 50 --dump earlier.json --save-dir file/sub");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_EQ(readText(dir_ / "earlier.json"), "an earlier snapshot");

  r = run("--headless --steps 50 --dump new.json --save-dir file/sub");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "new.json")) << "the trial file is removed again";

  r = run("--headless --steps 5 --dump earlier.json --save-dir save");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(dump(dir_ / "earlier.json").is_object()) << "a run that plays writes its snapshot over the old one";
}

// An unknown scene is a bad argument: exit code 2 and one short line, however long the name.
TEST_F(ProgramTest, AnUnknownSceneIsABadArgumentQuotedShort) {
  const std::string name(100000, 'x');
  RunResult r = run("--headless --scene " + name);
  EXPECT_EQ(r.code, 2);
  EXPECT_LT(r.output.size(), 500u) << r.output.substr(0, 500);
  EXPECT_NE(r.output.find("--scene: there is no scene named or numbered \"xxxx"), std::string::npos);
  EXPECT_NE(r.output.find("… (100000 bytes)"), std::string::npos) << r.output.substr(0, 500);

  // Control characters reach the terminal escaped.
  r = run("--headless --scene \"$(printf '\\033[2J')\"");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find(R"("\u001b[2J")"), std::string::npos) << r.output;
  r = run(std::string("--") + std::string(5000, 'y'));
  EXPECT_EQ(r.code, 2);
  EXPECT_LT(r.output.size(), 500u);
}

TEST_F(ProgramTest, AReplayLineHoldingANulIsAnErrorNamingIt) {
  writeText(dir_ / "nul.txt", std::string("10 press Fire\n20 release Fi\0re\n", 32));
  RunResult r = run("--headless --steps 50 --input nul.txt --save-dir save");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("nul.txt: line 2: the line holds a NUL byte"), std::string::npos) << r.output;
}

// The reason given is the one the creation of the folder met, not a later "No such file".
TEST_F(ProgramTest, ASaveFolderThatCannotBeMadeSaysWhy) {
  const fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  ReadOnly folder(locked);
  if (!folder.ok()) GTEST_SKIP() << "no way to make a folder read-only here: " << folder.why();
  RunResult r = run("--headless --save-dir " + quoted((locked / "saves").string()));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("the save folder " + (locked / "saves").string() + " cannot be created: " + refusal()),
            std::string::npos)
      << r.output;
}

// The kernel's folders are no place for saved games, whether the folder exists there or would
// be made there: every save would fail, or, as root, write into the kernel's switches.
TEST_F(ProgramTest, ASaveFolderOfTheKernelsOwnIsRefusedLikeAnOutputThere) {
  if (!fs::is_directory("/sys/kernel") || !fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc or /sys here";
  for (const char* folder : {"/proc/self", "/proc/self/fd", "/sys/kernel", "/sys/dx-saves", "/proc/dx-saves/deeper"}) {
    SCOPED_TRACE(folder);
    RunResult r = run(std::string("--headless --dump out.json --save-dir ") + folder);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(std::string("the save folder ") + folder + " is one of the kernel's own"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
  }
}

// An output naming another file of the run, by whatever spelling or link, is refused before
// anything plays, and the files stay as they were.
TEST_F(ProgramTest, AnOutputOverAnotherFileOfTheRunStopsTheProgramBeforeItPlays) {
  writeText(dir_ / "in.txt", "10 press Fire\n");
  writeText(dir_ / "save" / "mySave.json", "the player's career");
  writeText(dir_ / "save" / "mySave.json.bak", "the player's backup");
  fs::create_symlink(dir_ / "in.txt", dir_ / "link.txt");
  struct Case {
    const char* label;
    std::string args;
    std::string mentions;
  };
  const std::vector<Case> cases = {
      {"the snapshot over the replay", "--headless --input in.txt --dump ./in.txt",
       "--dump " + (dir_ / "." / "in.txt").string() + " is the file --input reads"},
      {"the snapshot over the slot", "--headless --dump save/mySave.json", "is a file of the save folder"},
      {"the snapshot over the backup", "--headless --dump save/./mySave.json.bak", "is a file of the save folder"},
      {"the recording over the replay", "--windowed --input in.txt --record link.txt", "is the file --input reads"},
      {"the screenshot over the recording", "--windowed --record shot.png --screenshot ./shot.png",
       "--record " + (dir_ / "shot.png").string() + " is the file --screenshot writes too"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunResult r = run(c.args + " --steps 50 --save-dir save");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
  }
  EXPECT_EQ(readText(dir_ / "in.txt"), "10 press Fire\n");
  EXPECT_EQ(readText(dir_ / "save" / "mySave.json"), "the player's career");
  EXPECT_EQ(readText(dir_ / "save" / "mySave.json.bak"), "the player's backup");
  EXPECT_FALSE(fs::exists(dir_ / "shot.png"));
}

// A replay is read whole before the game starts; one that cannot be read, for any reason,
// ends the run naming the file and the reason, and its text reaches the terminal escaped.
TEST_F(ProgramTest, AReplayThatCannotBeReadOrHoldsHostileTextEndsTheRunSafely) {
  RunResult r = run("--headless --steps 5 --input /proc/self/mem --save-dir save");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find("/proc/self/mem: cannot be read: cannot read /proc/self/mem: Input/output error"),
            std::string::npos)
      << r.output;

  writeText(dir_ / "title.txt", "10 \x1b]0;OWNED\x07\n");
  writeText(dir_ / "long.txt", "10 press Fire\n20 " + std::string(4000, 'z') + "\n");
  for (const char* file : {"title.txt", "long.txt"}) {
    SCOPED_TRACE(file);
    r = run(std::string("--headless --steps 5 --save-dir save --input ") + file);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << r.output;
    EXPECT_LT(r.output.size(), 500u) << r.output.substr(0, 500);
  }
  EXPECT_NE(r.output.find("… (4000 bytes)"), std::string::npos) << r.output.substr(0, 500);
}

// A scene whose content is broken ends a headless run with one exit code, whether it is the
// first scene or one the game switches to later.
TEST_F(ProgramTest, ASceneThatCannotBeEnteredExitsWithOneCodeWheneverItHappens) {
  const fs::path bin = dir_ / "broken";
  fs::create_directories(bin / "assets" / "data");
  fs::copy_file(binary_, bin / "durvantex");
  const fs::path assets = fs::canonical(fs::path(binary_).parent_path() / "assets");
  for (const auto& entry : fs::directory_iterator(assets))
    if (entry.path().filename() != "data") fs::create_symlink(entry.path(), bin / "assets" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(assets / "data"))
    fs::copy_file(entry.path(), bin / "assets" / "data" / entry.path().filename());
  writeText(bin / "assets" / "data" / "scene-76.json", "{\"id\": 76, \"name\": ");

  struct Case {
    const char* label;
    std::string args;
  };
  const Case cases[] = {
      {"the first scene", "--headless --steps 5"},
      {"a scene entered later", "--headless --scene z_ClearGame --steps 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunResult r = run(c.args + " --save-dir save", {}, bin / "durvantex");
    EXPECT_EQ(r.code, 255) << r.output;
    EXPECT_NE(r.output.find("scene-76.json"), std::string::npos) << r.output;
  }
}

// A headless run has no window echoing the trace; a save that failed is still shown.
TEST_F(ProgramTest, AFailedSaveInAHeadlessRunIsPrintedOnStandardError) {
  // A folder where the slot belongs: no save can rename its file there.
  writeText(dir_ / "save" / "mySave.json" / "inside", "x");
  RunResult r = run("--headless --scene z_ClearGame --steps 5 --save-dir save --dump out.json");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("Save slot: slot \"mySave\" not written: cannot rename"), std::string::npos) << r.output;
  const auto snapshot = dump(dir_ / "out.json");
  ASSERT_TRUE(snapshot.is_object()) << r.output;
  bool traced = false;
  for (const auto& line : snapshot["trace"])
    traced = traced || line.get<std::string>().find("not written") != std::string::npos;
  EXPECT_TRUE(traced) << snapshot["trace"].dump();
}

}  // namespace
}  // namespace dx::testing
