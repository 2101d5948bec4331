/*
 * Gives ChapterScreen the page for the west side and adds the bonus on entry.
 */
#include "scripts/flow/SceneEvents_131.h"

#include "scripts/flow/chapter_pages.h"

namespace dx {

SceneEvents_131::SceneEvents_131(Engine& engine) : ChapterScreen(engine, game::flow::kWestCleared) {}

void SceneEvents_131::enter() { game::flow::addChapterBonus(*this); }

}  // namespace dx
