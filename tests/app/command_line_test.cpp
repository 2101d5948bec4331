/*
 * Checks parseCommandLine by its result alone: an accepted argument list yields options, a refused
 * one yields none and an error text. Lists expected to pass mostly go through one helper that
 * unwraps the options, while refused ones call the parser directly. The tests share no state, so
 * their order does not matter.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace dx {
namespace {

// A refused list fails the calling test with the parser's own message; the default CommandLine
// then lets the remaining checks run instead of reading an empty optional.
CommandLine parsed(const std::vector<std::string>& args) {
  auto r = parseCommandLine(args);
  EXPECT_TRUE(r.options) << r.error;
  return r.options.value_or(CommandLine{});
}

TEST(CommandLineTest, NoArgumentsPlaysInFullScreenFromTheFirstScene) {
  CommandLine cl = parsed({});
  EXPECT_FALSE(cl.headless);
  EXPECT_FALSE(cl.windowed);
  EXPECT_TRUE(cl.scene.empty());
  EXPECT_FALSE(cl.steps);
  EXPECT_TRUE(cl.sets.empty());
  EXPECT_TRUE(cl.dump.empty());
  EXPECT_FALSE(cl.trace);  // the trace goes to the log file, not the terminal
}

TEST(CommandLineTest, EveryFlagWithItsValue) {
  CommandLine cl = parsed({"--headless", "--scene", "01", "--steps", "250", "--seed", "18446744073709551615", "--dump",
                           "out.json", "--input", "/tmp/in.txt", "--save-dir", "saves"});
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.scene, "01");
  EXPECT_EQ(cl.steps, 250);
  // This is 2^64 - 1, the largest unsigned 64-bit value, so a seed read through a signed or
  // floating-point type would not come back exact.
  EXPECT_EQ(cl.seed, 18446744073709551615ull);
  EXPECT_EQ(cl.input, "/tmp/in.txt");
  // Relative paths are fixed against the start folder before the program moves to its own.
  EXPECT_TRUE(cl.dump.is_absolute());
  EXPECT_EQ(cl.dump, std::filesystem::current_path() / "out.json");
  EXPECT_EQ(cl.saveDir, std::filesystem::current_path() / "saves");
  EXPECT_TRUE(parsed({"--windowed", "--screenshot", "a.png"}).screenshot.is_absolute());
  EXPECT_EQ(parsed({"--windowed", "--record", "play.txt"}).record, std::filesystem::current_path() / "play.txt");
  EXPECT_TRUE(parsed({"--help"}).help);
  EXPECT_TRUE(parsed({"--headless", "--trace"}).trace);
}

TEST(CommandLineTest, SetTakesJsonValuesInOrder) {
  CommandLine cl = parsed({"--set", "Debug=true", "--set", "Ammunition=120.5", "--set", "SceneName=\"01\"", "--set",
                           "EnemyList=[1,2,[3]]", "--set", "Gamepad=null", "--set", "Label=\"x=y\""});
  // Stops the test on a wrong count, because the checks below index up to sets[5].
  ASSERT_EQ(cl.sets.size(), 6u);
  EXPECT_EQ(cl.sets[0].first, "Debug");
  EXPECT_EQ(cl.sets[0].second, Value(true));
  EXPECT_EQ(cl.sets[1].second, Value(120.5));
  EXPECT_EQ(cl.sets[2].second, Value("01"));
  ASSERT_TRUE(cl.sets[3].second.isList());
  ASSERT_EQ(cl.sets[3].second.list().size(), 3u);
  EXPECT_TRUE(cl.sets[3].second.list()[2].isList());
  EXPECT_TRUE(cl.sets[4].second.isNull());
  // The name ends at the first "=".
  EXPECT_EQ(cl.sets[5].first, "Label");
  EXPECT_EQ(cl.sets[5].second, Value("x=y"));
  // Splitting at the first "=" leaves B="x" as the value, which is not JSON, so the list yields no
  // options.
  EXPECT_FALSE(parseCommandLine({"--set", "A=B=\"x\""}).options);
}

TEST(CommandLineTest, BadArgumentsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // Some values are nearly right: "12x" begins with a number, so a parser that stopped at the
  // first bad character would take it as 12. The later rows pair flags that are valid alone but
  // not together.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--steps"}, "--steps needs a value"},
      {{"--steps", "-1"}, "--steps"},
      {{"--steps", "12x"}, "12x"},
      {{"--steps", "99999999999999"}, "--steps"},
      {{"--seed", "seven"}, "seven"},
      {{"--scene", ""}, "--scene"},
      {{"--set", "Debug"}, "NAME=JSON"},
      {{"--set", "=1"}, "NAME=JSON"},
      {{"--set", "Debug=tru"}, "Debug"},
      {{"--set", "Obj={\"a\":1}"}, "Obj"},
      {{"--dump", ""}, "--dump"},
      {{"--headless", "--windowed"}, "exclude"},
      {{"--headless", "--screenshot", "a.png"}, "window"},
      {{"--headless", "--record", "play.txt"}, "--record needs a window"},
      {{"--record", ""}, "--record"},
      {{"--stdin"}, "--stdin needs --headless"},
      {{"--headless", "--stdin", "--input", "in.txt"}, "leave out --input and --steps"},
      {{"--headless", "--stdin", "--steps", "10"}, "leave out --input and --steps"},
  };
  for (const Case& c : cases) {
    auto r = parseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.args[0];
    // Looks for a fragment only, so the rest of a message can be reworded without breaking its
    // case.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace dx
