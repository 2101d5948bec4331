/*
 * Checks the game's scenes as loadScenes puts them into a map from id to name, and the lookup of a
 * scene from a piece of text. Tests of ids and names use the map; the test of order reads
 * sceneTable itself, because a map sorts by id and loses the order of registration.
 */
#include "config/scene_table.h"

#include <gtest/gtest.h>

#include "config/my_assets.h"
#include "platform/input/input.h"

namespace dx {
namespace {

// Pass null to ignore the progress reports; otherwise each one is appended to the vector, in the
// order it arrives.
std::map<int, std::string> loadedTable(std::vector<int>* progress = nullptr) {
  Input input;
  MyAssets assets(input);
  std::map<int, std::string> map;
  assets.loadScenes(map, [progress](int p) {
    if (progress) progress->push_back(p);
  });
  return map;
}

// The one place that pins how many scenes the game has; the other tests follow the table.
TEST(SceneTableTest, HoldsSixtyEightUniqueScenes) {
  auto map = loadedTable();
  EXPECT_EQ(sceneTable().size(), 68u);
  // A map holds an id once, so two rows with the same id would leave it smaller than the table.
  EXPECT_EQ(map.size(), 68u);
  std::set<std::string> names;
  for (const auto& [id, name] : map) {
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_GE(id, 8);
    EXPECT_LE(id, 159);
  }
}

TEST(SceneTableTest, IdsAndNames) {
  const std::pair<int, const char*> rows[] = {
      {76, "MainMenu"},  {8, "21"},           {39, "01"},
      {43, "03"},        {41, "04"},          {125, "07"},
      {147, "31"},       {20, "speedtester"}, {72, "speedtester 3"},
      {144, "FPS05"},    {145, "FPS04"},      {157, "Switcher"},
      {75, "PostScene"}, {140, "Loading"},    {121, "Ops"},
      {122, "Prefs"},    {150, "Tutorial"},   {138, "Button Test"},
  };
  auto map = loadedTable();
  for (auto [id, name] : rows) EXPECT_EQ(map.at(id), name) << id;
  for (int missing : {0, 1, 45, 123, 146, 152, 160}) EXPECT_EQ(map.count(missing), 0u) << missing;
}

TEST(SceneTableTest, RegistrationOrderAndProgress) {
  const auto& rows = sceneTable();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().id, 128);
  EXPECT_EQ(rows.back().id, 127);
  // Gives the row's position, or rows.size() for an id that is not in the table.
  auto at = [&rows](int id) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == id) return i;
    return rows.size();
  };
  EXPECT_LT(at(144), at(145));  // FPS05 before FPS04
  std::vector<int> progress;
  loadedTable(&progress);
  ASSERT_EQ(progress.size(), rows.size());
  EXPECT_EQ(progress.front(), 90);
  EXPECT_EQ(progress.back(), 99);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST(SceneTableTest, ANameWinsOverAnId) {
  auto map = loadedTable();
  struct Case {
    const char* text;
    std::optional<int> id;
  };
  // A text that is a scene's name gives that scene: "21" is the name of scene 8. Otherwise the
  // whole text must be the id of a registered scene, so "76" gives 76, while "1", "45" and "76x"
  // give nothing. Names are matched with case.
  const Case cases[] = {
      {"01", 39},
      {"21", 8},
      {"MainMenu", 76},
      {"76", 76},
      {"8", 8},
      {"39", 39},
      {"speedtester 3", 72},
      {"mainmenu", std::nullopt},
      {"1", std::nullopt},
      {"45", std::nullopt},
      {"", std::nullopt},
      {"76x", std::nullopt},
      {"-76", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(resolveSceneName(map, c.text), c.id) << c.text;
}

}  // namespace
}  // namespace dx
