// The four chapter screens, top to bottom as they are drawn.
#pragma once

#include "scripts/common/keys.h"
#include "scripts/flow/chapter_screen.h"
#include "scripts/flow/flow_common.h"

namespace dx::game::flow {

inline constexpr double kChapterBonus = 10000, kChapterFade = 0.1;

inline constexpr ChapterPage kBriefing = {40,
                                          "0",
                                          {{{100, kSmallFont, "You must clear the South, West, "},
                                            {115, kSmallFont, "North, and East sides of town."},
                                            {150, kSmallFont, "Complete the goal for each level. "},
                                            {165, kSmallFont, "Good Luck !"}}},
                                          "PLAY",
                                          10,
                                          nullptr,
                                          ga::kMap00,
                                          scene::kLoading,
                                          kChapterFade,
                                          kChapterFade};

// A chapter's end: the points, a word of praise and the side of town cleared.
constexpr ChapterPage chapterEnd(const char* picture, const char* praise, const char* cleared, const char* previous,
                                 const char* own) {
  return {45,
          picture,
          {{{85, kTitleFont, "+10000 POINTS !"}, {140, kSmallFont, praise}, {155, kSmallFont, cleared}}},
          "NEXT",
          15,
          previous,
          own,
          scene::kLoading,
          kChapterFade,
          kChapterFade};
}

inline constexpr ChapterPage kSouthCleared =
    chapterEnd("1", "Excellent !", "You cleared the South side of town !", ga::kMap00, ga::kMap05);
inline constexpr ChapterPage kWestCleared =
    chapterEnd("2", "You go!", "You cleared the West side of town! ", ga::kMap05, ga::kMap10);
inline constexpr ChapterPage kNorthCleared =
    chapterEnd("3", "Keep it going!", "You cleared the North side of town!", ga::kMap10, ga::kMap20);

// The chapter's end is worth its points on every visit, confirmed or not.
void addChapterBonus(Script& self);

}  // namespace dx::game::flow
