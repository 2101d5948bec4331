#include "scripts/sound/Design_702_702_BossSound.h"

#include "platform/script/actor.h"
#include "platform/script/region.h"
#include "scripts/common/keys.h"
#include "scripts/sound/sound_gate.h"

namespace dx {

namespace {

constexpr int kBossType = 725;
constexpr int kBossMusic = 735;
constexpr double kRegionW = 400, kRegionH = 300;  // centred on the boss's top-left corner
constexpr double kFollowMs = 1000;
constexpr const char* kAtmosphere = "Atmosphere";
constexpr double kAtmosphereBackMs = 200;

// The boss's two repeating sounds.
struct Repeat {
  int sound;
  double periodMs;
};
constexpr Repeat kBossRepeats[] = {{732, 3000} /* growl */, {729, 500} /* footsteps */};

// The last live actor of the list wins.
ActorRef lastAlive(const List& actors) {
  ActorRef found;
  if (!actors) return found;
  for (const Value& v : *actors)
    if (v.isActor() && v.actor().alive()) found = v.actor();
  return found;
}

}  // namespace

void Design_702_702_BossSound::init() {
  _Boss = lastAlive(getActorsOfType(getActorType(kBossType)));
  _Hero = lastAlive(getGroupMembers(getActorGroup(game::kHeroGroup)));
  if (_Boss.get()) {
    createBoxRegion(_Boss->getX(true) - kRegionW / 2, _Boss->getY(true) - kRegionH / 2, kRegionW, kRegionH);
    _BossRegion = getLastCreatedRegion();
  }
  addActorEntersRegionListener(_BossRegion, [this](ActorRef a) {
    if (isEnabled()) heroEntered(a);
  });
  addPropertyChangeListener("_InRegion", [this](const Value& v) {
    if (isEnabled()) fightStart(v);
  });
  runPeriodically(kFollowMs, [this] {
    if (isEnabled()) followBoss();
  });
  addWhenKilledListener(_Boss, [this] {
    if (isEnabled()) bossKilled();
  });
}

// The spawner makes the hero after the scene's behaviours have started, so a hero not yet
// there at the start is looked for again when someone first comes near the boss.
void Design_702_702_BossSound::heroEntered(const ActorRef& actor) {
  if (!_Hero.get().alive()) _Hero = lastAlive(getGroupMembers(getActorGroup(game::kHeroGroup)));
  if (actor.isNull() || actor != _Hero.get() || _Boss.get().isNull() || _InRegion) return;
  setAndNotify(_InRegion, true);
}

// The growl and the footsteps repeat until the scene ends, but each one sounds only while
// the boss lives and the effects switch is on: a dead boss does not growl on, and the
// pause silences it.
void Design_702_702_BossSound::fightStart(const Value& inRegion) {
  if (!isStrictTrue(inRegion) || _Boss.get().isNull()) return;
  stopAllSounds();
  // The boss music is music: it follows the music switch like every other track.
  sound::loopMusic(*this, getSound(kBossMusic));
  if (!_Boss->isAlive()) return;
  for (const Repeat& r : kBossRepeats) {
    const Sound* clip = getSound(r.sound);
    runPeriodically(r.periodMs, [this, clip] {
      if (_Boss->isAlive()) game::playEffect(*this, clip);
    });
  }
}

void Design_702_702_BossSound::followBoss() {
  if (_Boss.get().isNull() || !_Boss->isAlive() || !_BossRegion.get()) return;
  _BossRegion.get()->setLocation(_Boss->getX(true) - kRegionW / 2, _Boss->getY(true) - kRegionH / 2);
}

void Design_702_702_BossSound::bossKilled() {
  disableBehaviorForScene(kAtmosphere);
  setAndNotify(_InRegion, false);
  stopAllSounds();
  if (_BossRegion.get()) removeRegion(_BossRegion.get()->getID());
  runLater(kAtmosphereBackMs, [this] { enableBehaviorForScene(kAtmosphere); });
}

}  // namespace dx
