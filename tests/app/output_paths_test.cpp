#include "app/output_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/fresh_folder.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

// A run's folder: a replay, a save folder with a slot and its backup, an installed game (the
// program beside its assets), and the links and spellings by which a mistyped or hostile
// command line can name them.
class OutputPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    fs::create_directories(dir / "save");
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "game" / "assets" / "data");
    for (const fs::path& file : kept()) std::ofstream(file) << "keep me";
    fs::create_symlink(dir / "in.txt", dir / "link-to-in.txt");
    fs::create_hard_link(dir / "in.txt", dir / "out" / "hard-in.txt");
    fs::create_hard_link(dir / "save" / "mySave.json", dir / "out" / "hard-slot.json");
    fs::create_hard_link(dir / "game" / "assets" / "data" / "game.json", dir / "out" / "hard-game.json");
    fs::create_hard_link(dir / "game" / "durvantex", dir / "out" / "hard-program");
    fs::create_directory_symlink(dir / "out", dir / "out-link");
    fs::create_directory_symlink(dir / "save", dir / "save-link");
    fs::create_directory_symlink(dir / "game" / "assets" / "data", dir / "data-link");
  }

  std::vector<fs::path> kept() const {
    return {dir / "in.txt", dir / "save" / "mySave.json", dir / "save" / "mySave.json.bak", dir / "game" / "durvantex",
            dir / "game" / "assets" / "data" / "game.json"};
  }

  // The message for a run with these outputs, --input in.txt and the save folder save/.
  std::string clash(const fs::path& dump, const fs::path& screenshot = {}, const fs::path& record = {}) const {
    CommandLine cl;
    cl.input = dir / "in.txt";
    cl.dump = dump;
    cl.screenshot = screenshot;
    cl.record = record;
    return outputClash(cl, GameFiles{dir / "save", dir / "game" / "assets", dir / "game" / "durvantex"});
  }

  testing::FreshFolder folder{"dx-outputs"};
  fs::path dir;
};

TEST_F(OutputPathsTest, AnOutputThatIsAnotherFileOfTheRunIsRefusedByWhatItIs) {
  struct Case {
    const char* label;
    fs::path dump, screenshot, record;
    const char* says;  // empty: allowed
  };
  const Case cases[] = {
      {"the replay itself", dir / "in.txt", {}, {}, "--dump " /* … */},
      {"the replay by a ./ spelling", dir / "out" / ".." / "." / "in.txt", {}, {}, "is the file --input reads"},
      {"a link to the replay", dir / "link-to-in.txt", {}, {}, "is the file --input reads"},
      {"a hard link to the replay", dir / "out" / "hard-in.txt", {}, {}, "is the file --input reads"},
      {"the recording over the replay", {}, {}, dir / "in.txt", "--record"},
      {"two outputs on one new file", dir / "out" / "a.png", dir / "out-link" / "a.png", {}, "--screenshot " /* … */},
      {"two outputs on one existing file",
       dir / "out" / "hard-in.txt",
       {},
       dir / "in.txt",
       "is the file --input reads"},
      {"the slot", dir / "save" / "mySave.json", {}, {}, "is a file of the save folder"},
      {"the backup", dir / "save-link" / "mySave.json.bak", {}, {}, "is a file of the save folder"},
      {"a new file in the save folder",
       dir / "save" / "." / "snap.json",
       {},
       {},
       "would be a new file in the save folder"},
      {"a hard link to the slot", dir / "out" / "hard-slot.json", {}, {}, "is a file of the save folder"},
      {"a content file",
       dir / "game" / "assets" / "data" / "game.json",
       {},
       {},
       "is a file of the game's asset folder"},
      {"a content file through a linked folder",
       dir / "data-link" / "game.json",
       {},
       {},
       "is a file of the game's asset folder"},
      {"a hard link to a content file", dir / "out" / "hard-game.json", {}, {}, "is a file of the game's asset folder"},
      {"a new file deep in the assets",
       {},
       {},
       dir / "data-link" / "rec.txt",
       "would be a new file in the game's asset folder"},
      {"the program", dir / "game" / "durvantex", {}, {}, "is the program itself"},
      {"a hard link to the program", {}, {}, dir / "out" / "hard-program", "is the program itself"},
      {"a new file beside the program", dir / "game" / "snap.json", {}, {}, ""},
      {"files of their own", dir / "out" / "snap.json", dir / "out" / "shot.png", dir / "out" / "rec.txt", ""},
      {"one new name in two folders", dir / "out" / "x.json", dir / "x.json", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string said = clash(c.dump, c.screenshot, c.record);
    if (*c.says == '\0') {
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  // The message names the option and the other file's option.
  EXPECT_EQ(clash(dir / "in.txt").rfind("--dump " + (dir / "in.txt").string() + " is the file --input reads", 0), 0u);
  EXPECT_NE(clash(dir / "out" / "a.png", dir / "out-link" / "a.png").find("is the file --dump writes too"),
            std::string::npos);
  // A new file says so: nothing of the folder would be overwritten, but the game keeps its own there.
  EXPECT_EQ(clash(dir / "save" / "snap.json"),
            "--dump " + (dir / "save" / "snap.json").string() + " would be a new file in the save folder " +
                (dir / "save").string() + ", which holds the game's saves only: write it elsewhere");
  // Nothing was touched.
  for (const fs::path& file : kept()) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me") << file;
  }
}

// Where the run has no save folder (a window whose default folder cannot be made), the
// outputs are still kept apart from the replay and from each other.
TEST_F(OutputPathsTest, WithoutASaveFolderOnlyTheRunsOtherFilesCount) {
  CommandLine cl;
  cl.input = dir / "in.txt";
  cl.dump = dir / "save" / "mySave.json";
  EXPECT_EQ(outputClash(cl, GameFiles{}), "");
  cl.record = dir / "link-to-in.txt";
  EXPECT_NE(outputClash(cl, GameFiles{}).find("--record"), std::string::npos);
}

}  // namespace
}  // namespace dx
