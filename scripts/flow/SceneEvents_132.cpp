/*
 * Supplies the north side's page to ChapterScreen, with the chapter bonus added on entry.
 */
#include "scripts/flow/SceneEvents_132.h"

#include "scripts/flow/chapter_pages.h"

namespace dx {

SceneEvents_132::SceneEvents_132(Engine& engine) : ChapterScreen(engine, game::flow::kNorthCleared) {}

void SceneEvents_132::enter() { game::flow::addChapterBonus(*this); }

}  // namespace dx
