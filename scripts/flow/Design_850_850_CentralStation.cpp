#include "scripts/flow/Design_850_850_CentralStation.h"

#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {

using namespace game;
namespace sc = game::flow::scene;

constexpr const char* kFromOps = "OPS";
constexpr double kChapterFade = 0.2, kPromptFade = 0.1;

// The first mission of each chapter, the flag that says its chapter is in play and the
// chapter's screen, shown while the flag is still false.
struct ChapterRoute {
  int mission;
  const char* flag;
  int screen;
};
constexpr ChapterRoute kChapters[] = {
    {1, ga::kMap00, sc::kEnd00},
    {6, ga::kMap05, sc::kEnd05},
    {11, ga::kMap10, sc::kEnd10},
    {21, ga::kMap20, sc::kEnd20},
};

}  // namespace

void Design_850_850_CentralStation::init() {
  setAndNotify(_Referrer, toText(getGameAttribute(ga::kCentralStationReferrer)));
  setAndNotify(_NextScene, asNumber(getGameAttribute(ga::kSceneName)));
  flow::debugTrace(*this, "COMPLETE LEVEL: ", ga::kCompleteLevel);
  flow::debugTrace(*this, "CAN VOTE: ", ga::kCanVote);
  flow::debugTrace(*this, "CAN REVIEW: ", ga::kCanReview);
  flow::debugTrace(*this, "SCENE NAME: ", ga::kSceneName);
  runPeriodically(kTickMs, [this] {
    if (isEnabled()) setAndNotify(_Switch, true);
  });
  for (const ChapterRoute& c : kChapters)
    onChange(_Switch, [this, c](const Value& v) {
      if (acts(v) && fromOps()) chapterRoute(c.mission, c.flag, c.screen);
    });
  onChange(_Switch, [this](const Value& v) {
    if (acts(v) && fromOps()) loadingRoute();
  });
  onChange(_Switch, [this](const Value& v) {
    if (acts(v) && !fromOps()) voteRoute();
  });
  onChange(_Switch, [this](const Value& v) {
    if (acts(v) && !fromOps()) reviewRoute();
  });
  onChange(_ReturnToOps, [this](const Value& v) {
    if (acts(v)) returnToOps();
  });
}

bool Design_850_850_CentralStation::fromOps() const { return _Referrer.get() == kFromOps; }

bool Design_850_850_CentralStation::acts(const Value& v) const { return isEnabled() && isTrue(v); }

void Design_850_850_CentralStation::chapterRoute(int mission, const char* flag, int chapterScene) {
  if (_NextScene.get() != mission) return;
  flow::leaveFor(*this, gameFlag(*this, flag) ? sc::kLoading : chapterScene, kChapterFade);
}

void Design_850_850_CentralStation::loadingRoute() {
  for (const ChapterRoute& c : kChapters)
    if (_NextScene.get() == c.mission) return;
  flow::leaveFor(*this, sc::kLoading, kChapterFade);
}

void Design_850_850_CentralStation::voteRoute() {
  if (gameFlag(*this, ga::kCanVote)) {
    flow::leaveFor(*this, sc::kSteamVote, kPromptFade);
  } else if (!gameFlag(*this, ga::kCanReview)) {
    askForReturn();
  }
}

void Design_850_850_CentralStation::reviewRoute() {
  if (gameFlag(*this, ga::kCanVote)) return;
  // No review is asked for after the first missions; a name that is no number never asks.
  if (gameFlag(*this, ga::kCanReview) && _NextScene.get() > 2) {
    if (isTransitioning()) return;
    saveGame(game::kSaveSlot, [this](bool) { flow::leaveFor(*this, sc::kReviews, kPromptFade); });
  } else {
    askForReturn();
  }
}

void Design_850_850_CentralStation::askForReturn() { setAndNotify(_ReturnToOps, true); }

void Design_850_850_CentralStation::returnToOps() {
  // Two routes may ask for the return on one tick, and every tick asks again until the
  // switch is under way: once it is, there is nothing more to save.
  if (isTransitioning()) return;
  saveGame(game::kSaveSlot, [this](bool) { flow::leaveFor(*this, sc::kPreOps, kPromptFade); });
}

}  // namespace dx
