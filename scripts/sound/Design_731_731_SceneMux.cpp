/*
 * Draws a mission's two level tracks at random and keeps the music channel in step with the hero's
 * progress and the boss. The boss events only flip _BossMusicPlaying; two listeners on it start
 * the boss loop or return to the level track. _Switch remembers the stage reached, which is how
 * loopLevelTrack knows what to return to.
 */
#include "scripts/sound/Design_731_731_SceneMux.h"

#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/sound/sound_gate.h"

namespace dx {

namespace {

constexpr int kBossTrack = 735;  // "m_Boss"

// Draw → track: the opening tracks "m_Drums1" and "m_Drums2", the later "m_Horror1" and
// "m_Horror2".
struct TrackDraw {
  int draw;
  int sound;
};
constexpr TrackDraw kOpening[] = {{1, 1174}, {2, 1175}};
constexpr TrackDraw kLater[] = {{3, 1176}, {4, 1177}};

}  // namespace

Design_731_731_SceneMux::Design_731_731_SceneMux(Engine& engine) : SceneScript(engine) {
  event(game::ev::kBossRange, [this](const Args&) {
    // The guard keeps a repeated boss event from notifying again and restarting the boss loop.
    if (!_BossMusicPlaying) setAndNotify(_BossMusicPlaying, true);
  });
  event(game::ev::kBossDeath, [this](const Args&) {
    if (_BossMusicPlaying) setAndNotify(_BossMusicPlaying, false);
  });
}

void Design_731_731_SceneMux::init() {
  setAndNotify(_rand1, randomInt(1, 2));
  setAndNotify(_rand2, randomInt(3, 4));
  // A draw of 2 sets _Track1 to sound 1175.
  for (const TrackDraw& t : kOpening)
    if (_rand1 == t.draw) setAndNotify(_Track1, getSound(t.sound));
  for (const TrackDraw& t : kLater)
    if (_rand2 == t.draw) setAndNotify(_Track2, getSound(t.sound));
  if (_PlayCue1) sound::loopMusic(*this, _Track1);
  addActorEntersRegionListener(_RegionSwitch, [this](ActorRef a) {
    if (isEnabled()) heroEntered(a);
  });
  addPropertyChangeListener("_BossMusicPlaying", [this](const Value& v) {
    if (isEnabled()) bossMusicStart(v);
  });
  addPropertyChangeListener("_BossMusicPlaying", [this](const Value& v) {
    if (isEnabled()) bossMusicEnd(v);
  });
}

// Only the first entry starts the later track; every entry marks the stage as reached.
void Design_731_731_SceneMux::heroEntered(const ActorRef& actor) {
  if (!game::isTypeOrGroup(actor, game::kHeroGroup) || !_RegionSwitch.get()) return;
  // _Switch is tested before it is set; the other way round the later track would not start here.
  if (_PlayCue2 && !_Switch) sound::loopMusic(*this, _Track2);
  setAndNotify(_Switch, true);
}

void Design_731_731_SceneMux::bossMusicStart(const Value& playing) {
  if (!isStrictTrue(playing) || !_PlayBossMusic) return;
  sound::loopMusic(*this, getSound(kBossTrack));
}

void Design_731_731_SceneMux::bossMusicEnd(const Value& playing) {
  if (!isStrictFalse(playing) || !_PlayBossMusic) return;
  // The stop is needed by itself: with the stage's cue off, loopLevelTrack starts nothing and the
  // boss loop would run on.
  stopSoundOnChannel(sound::kMusicChannel);
  loopLevelTrack();
}

void Design_731_731_SceneMux::loopLevelTrack() {
  if (!_Switch) {
    if (_PlayCue1) sound::loopMusic(*this, _Track1);
  } else if (_PlayCue2) {
    sound::loopMusic(*this, _Track2);
  }
}

}  // namespace dx
