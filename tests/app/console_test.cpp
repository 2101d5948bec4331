// What a run prints on the terminal: only what the player must act on. The debug trace goes
// to the snapshot and to the log file of the save folder, and to the terminal with --trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/trace_file.h"
#include "program_fixture.h"

namespace dx::testing {
namespace {

// Lines mission "01" traces that no player acts on: the controls set at its start, and the
// preload list's files the stand-in content draws from its art sheets instead.
const char* const kTraceLines[] = {"Set control Fire to key code 88.", "preloaded files are not in"};

class ConsoleTest : public ProgramTest {
 protected:
  // The recorded win of mission "01", played headless into save/, its snapshot in out.json.
  RunResult playMission(const std::string& more = "") const {
    return run("--headless --scene 01 --steps 3000 --save-dir save --dump out.json --input " +
               quoted(std::string(DX_SOURCE_DIR) + "/tests/smoke/input/mission_01.txt") + " " + more);
  }
  std::string snapshotTrace() const {
    std::string all;
    auto j = dump(dir_ / "out.json");
    if (j.is_object())
      for (const auto& line : j["trace"]) all += line.get<std::string>() + "\n";
    return all;
  }
  fs::path logFile() const { return dir_ / "save" / TraceFile::kFileName; }
};

TEST_F(ConsoleTest, AMissionPlayedHeadlessPrintsNothingAndKeepsItsTraceInTheLogAndTheSnapshot) {
  RunResult r = playMission();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "");
  const std::string log = readText(logFile());
  const std::string trace = snapshotTrace();
  for (const char* line : kTraceLines) {
    SCOPED_TRACE(line);
    EXPECT_NE(log.find(line), std::string::npos);
    EXPECT_NE(trace.find(line), std::string::npos);
  }
}

TEST_F(ConsoleTest, TheTraceOptionBringsTheTraceBackToTheTerminal) {
  RunResult r = playMission("--trace");
  ASSERT_EQ(r.code, 0) << r.output;
  for (const char* line : kTraceLines) {
    SCOPED_TRACE(line);
    EXPECT_NE(r.output.find(line), std::string::npos) << r.output.substr(0, 2000);
    EXPECT_NE(readText(logFile()).find(line), std::string::npos);
  }
}

// A replay line the game cannot play is the player's to mend: the terminal shows it once, with
// the trace or without it.
TEST_F(ConsoleTest, AReplayLineThatDoesNothingIsShownOnceWithOrWithoutTheTrace) {
  writeText(dir_ / "bad.txt", "10 press NoSuchControl\n");
  const std::string complaint = "Replay line 1: the control \"NoSuchControl\" has no keys; the line does nothing.\n";
  for (const char* more : {"", " --trace"}) {
    SCOPED_TRACE(more);
    RunResult r = run(std::string("--headless --scene 01 --steps 30 --save-dir save --input bad.txt") + more);
    ASSERT_EQ(r.code, 0) << r.output;
    if (*more)
      EXPECT_EQ(r.output.find(complaint), r.output.rfind(complaint)) << r.output;
    else
      EXPECT_EQ(r.output, complaint);
    EXPECT_NE(r.output.find(complaint), std::string::npos);
    EXPECT_NE(readText(logFile()).find(complaint), std::string::npos);
  }
}

// A log that cannot be opened is one line on the terminal; the mission still plays and saves.
TEST_F(ConsoleTest, ALogThatCannotBeOpenedIsOneLineAndTheGamePlaysOn) {
  fs::create_directories(logFile());  // a folder where the log would be
  RunResult r = playMission();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "The debug log is not kept: cannot open " + logFile().string() + ": Is a directory.\n");
  auto j = dump(dir_ / "out.json");
  ASSERT_TRUE(j.is_object());
  EXPECT_NE(snapshotTrace().find(kTraceLines[0]), std::string::npos);
  EXPECT_FALSE(j["switches"].empty()) << "the recorded win leaves the mission";
  EXPECT_TRUE(fs::exists(dir_ / "save" / "mySave.json")) << "the game saved";
}

// A full log that cannot give way to a fresh one (a folder holds the older log's name) says
// which file and why, and the game plays on.
TEST_F(ConsoleTest, ALogThatCannotBeRotatedNamesTheFileAndTheReason) {
  writeText(logFile(), std::string(TraceFile::kMaxBytes, 'x'));
  const fs::path old = logFile().string() + TraceFile::kOldSuffix;
  fs::create_directories(old / "kept");
  RunResult r = playMission();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "The debug log is not kept: cannot move " + logFile().string() + " to " + old.string() +
                          ": Is a directory.\n");
  EXPECT_TRUE(fs::exists(dir_ / "save" / "mySave.json")) << "the game saved";
}

// A hard link at the log's name is not appended to: the run's log is a fresh file, and the
// file the link shared its bytes with stays as it was.
TEST_F(ConsoleTest, AHardLinkAtTheLogsNameIsNotAppendedTo) {
  const fs::path other = dir_ / "notes.txt";
  writeText(other, "the player's own notes\n");
  fs::create_directories(logFile().parent_path());
  fs::create_hard_link(other, logFile());
  RunResult r = playMission();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(readText(other), "the player's own notes\n");
  EXPECT_EQ(fs::hard_link_count(other), 1u);
  EXPECT_EQ(fs::hard_link_count(logFile()), 1u);
  EXPECT_NE(readText(logFile()).find(kTraceLines[0]), std::string::npos);
}

}  // namespace
}  // namespace dx::testing
