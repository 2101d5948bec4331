// The program fed from standard input as it plays (--stdin): one run answers every look at it
// with the snapshot an --input file and --steps would have given, and refuses what it cannot
// play.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_fixture.h"

namespace dx::testing {
namespace {

class LiveRun : public ProgramTest {
 protected:
  struct Live {
    int code = -1;
    std::vector<nlohmann::json> answers;  // one a line of standard output
    std::string errors;
  };
  // Runs the catalogue level "speedtester" headless with `lines` as its standard input.
  Live live(const std::string& lines) {
    writeText(dir_ / "live.txt", lines);
    const std::string cmd =
        "cd " + quoted(dir_.string()) + " && timeout 120 " + testing::quoted(binary_) +
        " --headless --stdin --scene speedtester --save-dir live-save < live.txt > answers.txt 2> errors.txt";
    int status = std::system(cmd.c_str());
    Live r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(readText(dir_ / "answers.txt"));
    for (std::string line; std::getline(out, line);) r.answers.push_back(nlohmann::json::parse(line));
    r.errors = readText(dir_ / "errors.txt");
    return r;
  }
  // The same mission from a file, as far as `steps`.
  nlohmann::json fromFile(const std::string& lines, long steps) {
    writeText(dir_ / "file.txt", lines);
    fs::remove_all(dir_ / "file-save");
    RunResult r = run("--headless --scene speedtester --save-dir file-save --input file.txt --steps " +
                      std::to_string(steps) + " --dump file.json");
    EXPECT_EQ(r.code, 0) << r.output;
    return dump(dir_ / "file.json");
  }
};

TEST_F(LiveRun, EachLookIsTheSnapshotOfTheSameInputReadFromAFile) {
  // Walking right into the first pit: the death reloads the mission at step 501. The input
  // after the first look is written once the game stands there, as a driver does.
  const std::string before = "10 key 39 down\n# into the pit\n";
  const std::string after = "530 key 39 up\n540 press Jump\n542 release Jump\n";
  Live r = live(before + "snapshot 200\n" + after + "switch 3000\nsnapshot 560\nsnapshot 560\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  ASSERT_EQ(r.answers.size(), 4u) << r.errors;
  EXPECT_EQ(r.answers[0], fromFile(before, 200));
  EXPECT_EQ(r.answers[1], nlohmann::json::parse(R"({"step": 501, "switches": [{"step": 501, "from": 20, "to": 20}]})"));
  const nlohmann::json at560 = fromFile(before + after, 560);
  EXPECT_EQ(r.answers[2], at560) << "the run carried on from where it stood";
  EXPECT_EQ(r.answers[3], at560) << "a second look where it stands plays nothing";
  EXPECT_FALSE(at560["frame"]["texts"].empty()) << "the frame the look reads was drawn";
}

TEST_F(LiveRun, ASwitchRequestStopsAtItsStepWhenNoSceneIsEntered) {
  Live r = live("switch 40\nsnapshot 40\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  ASSERT_EQ(r.answers.size(), 2u);
  EXPECT_EQ(r.answers[0], nlohmann::json::parse(R"({"step": 40, "switches": []})"));
  EXPECT_EQ(r.answers[1]["step"], 40);
  EXPECT_FALSE(r.answers[1]["frame"]["texts"].empty()) << "the frame where it stopped was drawn";
}

TEST_F(LiveRun, ALineItCannotPlayEndsTheRunWithAMessageAndNoFurtherAnswer) {
  struct Case {
    const char* what;
    std::string lines;
    const char* mentions;
  };
  const Case cases[] = {
      {"an unknown action", "10 press Fire\n20 wiggle\nsnapshot 30\n", "standard input, line 2: unknown action"},
      {"input for a step played", "snapshot 30\n20 press Fire\nsnapshot 40\n", "line 2: step 20 has been played"},
      {"a look back", "snapshot 30\nsnapshot 10\n", "line 2: step 10 has been played: the run stands at step 30"},
      {"a request without its step", "snapshot\n", "line 1: expected \"snapshot STEP\""},
      {"a request with a step too far", "switch 99999999999\n", "line 1: expected \"switch STEP\""},
      {"a line too long", std::string(5000, '1') + "\n", "line 1: the line is longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Live r = live(c.lines);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.errors.find(c.mentions), std::string::npos) << r.errors;
    EXPECT_LE(r.answers.size(), 1u) << "only the looks before the bad line are answered";
  }
}

// A driver that cannot read the answers cannot see the run: the run ends with a message and
// exit code 2, and is never killed by the broken pipe without a word.
TEST_F(LiveRun, AnAnswerThatCannotBeWrittenEndsTheRunWithAMessage) {
  std::string looks;
  for (int step = 1; step <= 200; ++step) looks += "snapshot " + std::to_string(step) + "\n";
  writeText(dir_ / "live.txt", looks);
  struct Case {
    const char* what;
    std::string output;  // where standard output goes, in the shell's words
    const char* says;
  };
  const Case cases[] = {
      {"standard output closed", ">&-", "durvantex: --stdin answers on standard output, which is closed"},
      {"standard input closed", "<&- > answers.txt",
       "durvantex: --stdin reads the run from standard input, which is closed"},
      {"a reader that reads ten bytes and goes", "| head -c 10 > head.txt", "could not be written: Broken pipe"},
      {"a full disk", "> /dev/full", "could not be written: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "live-save");
    fs::remove(dir_ / "code.txt");
    // The program's own exit code, whatever the pipe's reader does.
    const std::string cmd = "cd " + quoted(dir_.string()) + " && { timeout 120 " + testing::quoted(binary_) +
                            " --headless --stdin --scene 01 --save-dir live-save < live.txt 2> errors.txt " +
                            (std::string(c.output).rfind("|", 0) == 0 ? "; echo $? > code.txt; } " + c.output
                                                                      : c.output + "; echo $? > code.txt; }");
    ASSERT_NE(std::system(cmd.c_str()), -1);
    EXPECT_EQ(readText(dir_ / "code.txt"), "2\n");
    const std::string errors = readText(dir_ / "errors.txt");
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    // Nothing meant for standard output went into a file the game opened in its place.
    std::error_code ec;
    for (fs::directory_iterator it(dir_ / "live-save", ec), end; !ec && it != end; it.increment(ec))
      EXPECT_EQ(readText(it->path()).find("\"gameAttributes\""), std::string::npos) << it->path();
  }
}

}  // namespace
}  // namespace dx::testing
