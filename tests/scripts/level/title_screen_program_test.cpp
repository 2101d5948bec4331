// The stand-in title screen from the generated content: what it draws, and end to end with
// the built program (its path in DX_BINARY) a click on the MISSION 01 button leads to
// mission "01".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "config/scene_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "scripts/register_scripts.h"
#include "support/fresh_folder.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

// Checks the title scene from two sides. One test loads the content into an Engine on the headless
// backend and reads the draw commands of a single step. The other runs the built program through
// the shell with scripted mouse input, then reads the JSON dump and the save folder it leaves
// behind. Each keeps its saves in a fresh folder, and the second is skipped when DX_BINARY is
// unset or empty.
TEST(TitleScreenContent, ShowsItsNameAndTheLabelledMenuButtons) {
  ClassRegistry registry;
  registerGameScripts(registry);
  HeadlessBackend headless;
  EngineConfig config;
  config.dataDir = fs::path(DX_SOURCE_DIR) / "assets" / "data";
  const testing::FreshFolder saves("dx-title-content");
  config.saveDir = saves.path();
  Engine engine(registry, headless.backend(), config);
  std::map<int, std::string> table;
  for (const SceneRow& row : sceneTable()) table[row.id] = row.name;
  engine.setSceneTable(table);
  std::string error;
  ASSERT_TRUE(engine.loadContent(&error)) << error;
  ASSERT_TRUE(engine.start(76, {}, &error)) << error;
  engine.step(1);
  std::vector<std::string> texts, labels;
  for (const DrawCommand& c : engine.lastFrame().commands) {
    if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text);
    if (c.kind == DrawCommand::Kind::Actor && c.typeId == 1101) labels.push_back(c.label);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "MainMenu"), texts.end());
  // The labels are compared as a whole list, so their drawing order counts and a further label of
  // this type would fail. The title is only searched for among the texts.
  EXPECT_EQ(labels, (std::vector<std::string>{"MISSION 01", "TUTORIAL"}));
}

std::string quoted(const fs::path& p) {
  std::string out = "'";
  // Inside single quotes the shell has no escape, so a quote in the path closes the string, adds
  // an escaped quote and opens it again: a'b becomes 'a'\''b'.
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(TitleScreenProgram, AClickOnTheMissionButtonSavesAndEntersMissionOne) {
  const char* binary = std::getenv("DX_BINARY");
  if (!binary || !*binary) GTEST_SKIP() << "DX_BINARY is not set";
  const testing::FreshFolder folder("dx-title-screen");
  const fs::path& dir = folder.path();
  // The MISSION 01 button spans (164, 250) to (230, 274). The click comes after the title's
  // 0.5 s fade-in, during which a switch would be ignored.
  std::ofstream(dir / "input.txt") << "55 mouse 197 262 down\n58 mouse 197 262 up\n";
  // The command changes folder first, so the relative file names land in the fresh folder. A
  // relative path in DX_BINARY would be looked up from there too.
  std::string cmd = "cd " + quoted(dir) + " && " + quoted(binary) +
                    " --headless --scene 76 --input input.txt --steps 100 --dump out.json --save-dir save" +
                    " > output.txt 2>&1";
  int status = std::system(cmd.c_str());
  std::ifstream log(dir / "output.txt");
  // The extra parentheses keep this from being read as a function declaration.
  std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // The exit code has meaning only after a normal exit, so that is tested first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

  std::ifstream in(dir / "out.json");
  // With exceptions off, a missing or malformed dump gives a discarded value, which fails the
  // is_object check below instead of throwing.
  auto dump = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(dump.is_object()) << output;
  const auto& switches = dump["switches"];
  ASSERT_EQ(switches.size(), 1u) << switches.dump();
  EXPECT_EQ(switches[0]["from"], 76);
  EXPECT_EQ(switches[0]["to"], 39);
  EXPECT_EQ(dump["scene"]["id"], 39);
  EXPECT_FALSE(fs::is_empty(dir / "save")) << "the click saved the game first";
}

}  // namespace
}  // namespace dx
