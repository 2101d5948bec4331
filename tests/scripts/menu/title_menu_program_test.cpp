// End to end with the built program (its path in DX_BINARY): on a first start the title
// menu offers NEW GAME, and a click on it saves the new game and enters the story intro.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/fresh_folder.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& p) {
  std::string out = "'";
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(TitleMenuProgram, AClickOnNewGameSavesAndEntersTheStory) {
  const char* binary = std::getenv("DX_BINARY");
  if (!binary || !*binary) GTEST_SKIP() << "DX_BINARY is not set";
  const testing::FreshFolder folder("dx-title-menu");
  const fs::path& dir = folder.path();
  // NEW GAME (66 × 24) stands centred at y 130 from 100 ms after entry; the click comes
  // after the title's 0.5 s fade-in, during which a switch would be ignored.
  std::ofstream(dir / "input.txt") << "55 mouse 240 142 down\n58 mouse 240 142 up\n";
  std::string cmd = "cd " + quoted(dir) + " && " + quoted(binary) +
                    " --headless --scene 76 --input input.txt --steps 100 --dump out.json --save-dir save" +
                    " > output.txt 2>&1";
  int status = std::system(cmd.c_str());
  std::ifstream log(dir / "output.txt");
  std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

  std::ifstream in(dir / "out.json");
  auto dump = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(dump.is_object()) << output;
  const auto& switches = dump["switches"];
  ASSERT_EQ(switches.size(), 1u) << switches.dump();
  EXPECT_EQ(switches[0]["from"], 76);
  EXPECT_EQ(switches[0]["to"], 128);
  EXPECT_EQ(dump["scene"]["id"], 128);
  EXPECT_EQ(dump["gameAttributes"]["SceneName"], "Tutorial") << "the story names the tutorial to load after it";
  EXPECT_FALSE(fs::is_empty(dir / "save")) << "the click saved the new game first";
}

}  // namespace
}  // namespace dx
