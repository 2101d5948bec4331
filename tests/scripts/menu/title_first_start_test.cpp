// The title menu on a first start, with nothing stored: the load completes, so the menu lays
// itself out by the score the game starts with and leaves the save folder as it found it.
#include <filesystem>
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace dx::testing {
namespace {

constexpr int kTitle = 76;
// The first layout stands 100 ms after entry.
constexpr int kSettled = 210;

class TitleFirstStart : public MenuFixture {
 protected:
  std::vector<std::string> menuLabels() {
    std::vector<std::string> out;
    for (const Caption& c : captions())
      if (c.font == 871) out.push_back(c.text);
    return out;
  }
};

TEST_F(TitleFirstStart, TheLoadCompletesAndTheScoreKeepsItsStartingValue) {
  struct Case {
    const char* label;
    double startingScore;
    std::vector<std::string> labels;
  } cases[] = {
      {"the game's own start of 0", 0, {"NEW GAME", "QUIT"}},
      // Only a completed load lays the menu out by the score; a failed one offers a new game.
      {"a starting score", 700, {"CONTINUE", "RESET", "QUIT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    restart();
    enter(kTitle, {{"PlayerScore", c.startingScore}});
    wait(kSettled);
    EXPECT_EQ(attribute("PlayerScore"), Value(c.startingScore));
    EXPECT_EQ(menuLabels(), c.labels);
    EXPECT_TRUE(traced("Save slot: slot \"mySave\" holds no saved game yet: the game starts afresh"));
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_empty(saveDirPath(), ec) || !std::filesystem::exists(saveDirPath()))
        << "a first start writes nothing until the player saves";
  }
}

}  // namespace
}  // namespace dx::testing
