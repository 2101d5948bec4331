/*
 * Drives a mixer that assigns sounds to channels, ends clips by elapsed time and scales channel
 * volumes by one global fade factor, while a headless device records what reaches the output. The
 * tests move time themselves by calling advance, so durations are counted in steps rather than
 * waited for. Results are read from the mixer's log, the device's calls and the trace lines, which
 * together tell a refused request from one that reached the device.
 */
#include "platform/media/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/headless/headless_audio.h"
#include "platform/script/value.h"

namespace dx {
namespace {

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    click = {1151, "menu click", "", 50};
    music = {1173, "m_Main", "", 60000};
  }

  // Each step is 10 ms, so the 50 ms click lasts five steps and 100 steps make one second.
  void steps(int n) {
    for (int i = 0; i < n; ++i) mixer.advance(10);
  }
  // Reads the newest log record, so a play must have been logged just before; on an empty log
  // back() is undefined.
  int channelOfLastPlay() const { return mixer.log().back().channel; }

  // The mixer holds a pointer to audio and its callback writes to traces, so both are declared
  // before it and outlive it.
  HeadlessAudio audio;
  std::vector<std::string> traces;
  Mixer mixer{&audio, [this](const std::string& line) { traces.push_back(line); }};
  Sound click, music;
};

TEST_F(MixerTest, PlaySoundTakesTheFirstIdleChannel) {
  EXPECT_TRUE(mixer.playSound(&click));
  EXPECT_EQ(channelOfLastPlay(), 0);
  mixer.playSound(&click);
  EXPECT_EQ(channelOfLastPlay(), 1);
  mixer.playSoundOnChannel(&click, 2);
  mixer.stopSoundOnChannel(0);
  mixer.playSound(&music);
  EXPECT_EQ(channelOfLastPlay(), 0);  // the freed channel, before the higher idle ones
  mixer.playSound(&click);
  EXPECT_EQ(channelOfLastPlay(), 3);
}

TEST_F(MixerTest, AClipFreesItsChannelWhenItsLengthHasRun) {
  mixer.playSound(&click);  // 50 ms
  // 40 of the 50 ms have run, so channel 0 is still busy and the second click goes to channel 1.
  // One more step ends the first click, while the second has run only 10 ms.
  steps(4);
  EXPECT_TRUE(mixer.isChannelPlaying(0));
  mixer.playSound(&click);
  EXPECT_EQ(channelOfLastPlay(), 1);
  steps(1);
  EXPECT_FALSE(mixer.isChannelPlaying(0));
  EXPECT_TRUE(mixer.isChannelPlaying(1));
  ASSERT_FALSE(audio.calls().empty());
  EXPECT_EQ(audio.calls().back().op, "stop");
  mixer.playSound(&click);
  EXPECT_EQ(channelOfLastPlay(), 0);
}

TEST_F(MixerTest, ALoopKeepsItsChannelBusy) {
  mixer.loopSoundOnChannel(&click, 0);
  // Ten seconds, 200 times the length of the click: the length must not end a loop.
  steps(1000);
  EXPECT_TRUE(mixer.isChannelPlaying(0));
  mixer.playSound(&click);
  EXPECT_EQ(channelOfLastPlay(), 1);
  EXPECT_TRUE(audio.calls().size() >= 2);
}

TEST_F(MixerTest, WithEveryChannelBusyPlaySoundIsSkippedWithATrace) {
  for (int c = 0; c < Mixer::kChannels; ++c) mixer.loopSoundOnChannel(&music, c);
  // Counted after the loops have started, so the comparison below shows that the skipped sound
  // never reached the device.
  size_t audioCalls = audio.calls().size();
  EXPECT_FALSE(mixer.playSound(&click));
  EXPECT_EQ(audio.calls().size(), audioCalls);
  ASSERT_FALSE(mixer.log().empty());
  EXPECT_EQ(mixer.log().back().op, "skip");
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("menu click"), std::string::npos);
}

TEST_F(MixerTest, PlayingOnABusyChannelStopsWhatItPlayed) {
  mixer.loopSoundOnChannel(&music, 0);
  mixer.playSoundOnChannel(&click, 0);
  const auto& calls = audio.calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[calls.size() - 3].op, "stop");
  EXPECT_EQ(calls.back().op, "play");
  EXPECT_EQ(mixer.soundOnChannel(0), &click);
  steps(5);
  EXPECT_FALSE(mixer.isChannelPlaying(0));  // now a clip, not the loop
}

TEST_F(MixerTest, ChannelsAreTruncatedAndOutOfRangeIsIgnored) {
  mixer.playSoundOnChannel(&click, 2.9);
  EXPECT_EQ(channelOfLastPlay(), 2);
  size_t logged = mixer.log().size();
  // NaN and 1e300 have to be rejected while still doubles, because converting them to an integer
  // is undefined. Four bad values through four calls give the 16 traces expected below, with no
  // log record.
  for (double bad : {-1.0, 32.0, 1e300, std::nan("")}) {
    mixer.playSoundOnChannel(&click, bad);
    mixer.loopSoundOnChannel(&click, bad);
    mixer.stopSoundOnChannel(bad);
    mixer.setVolumeForChannel(0.5, bad);
  }
  EXPECT_EQ(mixer.log().size(), logged);
  EXPECT_EQ(traces.size(), 16u);
}

TEST_F(MixerTest, ANullSoundDoesNothing) {
  mixer.loopSoundOnChannel(&music, 0);
  EXPECT_FALSE(mixer.playSound(nullptr));
  // A null sound must not stop what the channel is already playing; the loop on channel 0 survives
  // this.
  mixer.playSoundOnChannel(nullptr, 0);
  mixer.loopSoundOnChannel(nullptr, 1);
  EXPECT_EQ(mixer.soundOnChannel(0), &music);
  EXPECT_FALSE(mixer.isChannelPlaying(1));
  EXPECT_EQ(mixer.getSoundLength(nullptr), 0);
  EXPECT_EQ(mixer.getSoundLength(&click), 50);
}

TEST_F(MixerTest, ChannelVolumesPersistAcrossSoundsAndStops) {
  mixer.loopSoundOnChannel(&music, 0);
  mixer.setVolumeForChannel(0, 0);  // music off: the loop keeps running, silent
  EXPECT_TRUE(mixer.isChannelPlaying(0));
  EXPECT_EQ(audio.volume(0), 0);
  // Channel 1 is idle here: the volume belongs to the channel, so it waits for the next sound and
  // outlasts stopAllSounds.
  mixer.setVolumeForChannel(0.4, 1);
  mixer.stopAllSounds();
  mixer.playSoundOnChannel(&click, 1);
  EXPECT_DOUBLE_EQ(audio.volume(1), 0.4);
  ASSERT_FALSE(mixer.log().empty());
  EXPECT_DOUBLE_EQ(mixer.log().back().volume, 0.4);
  struct Case {
    double in, kept;
  };
  // Volumes are clamped to the range 0 to 1. NaN, tried after the loop, leaves the last value of
  // 0.25 in place.
  for (Case c : {Case{1.7, 1}, Case{-0.5, 0}, Case{0.25, 0.25}}) {
    mixer.setVolumeForChannel(c.in, 5);
    EXPECT_DOUBLE_EQ(mixer.volumeForChannel(5), c.kept);
  }
  mixer.setVolumeForChannel(std::nan(""), 5);
  EXPECT_DOUBLE_EQ(mixer.volumeForChannel(5), 0.25);
}

TEST_F(MixerTest, AFadeOutCutShortByStopAllSoundsLeavesFullVolume) {
  mixer.loopSoundOnChannel(&music, 0);
  mixer.setVolumeForChannel(0.5, 0);
  mixer.fadeOutForAllSounds(5);
  // Two of the five seconds have run, so the factor is 1 - 2/5 = 0.6 and the device gets 0.5 * 0.6
  // = 0.3.
  steps(200);
  EXPECT_NEAR(mixer.globalFactor(), 0.6, 1e-9);
  EXPECT_NEAR(audio.volume(0), 0.3, 1e-9);
  mixer.stopAllSounds();
  EXPECT_EQ(mixer.globalFactor(), 1);
  // Long enough to cover the three seconds the fade had left.
  steps(300);
  EXPECT_EQ(mixer.globalFactor(), 1);  // the cancelled fade does not resume
  mixer.loopSoundOnChannel(&music, 0);
  EXPECT_DOUBLE_EQ(audio.volume(0), 0.5);
}

TEST_F(MixerTest, AFadeInAlsoReachesSoundsStartedLater) {
  mixer.fadeInForAllSounds(1);
  EXPECT_EQ(mixer.globalFactor(), 0);
  // Half of the one-second fade, so a loop started now at full channel volume comes out at 0.5.
  steps(50);
  mixer.loopSoundOnChannel(&music, 0);
  EXPECT_NEAR(audio.volume(0), 0.5, 1e-9);
  steps(50);
  EXPECT_NEAR(audio.volume(0), 1, 1e-9);
  // Steps past the end of the fade leave the factor at exactly 1.
  steps(50);
  EXPECT_EQ(mixer.globalFactor(), 1);
  mixer.fadeOutForAllSounds(0);  // no duration: silent at once
  EXPECT_EQ(audio.volume(0), 0);
}

TEST_F(MixerTest, TheLogKeepsOnlyTheRecentRecords) {
  for (int i = 0; i < 30000; ++i) {
    mixer.setStep(i);
    mixer.playSoundOnChannel(&click, 3);
  }
  // The log may overshoot its limit by a tenth, since old records are removed a block at a time.
  EXPECT_LE(mixer.log().size(), Mixer::kLogLimit + Mixer::kLogLimit / 10);
  EXPECT_GE(mixer.log().size(), Mixer::kLogLimit);
  ASSERT_FALSE(mixer.log().empty());
  EXPECT_EQ(mixer.log().back().step, 29999);
  EXPECT_EQ(mixer.log().back().sound, 1151);
  // The snapshot says how many went; they went in whole blocks.
  EXPECT_GT(mixer.dropped(), 0u);
  EXPECT_EQ(mixer.dropped() % (Mixer::kLogLimit / 10), 0u);

  // The headless device keeps the last calls as the trace keeps its lines, and still knows
  // a volume set long before them.
  EXPECT_EQ(audio.calls().size(), HeadlessAudio::kKeep);
  EXPECT_GT(audio.dropped(), 0u);
  ASSERT_FALSE(audio.calls().empty());
  EXPECT_EQ(audio.calls().back().op, "play");
  audio.setVolume(7, 0.25);
  // Enough calls to push the setVolume record out of the kept list, so the volume read below must
  // be stored apart from it.
  for (std::size_t i = 0; i < HeadlessAudio::kKeep + 5; ++i) audio.stop(1);
  EXPECT_EQ(audio.calls().size(), HeadlessAudio::kKeep);
  EXPECT_EQ(audio.volume(7), 0.25);
  audio.clear();
  EXPECT_EQ(audio.dropped(), 0u);
  EXPECT_EQ(audio.volume(7), 1);
}

TEST(MixerWithoutAudio, RunsWithNoOutput) {
  Mixer mixer;
  Sound s{1, "s", "", 10};
  mixer.playSound(&s);
  mixer.fadeOutForAllSounds(1);
  // The sound lasts 10 ms, so this one step ends it: channel timing has to work with no device
  // attached.
  mixer.advance(10);
  EXPECT_FALSE(mixer.isChannelPlaying(0));
}

}  // namespace
}  // namespace dx
