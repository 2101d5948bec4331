/*
 * Fills a ChapterScreen with the victory page and replaces its entry, title and confirm steps. The
 * game is saved twice: on entry with the campaign's new start, and on confirming with the changed
 * map flags.
 */
#include "scripts/flow/SceneEvents_133.h"

#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {
using namespace game::flow;
constexpr ChapterPage kVictory = {45,
                                  "Party",
                                  {{{85, kTitleFont, "You Win!"},
                                    {125, kSmallFont, "You have defeated the enemy!  "},
                                    {140, kSmallFont, "Peace has been restored!"}}},
                                  "NEXT",
                                  15,
                                  game::ga::kMap20,
                                  game::ga::kMapOver,
                                  scene::kCredits,
                                  0.5,
                                  0.1};
}  // namespace

SceneEvents_133::SceneEvents_133(Engine& engine) : ChapterScreen(engine, kVictory) {}

// "SceneName" is set before the save so that the slot holds the new start even if the player quits
// on this screen.
void SceneEvents_133::enter() {
  setGameAttribute(game::ga::kSceneName, "00");
  // Nothing after this screen saves before the title menu loads the slot again: the last
  // reward and the campaign's new start are kept now.
  saveGame(game::kSaveSlot, [](bool) {});
}

void SceneEvents_133::registerTitle() {
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    const std::string title = "CONGRATULATIONS";
    g.setFont(getFont(kTitleFont));
    g.drawString(title, centredX(*this, getFont(kTitleFont), title), _Mobile ? kMobileTitleY : kTitleY);
  });
}

// The flags are changed before the save so that the slot includes them. The scene is left from the
// save's callback, which ignores the result: a failed save still leads to the credits.
void SceneEvents_133::confirm(double fade) {
  setGameAttribute(game::ga::kMap20, false);
  setGameAttribute(game::ga::kMapOver, true);
  saveGame(game::kSaveSlot, [this, fade](bool) { leaveFor(*this, scene::kCredits, fade); });
}

}  // namespace dx
