/*
 * Keeps the state of the sound channels and passes changes on to the audio output when one is set.
 * Channel numbers from scripts become indexes in channelIndex; start and stopChannel then change
 * the channel and the output together. Time moves only in advance, which runs clips down and moves
 * the global fade that multiplies each channel's own volume. Channels hold plain pointers, so a
 * Sound must outlive its playing.
 */
#include "platform/media/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/script/value.h"

namespace dx {

namespace {
double clipLength(const Sound& s) { return std::isfinite(s.lengthMs) ? std::max(0.0, s.lengthMs) : 0; }

// A fade lasts at most an hour; zero, negative or non-finite seconds give 0 ms.
double fadeMs(double seconds) { return std::isfinite(seconds) && seconds > 0 ? std::min(seconds, 3600.0) * 1000 : 0; }
}  // namespace

int Mixer::channelIndex(double channel, const char* op) const {
  // Truncation goes toward zero, so 3.9 means channel 3 and -0.5 still means channel 0.
  double c = std::trunc(channel);
  if (!(c >= 0 && c < kChannels)) {  // also NaN
    trace(std::string(op) + ": no sound channel " + numberToText(channel));
    return -1;
  }
  return checkedInt(c);
}

void Mixer::record(const char* op, const Sound* sound, int channel, double volume) {
  // Drop the oldest records in blocks, so a long run keeps the recent history cheaply.
  if (log_.size() >= kLogLimit + kLogLimit / 10) {
    // The cut comes at 11000 records and leaves the newest 10000.
    log_.erase(log_.begin(), log_.begin() + kLogLimit / 10);
    dropped_ += kLogLimit / 10;
  }
  log_.push_back({step_, op, sound ? sound->id : -1, channel, volume});
}

void Mixer::start(int channel, const Sound& sound, bool loop) {
  // This ends whatever the channel was playing but keeps its volume, which belongs to the channel
  // and not to the clip.
  stopChannel(channel);
  Channel& ch = channels_[channel];
  ch.sound = &sound;
  ch.loop = loop;
  ch.remainingMs = clipLength(sound);
  record(loop ? "loop" : "play", &sound, channel, effectiveVolume(channel));
  if (out_) {
    // pushVolumes skips idle channels, so the output may hold an outdated volume for this one; it
    // is set before the clip starts.
    out_->setVolume(channel, effectiveVolume(channel));
    out_->play(channel, sound, loop);
  }
}

void Mixer::stopChannel(int channel) {
  Channel& ch = channels_[channel];
  if (!ch.sound) return;
  ch.sound = nullptr;
  ch.loop = false;
  if (out_) out_->stop(channel);
}

bool Mixer::playSound(const Sound* sound) {
  if (!sound) return false;
  for (int c = 0; c < kChannels; ++c) {
    if (!channels_[c].sound) {
      start(c, *sound, false);
      return true;
    }
  }
  trace("playSound: every sound channel is busy, \"" + sound->name + "\" skipped");
  record("skip", sound, -1, 0);
  return false;
}

void Mixer::playSoundOnChannel(const Sound* sound, double channel) {
  int c = channelIndex(channel, "playSoundOnChannel");
  if (sound && c >= 0) start(c, *sound, false);
}

void Mixer::loopSoundOnChannel(const Sound* sound, double channel) {
  int c = channelIndex(channel, "loopSoundOnChannel");
  if (sound && c >= 0) start(c, *sound, true);
}

void Mixer::stopSoundOnChannel(double channel) {
  int c = channelIndex(channel, "stopSoundOnChannel");
  if (c < 0) return;
  // Recorded before stopChannel clears the sound, so that the record has its id; an idle channel
  // is logged with -1.
  record("stop", channels_[c].sound, c, effectiveVolume(c));
  stopChannel(c);
}

void Mixer::stopAllSounds() {
  for (int c = 0; c < kChannels; ++c) stopChannel(c);
  fade_ = Tween{1, 1, 0, 0, Easing::Linear};
  record("stopAll", nullptr, -1, 1);
  pushVolumes();
}

void Mixer::setVolumeForChannel(double volume, double channel) {
  int c = channelIndex(channel, "setVolumeForChannel");
  if (c < 0) return;
  if (std::isnan(volume)) {
    trace("setVolumeForChannel: volume is not a number, channel " + std::to_string(c) + " unchanged");
    return;
  }
  channels_[c].volume = std::clamp(volume, 0.0, 1.0);
  record("volume", channels_[c].sound, c, effectiveVolume(c));
  if (out_) out_->setVolume(c, effectiveVolume(c));
}

double Mixer::volumeForChannel(double channel) const {
  int c = channelIndex(channel, "volumeForChannel");
  return c < 0 ? 0 : channels_[c].volume;
}

void Mixer::fadeInForAllSounds(double seconds) {
  fade_ = Tween{0, 1, fadeMs(seconds), 0, Easing::Linear};
  record("fadeIn", nullptr, -1, 1);
  pushVolumes();
}

void Mixer::fadeOutForAllSounds(double seconds) {
  // A fade-in that has reached 0.5 goes down from 0.5, without a jump to full volume.
  fade_ = Tween{fade_.value(), 0, fadeMs(seconds), 0, Easing::Linear};
  record("fadeOut", nullptr, -1, 0);
  pushVolumes();
}

void Mixer::pushVolumes() {
  if (!out_) return;
  for (int c = 0; c < kChannels; ++c)
    if (channels_[c].sound) out_->setVolume(c, effectiveVolume(c));
}

double Mixer::getSoundLength(const Sound* sound) const { return sound ? clipLength(*sound) : 0; }

bool Mixer::isChannelPlaying(double channel) const { return soundOnChannel(channel) != nullptr; }

const Sound* Mixer::soundOnChannel(double channel) const {
  int c = channelIndex(channel, "isChannelPlaying");
  return c < 0 ? nullptr : channels_[c].sound;
}

void Mixer::advance(int ms) {
  if (ms <= 0) return;
  for (int c = 0; c < kChannels; ++c) {
    Channel& ch = channels_[c];
    // A loop has no end of its own and plays until it is stopped or replaced.
    if (!ch.sound || ch.loop) continue;
    ch.remainingMs -= ms;
    // A 100 ms clip advanced twice by 60 has 40 left, then -20, and stops on the second call.
    if (ch.remainingMs <= 0) stopChannel(c);
  }
  if (!fade_.done()) {
    fade_.advance(ms);
    pushVolumes();
  }
}

}  // namespace dx
