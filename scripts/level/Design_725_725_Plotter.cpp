/*
 * The ending is a chain of listeners and delayed calls. The hero's entry sets _IsPlaying, the
 * change of _IsPlaying starts the speech, and a timer as long as the speech reports the goal. That
 * length is measured first in init, since nothing here listens for the sound's end. The cage runs
 * apart from the chain.
 */
#include "scripts/level/Design_725_725_Plotter.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
struct Speech {
  const char* sound;
  double seconds;
};
// The hostages' recorded lines, in the order they are looked up.
constexpr Speech kSpeeches[] = {
    {"hostage_Asian", 4.59},    {"hostage_BlackMale", 10.19}, {"hostage_BritWoman", 7.19},
    {"hostage_Hispanic", 4.59}, {"hostage_Scientist", 12.19}, {"hostage_Shopper", 5.29},
};
constexpr int kCageSound = 1224;
constexpr double kSpeechVolume = 0.55, kLoweredMusic = 0.25;
// The fade is in seconds and the removal in milliseconds; they must stay equal, or the cage goes
// in mid-fade.
constexpr double kCageFadeSeconds = 2, kCageGoneMs = 2000, kFreezeMs = 100;
}  // namespace

double Design_725_725_Plotter::speechSeconds(const std::string& soundName) {
  for (const Speech& s : kSpeeches)
    if (soundName == s.sound) return s.seconds;
  return 0;
}

void Design_725_725_Plotter::init() {
  measureSpeech();
  if (game::gameFlag(*this, game::ga::kDebug))
    runLater(1000, [this] { trace("SOUND LENGTH: " + numberToText(_SpeakerSoundLength)); });
  addActorEntersRegionListener(_GoalRegion, [this](ActorRef a) {
    if (isEnabled()) heroAtGoal(a);
  });
  addWhenKilledListener(_EnemyKill, [this] {
    if (isEnabled() && _HasCage) openCage();
  });
  addPropertyChangeListener(_IsPlaying.field(), [this](const Value& v) {
    if (isEnabled()) startEnding(v);
  });
}

void Design_725_725_Plotter::measureSpeech() {
  for (const Speech& s : kSpeeches) {
    // Sounds are matched by pointer. The null test keeps a name that finds nothing from matching
    // an unset _SpeakerSound, and an unlisted sound leaves the length as it was.
    const Sound* sound = getSoundByName(s.sound);
    if (sound && sound == _SpeakerSound.get()) {
      _SpeakerSoundLength = s.seconds;
      propertyChanged(_SpeakerSoundLength.field(), s.seconds);
    }
  }
}

void Design_725_725_Plotter::heroAtGoal(const ActorRef& actor) {
  if (!actor || actor->getGroup().id != game::kHeroGroup) return;
  _Player = actor;
  propertyChanged(_Player.field(), actor);
  runLater(kFreezeMs, [this] {
    setGameAttribute(game::ga::kIsPaused, true);
    _Player->disableBehavior(game::bh::kWalking);
    _Player->setAlpha(0);
    // A second entry finds _IsPlaying already true, so the ending starts once.
    if (!_IsPlaying) setAndNotify(_IsPlaying, true);
  });
}

void Design_725_725_Plotter::startEnding(const Value& playing) {
  // The listener also hears a change back to false, which must not start anything.
  if (!playing.boolean()) return;
  if (!_EndSpeak) {
    tellGoal();
    return;
  }
  if (isBehaviorEnabledForScene(game::bh::kPlaySfx)) {
    setVolumeForChannel(kSpeechVolume, 1);
    if (_SpeakerSound.get()) playSound(_SpeakerSound);
  }
  if (isBehaviorEnabledForScene(game::bh::kPlayMusic)) setVolumeForChannel(kLoweredMusic, 0);
  // The wait runs even when effects are off, so the goal comes at the same time with or without
  // the voice. A length of 5.29 seconds waits about 5290 ms.
  runLater(std::trunc(_SpeakerSoundLength * 1000), [this] { tellGoal(); });
}

void Design_725_725_Plotter::openCage() {
  game::playEffect(*this, getSound(kCageSound));
  _Cage->fadeTo(0, kCageFadeSeconds, Easing::Linear);
  runLater(kCageGoneMs, [this] { recycleActor(_Cage); });
}

void Design_725_725_Plotter::tellGoal() { sayToScene(game::bh::kSceneLogic, game::ev::kFoundGoal); }

}  // namespace dx
