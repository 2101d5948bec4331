/*
 * Plays the intro as a chain of timers and flags. init() shows picture 1 and sets _Clock2; setting
 * a clock flag notifies its listener, which shows that picture, prepares the next one unseen and
 * in time sets the next flag, up to _Clock8 for the title card. Steps run through after() check
 * _Skip when they fire, so a skip breaks the chain at the next link. The pictures are recycled
 * once the next phase has begun.
 */
#include "scripts/flow/SceneEvents_128.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {

using namespace game;
namespace fl = game::flow;

constexpr const char* kTitleLayer = "3";
constexpr int kWhiteType = 952, kTutorialAtlas = 8;
constexpr double kPrepareScale = 1.4, kShowScale = 1.6, kFadeSeconds = 1;

// The seven pictures: actor type and top edge, by picture number (1 to 7).
struct Picture {
  int type;
  double y;
};
constexpr Picture kPictures[] = {{930, 25}, {938, 30}, {932, 30}, {934, 30}, {936, 30}, {947, 30}, {949, 30}};

// How each of pictures 2 to 6 is shown: its zoom, how long before it fades out, and how long
// after that the next one is shown (0: while it fades, the two cross-fade).
struct Phase {
  double zoomSeconds, toFadeOutMs, toNextMs;
};
// Row 0 belongs to picture 2. Counted from entry, _Clock2 is set at 6.3 s; adding both waits of
// each row gives 12.3, 15.3, 18.8, 24.8 and 29.8 s for _Clock3 to _Clock7.
constexpr Phase kPhases[] = {{8, 5000, 1000}, {7, 3000, 0}, {7, 2500, 1000}, {7, 5000, 1000}, {7, 5000, 0}};
constexpr double kFirstZoomSeconds = 7;

constexpr double kFirstShowMs = 200, kFirstFadeOutMs = 5300, kSecondShowMs = 1000;
constexpr double kWhiteInMs = 3000, kLastOutMs = 2000, kTitleMs = 2000, kCueMs = 1000, kToTutorialMs = 6850;
constexpr double kWhiteFadeSeconds = 2;

}  // namespace

SceneEvents_128::SceneEvents_128(Engine& engine) : SceneScript(engine) {
  event("_customEvent_SkipScene", [this](const Args&) { setAndNotify(_Skip, true); });
}

// n must be 1 to 7; it is not checked.
Attr<ActorRef>& SceneEvents_128::picture(int n) {
  std::array<Attr<ActorRef>*, 7> all = {&_Scene1, &_Scene2, &_Scene3, &_Scene4, &_Scene5, &_Scene6, &_Scene7};
  return *all[n - 1];
}

// n must be 2 to 8, as picture 1 has no flag: clock(2) is index 0, _Clock2.
Attr<bool>& SceneEvents_128::clock(int n) {
  std::array<Attr<bool>*, 7> all = {&_Clock2, &_Clock3, &_Clock4, &_Clock5, &_Clock6, &_Clock7, &_Clock8};
  return *all[n - 2];
}

// The flag is read when the timer fires, not when it is set up. A step dropped by a skip also
// drops the steps it would have scheduled.
void SceneEvents_128::after(double ms, std::function<void()> step) {
  runLater(ms, [this, step = std::move(step)] {
    if (!_Skip) step();
  });
}

// The flags are also set back to false with a notification, so the value is tested to keep that
// from starting the phase again.
bool SceneEvents_128::phaseActs(const Value& v) const {
  return isEnabled() && isTrue(v) && !isTransitioning() && !_Skip;
}

void SceneEvents_128::init() {
  setGameAttribute(ga::kCentralStationReferrer, "Story");
  setGameAttribute(ga::kSceneName, fl::kTutorialName);
  setAndNotify(_SceneStart, true);
  fl::debugTrace(*this, "DIFF EASY: ", ga::kDifficultyEasy);
  createRecycledActor(getActorType(kPictures[0].type), 0, kPictures[0].y, BACK);
  _Scene1 = getLastCreatedActor();
  _Scene1->setAlpha(0);
  fadeTileLayerTo(kTitleLayer, 0, 0.01);
  if (!_Skip && _SceneStart) {
    _Scene1->setAlpha(0);
    _Scene1->growTo(kPrepareScale, kPrepareScale, 0.1);
    _Scene1->setX(getScreenWidth() / 2 - _Scene1->getWidth() / 2);
    runLater(kFirstShowMs, [this] {
      _Scene1->growTo(kShowScale, kShowScale, kFirstZoomSeconds);
      _Scene1->fadeTo(1, kFadeSeconds);
    });
    // At 5.3 s picture 2 is prepared while picture 1 fades; it has a second to reach its starting
    // scale before _Clock2 shows it.
    after(kFirstFadeOutMs, [this] {
      prepare(2);
      fadeOut(1);
      after(kSecondShowMs, [this] { setAndNotify(_Clock2, true); });
    });
  }
  for (int n = 2; n <= 6; ++n)
    onChange(clock(n), [this, n](const Value& v) {
      if (phaseActs(v)) showPicture(n);
    });
  onChange(_Clock7, [this](const Value& v) {
    if (phaseActs(v)) showLastPicture();
  });
  onChange(_Clock8, [this](const Value& v) {
    if (phaseActs(v)) showTitleCard();
  });
  // _VerticalClimb starts at 400 and loses 1 every 20 ms, about 50 a second. "TUTORIAL" first
  // appears at 400 - 100 = 300; the second line comes with _cue2 a second later, at about 350.
  runPeriodically(kClimbMs, [this] {
    if (isEnabled() && !_Skip && !isTransitioning() && _cue1) setAndNotify(_VerticalClimb, _VerticalClimb - 1);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || _Skip || !_Clock8) return;
    setColorBackground(0xCCCCCC, 0x666666);
    if (_cue1) {
      g.setFont(getFont(fl::kTitleFont));
      g.drawString("TUTORIAL", fl::centredX(*this, getFont(fl::kTitleFont), "TUTORIAL"), _VerticalClimb - 100);
    }
    if (_cue2) {
      const std::string line = "Learn to play DURVANTEX";
      g.setFont(getFont(fl::kTextFont));
      g.drawString(line, fl::centredX(*this, getFont(fl::kTextFont), line), _VerticalClimb);
    }
  });
}

// The picture is made transparent before it is scaled to 1.4 and centred, so show() can zoom it
// from there to 1.6. It must be stored in picture(n) before show(), fadeOut() or the recycling
// reads it.
void SceneEvents_128::prepare(int n) {
  const Picture& p = kPictures[n - 1];
  createRecycledActor(getActorType(p.type), 0, p.y, BACK);
  setAndNotify(picture(n), getLastCreatedActor());
  ActorRef a = picture(n);
  a->setAlpha(0);
  a->growTo(kPrepareScale, kPrepareScale, 0.1);
  a->setX(getScreenWidth() / 2 - a->getWidth() / 2);
}

void SceneEvents_128::show(int n) {
  ActorRef a = picture(n);
  a->setAlpha(0);
  a->growTo(kShowScale, kShowScale, n == 2 ? kPhases[0].zoomSeconds : kFirstZoomSeconds);
  a->fadeTo(1, kFadeSeconds);
}

void SceneEvents_128::fadeOut(int n) { picture(n).get()->fadeTo(0, kFadeSeconds); }

void SceneEvents_128::showPicture(int n) {
  // Picture 1 goes as soon as picture 2 shows; the others 400 ms after their successor.
  if (n == 2) recycleActor(_Scene1);
  show(n);
  prepare(n + 1);
  const Phase& phase = kPhases[n - 2];
  after(phase.toFadeOutMs, [this, n, phase] {
    fadeOut(n);
    auto next = [this, n] {
      setAndNotify(clock(n + 1), true);
      after(kRecycleMs, [this, n] {
        setAndNotify(clock(n), false);
        recycleActor(picture(n));
        // The veil is made 400 ms after _Clock7 is set, well before showLastPicture() needs it at
        // 3000 ms.
        if (n == 6) prepareWhite();
      });
    };
    // A wait of 0 sets the next flag at once, so picture 3 fades out while picture 4 fades in.
    // Picture 2 has a wait of 1000 and finishes its one-second fade before picture 3 starts.
    if (phase.toNextMs > 0)
      after(phase.toNextMs, next);
    else
      next();
  });
}

void SceneEvents_128::prepareWhite() {
  createRecycledActor(getActorType(kWhiteType), 0, 30, BACK);
  setAndNotify(_White, getLastCreatedActor());
  _White->setAlpha(0);
  _White->growTo(kShowScale, kShowScale, 0.1);
  _White->setX(getScreenWidth() / 2 - _White->getWidth() / 2);
}

// Each wait counts from the step before: the veil starts at 3 s, picture 7 fades from 5 s, when
// the veil's two-second fade is done, and the title card follows at 7 s.
void SceneEvents_128::showLastPicture() {
  show(7);
  after(kWhiteInMs, [this] {
    _White->fadeTo(1, kWhiteFadeSeconds);
    after(kLastOutMs, [this] {
      fadeOut(7);
      after(kTitleMs, [this] {
        setAndNotify(_Clock8, true);
        after(kRecycleMs, [this] {
          setAndNotify(_Clock7, false);
          recycleActor(_Scene7);
        });
      });
    });
  });
}

void SceneEvents_128::showTitleCard() {
  fadeTileLayerTo(kTitleLayer, 1, kFadeSeconds);
  after(kCueMs, [this] {
    setAndNotify(_cue1, true);
    after(kCueMs, [this] {
      setAndNotify(_cue2, true);
      _White->fadeTo(0, kWhiteFadeSeconds);
      readyTheTutorial();
      // Once the tutorial is ready the intro leaves, skipped or not.
      runLater(kToTutorialMs, [this] { fl::leaveFor(*this, fl::scene::kLoading, kLeaveFade); });
    });
  });
}

// Called before the last wait, so the atlas is requested 6.85 s ahead of the change to "Loading".
void SceneEvents_128::readyTheTutorial() {
  setGameAttribute(ga::kCheckpoint, 1);
  setGameAttribute(ga::kWeaponArmed, 1);
  setGameAttribute(ga::kTutorialIndex, 0);
  fl::emptyList(*this, ga::kEnemyList);
  loadAtlas(kTutorialAtlas);
}

}  // namespace dx
