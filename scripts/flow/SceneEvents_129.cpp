/*
 * Hands the briefing page to ChapterScreen and overrides none of its steps.
 */
#include "scripts/flow/SceneEvents_129.h"

#include "scripts/flow/chapter_pages.h"

namespace dx {

SceneEvents_129::SceneEvents_129(Engine& engine) : ChapterScreen(engine, game::flow::kBriefing) {}

}  // namespace dx
