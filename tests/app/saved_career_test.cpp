// The saved career through the command line, as a player meets it: a scene named on the
// command line starts from the saved game, a slot that does not load whole never becomes the
// backup and is kept aside, and a first start with nothing stored loads without a fault.
#include <string>
#include <vector>

#include "config/scene_table.h"
#include "program_fixture.h"

namespace dx::testing {
namespace {

using Json = nlohmann::json;

// A slot file as the game writes it.
std::string slotText(const Json& attributes) {
  return Json{{"format", 1}, {"slot", "mySave"}, {"attributes", attributes}}.dump(1, '\t') + "\n";
}

const Json kCareer = {{"PlayerScore", 1234}, {"LevelUnlock", 12}};

class SavedCareer : public ProgramTest {
 protected:
  // A save folder whose slot and backup both hold the career.
  fs::path careerFolder(const std::string& name) const {
    fs::path save = dir_ / name;
    writeText(save / "mySave.json", slotText(kCareer));
    writeText(save / "mySave.json.bak", slotText(kCareer));
    return save;
  }
  // The attributes of a slot file; null when it does not parse.
  Json attributesOf(const fs::path& file) const {
    Json doc = Json::parse(readText(file), nullptr, false);
    return doc.is_object() && doc.contains("attributes") ? doc["attributes"] : Json();
  }
  static bool traced(const Json& snapshot, const std::string& piece) {
    for (const auto& line : snapshot["trace"])
      if (line.get<std::string>().find(piece) != std::string::npos) return true;
    return false;
  }
};

// Every scene of the game, entered by name as a bug report would, keeps the career: a mission
// that saves its state in its first steps saves it over the loaded career, not over a fresh one.
// One case a scene, so that the slow builds enter them side by side.
class SavedCareerOfEveryScene : public SavedCareer, public ::testing::WithParamInterface<SceneRow> {};

TEST_P(SavedCareerOfEveryScene, EnteredByNameStartsFromTheSavedCareer) {
  const SceneRow& row = GetParam();
  SCOPED_TRACE(std::to_string(row.id) + " \"" + row.name + "\"");
  const fs::path save = careerFolder("save");
  const fs::path out = dir_ / "scene.json";
  RunResult r = run("--headless --steps 300 --scene " + quoted(row.name) + " --save-dir " + quoted(save.string()) +
                    " --dump " + quoted(out.string()));
  ASSERT_EQ(r.code, 0) << r.output;
  for (const char* file : {"mySave.json", "mySave.json.bak"}) {
    SCOPED_TRACE(file);
    Json kept = attributesOf(save / file);
    ASSERT_TRUE(kept.is_object());
    // No scene adds to the career in its first three seconds, and none may take it away.
    EXPECT_EQ(kept.value("PlayerScore", 0.0), 1234);
    EXPECT_EQ(kept.value("LevelUnlock", 0.0), 12);
  }
}

// "scene_76", "scene_39", …
std::string sceneCase(const ::testing::TestParamInfo<SceneRow>& info) {
  return "scene_" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SavedCareerOfEveryScene, ::testing::ValuesIn(sceneTable()), sceneCase);

// The order at start: the content's defaults, the saved game, the values given with --set,
// then the first scene.
TEST_F(SavedCareer, TheSetValuesWinOverTheSavedGame) {
  const fs::path save = dir_ / "save";
  writeText(save / "mySave.json", slotText({{"PlayerScore", 1234}, {"PlayerName", "SAVED"}, {"Checkpoint", 1}}));
  RunResult r =
      run("--headless --scene 30 --set Checkpoint=3 --set Debug=true --set 'PlayerName=\"ZED\"' "
          "--save-dir save --dump out.json");
  ASSERT_EQ(r.code, 0) << r.output;
  Json game = dump(dir_ / "out.json")["gameAttributes"];
  EXPECT_EQ(game["PlayerScore"], 1234) << "from the slot";
  EXPECT_EQ(game["PlayerName"], "ZED");
  EXPECT_EQ(game["Checkpoint"], 3);
  EXPECT_EQ(game["Debug"], true);
}

// A slot that does not load whole, or holds anything but white space after its document, is
// kept aside as mySave.json.damaged; the good backup is never replaced by it.
TEST_F(SavedCareer, ADamagedSlotIsKeptAsideAndNeverBecomesTheBackup) {
  const std::string good = slotText({{"PlayerScore", 5000}, {"LevelUnlock", 20}});
  struct Case {
    const char* label;
    std::string onDisk;
    int score;  // the career the mission goes on with
  };
  const std::vector<Case> cases = {
      // The load takes every value but the one of the wrong kind.
      {"a text where a number belongs", slotText({{"PlayerScore", 5000}, {"Ammunition", "lots"}}), 5000},
      // A slot that is not whole is refused whole: the backup's career goes on.
      {"a NUL and garbage after the slot", good + std::string(1, '\0') + "{\"PlayerScore\": 1}", 1234},
      {"the zeros of a torn write", good + std::string(4096, '\0'), 1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path save = careerFolder(std::string("save-") + std::to_string(&c - cases.data()));
    writeText(save / "mySave.json", c.onDisk);
    RunResult r = run("--headless --scene 01 --steps 300 --save-dir " + quoted(save.string()) + " --dump out.json");
    ASSERT_EQ(r.code, 0) << r.output;
    Json snapshot = dump(dir_ / "out.json");
    EXPECT_TRUE(traced(snapshot, "rejected")) << snapshot["trace"].dump();
    EXPECT_EQ(snapshot["gameAttributes"]["PlayerScore"], c.score);
    EXPECT_EQ(readText(save / "mySave.json.damaged"), c.onDisk);
    for (const char* file : {"mySave.json", "mySave.json.bak"}) {
      SCOPED_TRACE(file);
      const std::string bytes = readText(save / file);
      EXPECT_EQ(bytes.find('\0'), std::string::npos);
      Json kept = attributesOf(save / file);
      ASSERT_TRUE(kept.is_object());
      EXPECT_GE(kept.value("PlayerScore", 0), 1234);
      EXPECT_TRUE(kept.value("Ammunition", Json(0)).is_number()) << kept.dump();
    }
  }
}

// With nothing stored the load completes and every value keeps the one the game data gives it;
// the title menu then offers a new game.
TEST_F(SavedCareer, AFirstStartLoadsFromAnEmptyFolder) {
  RunResult r = run("--headless --scene 01 --save-dir empty --dump mission.json");
  ASSERT_EQ(r.code, 0) << r.output;
  Json mission = dump(dir_ / "mission.json");
  EXPECT_TRUE(traced(mission, "Save slot: slot \"mySave\" holds no saved game yet: the game starts afresh"));
  EXPECT_FALSE(traced(mission, "no usable saved game"));
  EXPECT_EQ(mission["gameAttributes"]["PlayerScore"], 0);

  r = run("--headless --steps 250 --save-dir first --dump title.json");
  ASSERT_EQ(r.code, 0) << r.output;
  Json title = dump(dir_ / "title.json");
  std::vector<std::string> labels;
  for (const auto& t : title["frame"]["texts"])
    if (t["font"] == 871) labels.push_back(t["text"]);
  EXPECT_EQ(labels, (std::vector<std::string>{"NEW GAME", "QUIT"}));
  EXPECT_TRUE(traced(title, "holds no saved game yet"));
  EXPECT_FALSE(fs::exists(dir_ / "first" / "mySave.json")) << "nothing is written until the player saves";
}

}  // namespace
}  // namespace dx::testing
