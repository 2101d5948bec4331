// The developers' test scenes: the music player's buttons and tracks, the sound lengths,
// the ring of swipe pages, the return test, the speed test, the pad trace and the water test.
#include "menu_fixture.h"
#include "platform/media/mixer.h"

namespace dx::testing {
namespace {

// Enters the developers' scenes by id and drives them with clicks, swipes, keys and pad presses.
// Results are read wherever a scene leaves them: game attributes, mixer channels, captions, trace
// lines, live actors or the next scene. Starting values are passed to enter, so they are in place
// when the scene's scripts first run. Waits follow inputs that reload or switch a scene, because
// the change is not there at once.
constexpr int kMusicTests = 139, kSoundTest = 149, kTestReturn = 158, kSpeedTester = 20, kButtonTest = 138;
constexpr int kWaterTest = 127, kMainMenu = 76, kMissionOne = 39;

class TestScenes : public MenuFixture {
 protected:
  const Sound* onChannel(int channel) { return engine().mixer().soundOnChannel(channel); }
  int soundIdOnChannel(int channel) {
    const Sound* s = onChannel(channel);
    // A silent channel reads as 0, so callers can compare ids without a null check.
    return s ? s->id : 0;
  }
};

TEST_F(TestScenes, TheMusicPlayerWrapsAndStopsThroughAReload) {
  struct Case {
    double from;
    int button;  // scene actor: NEXT 1, LAST 2, STOP 3
    double to;
  } cases[] = {{10, 1, 1}, {0, 1, 1}, {4, 1, 5}, {1, 2, 10}, {0, 2, 10}, {15, 2, 14}, {15, 1, 1}, {7, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " button " + std::to_string(c.button));
    restart();
    enter(kMusicTests, {{"Debug_MusicIndex", c.from}});
    engine().step(1);
    click(engine().getActor(c.button));
    EXPECT_EQ(attribute("Debug_MusicIndex"), Value(c.to));
    // Time for the scene to reload; the script field read next belongs to the new run.
    wait(200);
    EXPECT_EQ(field("_SongIndex"), Value(c.to)) << "the reloaded scene reads the new index";
  }
}

TEST_F(TestScenes, TheMusicPlayerLoopsTheChosenTrackOnChannelOneAndNamesIt) {
  enter(kMusicTests, {{"Debug_MusicIndex", 9}});
  engine().step(1);
  EXPECT_EQ(soundIdOnChannel(1), 735);
  std::vector<std::string> texts = captionTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "m_Boss"), texts.end());
  click(engine().getActor(3));
  wait(200);
  EXPECT_EQ(soundIdOnChannel(1), 0);
  // captionTexts draws a new frame, so the list has to be fetched again after the reload.
  texts = captionTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Stopped"), texts.end());
}

TEST_F(TestScenes, AnIndexOutsideTheTableLeavesTheMusicAlone) {
  // The value 2.5 lies between two entries, so it selects no track. It must not be taken for 0
  // either, which would show "Stopped".
  enter(kMusicTests, {{"Debug_MusicIndex", 2.5}});
  engine().step(1);
  EXPECT_EQ(soundIdOnChannel(1), 0);
  std::vector<std::string> texts = captionTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Stopped"), 0);
}

TEST_F(TestScenes, TheSoundTestTracesItsLengthsAndPlaysVoices) {
  enter(kSoundTest);
  EXPECT_TRUE(traced("b_Walk: 1"));
  EXPECT_TRUE(traced("hostage_Shopper: 1"));
  EXPECT_TRUE(traced("Boss_Explodes: 1.5"));
  engine().step(1);
  click(engine().getActor(4));
  bool scientist = false;
  // The voice may play on any channel, so all 32 are searched for its sound.
  for (int c = 0; c < 32; ++c) scientist |= soundIdOnChannel(c) == 1250;
  EXPECT_TRUE(scientist);
}

TEST_F(TestScenes, FiveUpwardSwipesWalkTheRingBackToTheFirstPage) {
  enter(141);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    // Y grows downwards, so going from 250 to 100 is an upward swipe.
    drag(200, 250, 200, 100);
    wait(300);
    seen.push_back(scene());
  }
  // The ring does not follow the scene numbers: 145 comes before 144, and the fifth swipe closes
  // it at 141.
  EXPECT_EQ(seen, (std::vector<int>{142, 143, 145, 144, 141}));
  std::vector<std::string> texts = captionTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "FPS01"), texts.end());
}

TEST_F(TestScenes, ADownwardSwipeReturnsToTheTitleAndOtherInputDoesNothing) {
  enter(143);
  click(200, 200);
  // This drag also goes 10 down, but 200 across, so it must not count as a downward swipe.
  drag(100, 100, 300, 110);  // sideways
  type('A');
  wait(300);
  EXPECT_EQ(scene(), 143);
  drag(200, 60, 200, 220);
  wait(300);
  EXPECT_EQ(scene(), kMainMenu);
}

TEST_F(TestScenes, TheReturnTestLeadsToMissionOneOnEscapeOnly) {
  enter(kTestReturn);
  // Another key comes first, to show that not just any key leaves the scene.
  type('A');
  EXPECT_EQ(scene(), kTestReturn);
  type(27);
  wait(20);
  EXPECT_EQ(scene(), kMissionOne);
}

TEST_F(TestScenes, TheSpeedTestStartsWithTheMissionCountersAtZero) {
  // The counters start away from zero, so the zeros below show that the scene reset them.
  enter(kSpeedTester, {{"EnemyKill", 4}, {"SceneScore", 90}, {"LivesLost", 2}});
  for (const char* name : {"EnemyKill", "SceneScore", "LivesLost"}) EXPECT_EQ(attribute(name), Value(0)) << name;
}

TEST_F(TestScenes, TheButtonTestTracesEachPadPressAsTheEngineNamesIt) {
  enter(kButtonTest);
  pad("0, 7");
  pad("0, up hat");
  // The traced line must equal the engine's input name, for a numbered button and for the hat
  // alike.
  EXPECT_TRUE(traced("0, 7"));
  EXPECT_TRUE(traced("0, up hat"));
}

TEST_F(TestScenes, TheWaterTestMakesOneWaterActorNearTheTop) {
  enter(kWaterTest);
  // Counted, because the position checks in the loop would pass unnoticed if no such actor
  // existed.
  int found = 0;
  for (const auto& a : engine().liveActors())
    if (a->getType() && a->getType()->id == 990) {
      ++found;
      EXPECT_EQ(a->getX(), 210);
      EXPECT_EQ(a->getY(), 10);
    }
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace dx::testing
