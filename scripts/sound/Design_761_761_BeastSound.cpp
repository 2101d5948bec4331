/*
 * Repeats the beast's walk on a timer, on a channel of its own, and plays the other sounds as
 * single effects when events ask for them. Setting _Walking to false is the signal to mute: the
 * listener from init silences the walk channel for one walk period, then sets _Walking back to
 * true.
 */
#include "scripts/sound/Design_761_761_BeastSound.h"

#include "scripts/common/keys.h"
#include "scripts/sound/sound_gate.h"

namespace dx {

namespace {

constexpr int kShieldSound = 912;
constexpr const char* kBeastWalk = "b_Walk";
constexpr double kBeastWalkSeconds = 1.042;

}  // namespace

Design_761_761_BeastSound::Design_761_761_BeastSound(Engine& engine) : ActorScript(engine) {
  _ShieldSound = getSound(kShieldSound);
  event(game::ev::kScreamSound, [this](const Args&) {
    if (!_ScreamSound.get()) return;
    // A scream during a mute leaves _Walking alone, so it does not schedule a second restore.
    if (_Walking) setAndNotify(_Walking, false);
    game::playEffect(*this, _ScreamSound);
  });
  event(game::ev::kShield, [this](const Args&) { game::playEffect(*this, _ShieldSound); });
  event(game::ev::kDamaged, [this](const Args&) { game::playEffect(*this, _DamageSound); });
  event(game::ev::kHealthDepleted, [this](const Args&) {
    if (!_DeathSound.get()) return;
    setAndNotify(_Walking, false);
    shoutToScene("_customEvent_BeastDeathSound");
    game::playEffect(*this, _DeathSound);
  });
}

void Design_761_761_BeastSound::init() {
  // Must come before the timer reads the length: "b_Walk" gets 1.042 seconds, so it repeats every
  // 1042 ms.
  if (_WalkSound.get() == getSoundByName(kBeastWalk)) setAndNotify(_WalkSoundLength, kBeastWalkSeconds);
  setAndNotify(_Walking, true);
  setVolumeForChannel(1.0, sound::kBeastWalkChannel);
  if (_WalkSoundLength > 0) {
    runPeriodically(
        _WalkSoundLength * 1000,
        [this] {
          // _Walking is not tested: copies keep starting during a mute, and only the channel
          // volume hides them.
          if (isEnabled() && _WalkSound.get() && sound::effectsOn(*this))
            playSoundOnChannel(_WalkSound, sound::kBeastWalkChannel);
        },
        actor);
  } else if (_WalkSound.get()) {
    trace("BeastSound: " + _WalkSound.get()->name + " has no walk length; it does not repeat");
  }
  addPropertyChangeListener("_Walking", [this](const Value& v) {
    if (isEnabled() && isStrictFalse(v)) muteWalk();
  });
}

// The restore is not tied to the behaviour's state: a mute must always end.
void Design_761_761_BeastSound::muteWalk() {
  setVolumeForChannel(0, sound::kBeastWalkChannel);
  runLater(
      _WalkSoundLength * 1000,
      [this] {
        setVolumeForChannel(1.0, sound::kBeastWalkChannel);
        setAndNotify(_Walking, true);
      },
      actor);
}

}  // namespace dx
