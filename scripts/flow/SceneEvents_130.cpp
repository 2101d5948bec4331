/*
 * Hands the south side's page to ChapterScreen and adds the chapter bonus on entry.
 */
#include "scripts/flow/SceneEvents_130.h"

#include "scripts/flow/chapter_pages.h"

namespace dx {

SceneEvents_130::SceneEvents_130(Engine& engine) : ChapterScreen(engine, game::flow::kSouthCleared) {}

void SceneEvents_130::enter() { game::flow::addChapterBonus(*this); }

}  // namespace dx
