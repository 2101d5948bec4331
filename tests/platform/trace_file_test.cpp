#include "platform/engine/trace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/fresh_folder.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string numbered(int n) { return "Y: " + std::to_string(n); }

// A run that traces far more than the bound keeps the newest lines, in order and without a
// gap, in the log and the one before it, each within the bound.
TEST(TraceFileTest, ALongRunKeepsTheNewestLinesWithinTheBound) {
  testing::FreshFolder folder("dx-trace");
  constexpr std::uintmax_t kBound = 1000;
  constexpr int kLines = 2000;
  {
    TraceFile log(kBound);
    std::string problem;
    ASSERT_TRUE(log.open(folder.path(), problem)) << problem;
    for (int n = 0; n < kLines; ++n) ASSERT_TRUE(log.write(numbered(n)));
  }
  const fs::path current = folder / TraceFile::kFileName;
  const fs::path old = current.string() + TraceFile::kOldSuffix;
  ASSERT_TRUE(fs::exists(old));
  EXPECT_LE(fs::file_size(current), kBound);
  EXPECT_LE(fs::file_size(old), kBound);

  std::vector<std::string> kept = linesOf(old);
  for (const std::string& line : linesOf(current)) kept.push_back(line);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back(), numbered(kLines - 1));
  // Back from the newest, every line is there, down to the oldest one kept.
  const int first = kLines - static_cast<int>(kept.size());
  ASSERT_GT(first, 0);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], numbered(first + static_cast<int>(i))) << i;
  // Together they hold nearly the bound's worth of the newest lines: a rotation keeps, not trims.
  EXPECT_GT(fs::file_size(current) + fs::file_size(old), kBound);
}

TEST(TraceFileTest, EachRunAppendsAfterAMarkAndALongLineIsCutToTheBound) {
  testing::FreshFolder folder("dx-trace");
  const fs::path current = folder / TraceFile::kFileName;
  std::string problem;
  for (const char* line : {"first run", "second run"}) {
    TraceFile log;
    ASSERT_TRUE(log.open(folder.path(), problem)) << problem;
    log.write(line);
  }
  const std::vector<std::string> lines = linesOf(current);
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i : {0u, 2u}) EXPECT_EQ(lines[i].rfind("--- durvantex started ", 0), 0u) << lines[i];
  EXPECT_EQ(lines[1], "first run");
  EXPECT_EQ(lines[3], "second run");

  TraceFile small(64);
  ASSERT_TRUE(small.open(folder.path(), problem)) << problem;
  small.write(std::string(500, 'x'));
  EXPECT_LE(fs::file_size(current), 64u);
  EXPECT_EQ(linesOf(current).back(), std::string(63, 'x'));
}

// Whatever stands in the log's place, the log is refused with its reason and nothing in the
// folder changes.
TEST(TraceFileTest, ALogThatCannotBeOpenedIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& log)> plant;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& log) { fs::create_directory(log); }},
      {"a FIFO", [](const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }},
      {"a missing save folder", [](const fs::path& log) { fs::remove(log.parent_path()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FreshFolder parent("dx-trace");
    const fs::path folder = parent / "save";
    fs::create_directory(folder);
    c.plant(folder / TraceFile::kFileName);
    TraceFile log;
    std::string problem;
    EXPECT_FALSE(log.open(folder, problem));
    EXPECT_FALSE(log.isOpen());
    EXPECT_NE(problem.find((folder / TraceFile::kFileName).string()), std::string::npos) << problem;
    EXPECT_TRUE(log.write("dropped"));  // a log not kept drops lines quietly
  }
}

// A second name of a file kept elsewhere, symbolic or hard, is never written through: the log
// starts afresh in a file of its own, says so, and the other file stays as it was.
TEST(TraceFileTest, ALinkInTheLogsPlaceGivesWayToAFreshLog) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& log, const fs::path& other)> plant;
    bool otherExists;
  };
  const Case cases[] = {
      {"a symbolic link to nothing", [](const fs::path& log, const fs::path& other) { fs::create_symlink(other, log); },
       false},
      {"a symbolic link to a file",
       [](const fs::path& log, const fs::path& other) {
         std::ofstream(other) << "kept\n";
         fs::create_symlink(other, log);
       },
       true},
      {"a hard link to a file",
       [](const fs::path& log, const fs::path& other) {
         std::ofstream(other) << "kept\n";
         fs::create_hard_link(other, log);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FreshFolder folder("dx-trace");
    const fs::path current = folder / TraceFile::kFileName, other = folder / "other.txt";
    c.plant(current, other);
    {
      TraceFile log;
      std::string problem;
      ASSERT_TRUE(log.open(folder.path(), problem)) << problem;
      EXPECT_TRUE(log.write("this run"));
    }
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(current)));
    EXPECT_EQ(fs::hard_link_count(current), 1u);
    const std::vector<std::string> lines = linesOf(current);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("a second name of another file"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "this run");
    EXPECT_EQ(fs::exists(other), c.otherExists);
    if (c.otherExists) {
      EXPECT_EQ(linesOf(other), std::vector<std::string>{"kept"});
      EXPECT_EQ(fs::hard_link_count(other), 1u);
    }
  }
}

// A full log that cannot make way at the start of a run keeps no log, and says which file and why.
TEST(TraceFileTest, ALogThatCannotMakeWayAtTheStartIsRefusedWithTheFileAndTheReason) {
  testing::FreshFolder folder("dx-trace");
  const fs::path current = folder / TraceFile::kFileName;
  const fs::path old = current.string() + TraceFile::kOldSuffix;
  std::ofstream(current) << std::string(100, 'x');
  fs::create_directories(old / "kept");
  TraceFile log(100);
  std::string problem;
  EXPECT_FALSE(log.open(folder.path(), problem));
  EXPECT_FALSE(log.isOpen());
  EXPECT_EQ(problem, "cannot move " + current.string() + " to " + old.string() + ": Is a directory");
  EXPECT_EQ(fs::file_size(current), 100u);
}

// A log that can no longer be written says so once and drops the rest; the file keeps what
// it had.
TEST(TraceFileTest, AWriteThatFailsIsReportedOnceAndTheRestIsDropped) {
  testing::FreshFolder folder("dx-trace");
  const fs::path current = folder / TraceFile::kFileName;
  // The full log cannot make way: a folder with something in it holds its older name.
  fs::create_directories(fs::path(current.string() + TraceFile::kOldSuffix) / "kept");
  TraceFile log(100);
  std::string problem;
  ASSERT_TRUE(log.open(folder.path(), problem)) << problem;
  int failures = 0;
  for (int n = 0; n < 50; ++n) failures += log.write(numbered(n)) ? 0 : 1;
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(log.isOpen());
  EXPECT_NE(log.writeProblem().find(current.string()), std::string::npos) << log.writeProblem();
  EXPECT_LE(fs::file_size(current), 100u);
  EXPECT_TRUE(fs::exists(fs::path(current.string() + TraceFile::kOldSuffix) / "kept"));
}

}  // namespace
}  // namespace dx
