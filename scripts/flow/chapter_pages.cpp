/*
 * Adds kChapterBonus to the stored player score, so 2500 becomes 12500.
 */
#include "scripts/flow/chapter_pages.h"

#include "scripts/common/values.h"

namespace dx::game::flow {

void addChapterBonus(Script& self) {
  self.setGameAttribute(ga::kPlayerScore, countAttribute(self, ga::kPlayerScore) + kChapterBonus);
}

}  // namespace dx::game::flow
