// The scripts name scenes through one header written from the game's scene table; it must be
// that table, row for row, or a script would lead to a scene the game does not register.
#include "scripts/common/scene_ids.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

#include "config/scene_table.h"

namespace dx {
namespace {

TEST(SceneIds, TheScriptsSceneIdsAreTheGameSSceneTableRowForRow) {
  const auto& table = sceneTable();
  ASSERT_EQ(std::size(game::scene::kRows), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].name);
    EXPECT_EQ(game::scene::kRows[i].id, table[i].id);
    EXPECT_EQ(std::string(game::scene::kRows[i].name), table[i].name);
  }
}

TEST(SceneIds, ASceneIsNamedAsTheGameCallsIt) {
  static_assert(std::string_view(game::scene::nameOf(game::scene::kTutorial)) == "Tutorial");
  static_assert(game::scene::kMission01 == 39 && std::string_view(game::scene::nameOf(39)) == "01");
  EXPECT_EQ(std::string(game::scene::nameOf(game::scene::kPreOps)), "PreOps");
}

}  // namespace
}  // namespace dx
