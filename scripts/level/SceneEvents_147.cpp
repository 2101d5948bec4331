/*
 * Offers flares one at a time at a fixed spot and turns the beast's health into a bar. Entering
 * the flare zone enables the Grenades key; that key sets _SpawnFlare, whose listener places a
 * flare, and picking the flare up clears _SpawnFlare so that another can be asked for. Enemy
 * updates pass through _UpdateEnemies, which limits how often health is read, and drawing uses the
 * last reading. The kill event and the kill listener both end in beastKilled.
 */
#include "scripts/level/SceneEvents_147.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr const char* kKillBeast = "_customEvent_KillBeast";
constexpr const char* kScene31Open = "Scene31Open";
constexpr int kShortcut = 50, kBeast = 73, kFlarePickup = 0, kFlareZone = 1;
constexpr int kFlare = 1001, kBossMusic = 735, kFlareDrop = 1240, kPickup = 925;
constexpr double kFlareX = 1366, kFlareY = 81;
constexpr double kFlares = 9, kDebugFlares = 91;
constexpr double kLatchMs = 200, kRewardAfterMs = 5000;
constexpr double kBarY = 50, kBarWidth = 300, kBarHeight = 10, kPixelsPerHealth = 3;
}  // namespace

SceneEvents_147::SceneEvents_147(Engine& engine) : SceneScript(engine) {
  event(game::ev::kUpdateEnemies, [this](const Args&) { enemiesChanged(); });
  event(kKillBeast, [this](const Args&) { beastKilled(); });
}

void SceneEvents_147::init() {
  if (game::gameFlag(*this, game::ga::kDebug)) {
    setGameAttribute(game::ga::kFlares, kDebugFlares);
    setGameAttribute(kScene31Open, true);
  } else {
    setGameAttribute(game::ga::kFlares, kFlares);
  }
  if (isBehaviorEnabledForScene(game::bh::kPlayMusic)) loopSoundOnChannel(getSound(kBossMusic), 0);
  // This follows the debug branch because that branch may just have set the flag.
  if (game::gameFlag(*this, kScene31Open) && getActor(kShortcut)->isAlive()) recycleActor(getActor(kShortcut));
  // The first flare is placed directly, since the listener that places later ones is added further
  // down.
  placeFlare();
  setAndNotify(_SpawnFlare, true);
  setGameAttribute(game::ga::kMapOver, false);
  runLater(kLatchMs, [this] { readHealth(); });

  addActorEntersRegionListener(getRegion(kFlareZone), [this](ActorRef a) {
    if (isEnabled() && game::isTypeOrGroup(a, game::kHeroGroup)) enterFlareZone(a);
  });
  addPropertyChangeListener(_SpawnFlare.field(), [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    game::playEffect(*this, getSound(kFlareDrop));
    placeFlare();
  });
  addActorEntersRegionListener(getRegion(kFlarePickup), [this](ActorRef a) {
    if (isEnabled() && game::isTypeOrGroup(a, game::kHeroGroup) && _SpawnFlare) pickUpFlare();
  });
  addKeyStateListener("Grenades", [this](bool pressed, bool) {
    // A new flare needs the last one picked up and the flare zone entered.
    if (isEnabled() && pressed && !_SpawnFlare && _UseFlares) setAndNotify(_SpawnFlare, true);
  });
  addPropertyChangeListener(_UpdateEnemies.field(), [this](const Value& v) {
    // Only the change to true reads health; the reset 200 ms later does not.
    if (isEnabled() && v.boolean()) readHealth();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled()) drawHealth(g);
  });
  // The beast may also die by a blast, by drowning or under the elevator, or already be gone
  // when the mission is entered again after the hero died within the five seconds: each way
  // leads on to the reward screen.
  addWhenKilledListener(getActor(kBeast), [this] { beastKilled(); });
}

void SceneEvents_147::placeFlare() {
  ActorRef flare = createRecycledActor(getActorType(kFlare), kFlareX, kFlareY, FRONT);
  _Flare = flare;
  propertyChanged(_Flare.field(), flare);
}

void SceneEvents_147::enterFlareZone(const ActorRef& hero) {
  hero->shout(game::ev::kUseFlares);
  shoutToScene(game::ev::kUseFlares);
  setAndNotify(_ElevatorActivated, true);
  setAndNotify(_UseFlares, true);
}

void SceneEvents_147::pickUpFlare() {
  game::playEffect(*this, getSound(kPickup));
  setGameAttribute(game::ga::kFlares, game::countAttribute(*this, game::ga::kFlares) + 1);
  // The flag outlasts this pickup, so a later init finds it and removes the shortcut actor at
  // once.
  setGameAttribute(kScene31Open, true);
  setAndNotify(_SpawnFlare, false);
  recycleActor(_Flare);
  if (!_ElevatorActivated) recycleActor(getActor(kShortcut));
}

void SceneEvents_147::readHealth() {
  ActorRef beast = getActor(kBeast);
  if (!beast->hasBehavior(game::bh::kHealthManagerEnemy)) return;
  // Health is rounded down: 42.7 is kept as 42, and 0.5 becomes 0, which hides the bar.
  setAndNotify(_Health, std::floor(asNumber(beast->getValue(game::bh::kHealthManagerEnemy, "_Health"))));
}

void SceneEvents_147::enemiesChanged() {
  // While the latch is set, further events are dropped, so a burst within 200 ms costs one
  // reading.
  if (_UpdateEnemies) return;
  setAndNotify(_UpdateEnemies, true);
  runLater(kLatchMs, [this] { setAndNotify(_UpdateEnemies, false); });
}

void SceneEvents_147::beastKilled() {
  // The event and the kill listener may both report one death; the second must not start another
  // scene switch.
  if (ending_) return;
  ending_ = true;
  setAndNotify(_HideHealth, true);
  runLater(kRewardAfterMs, [this] {
    stopAllSounds();
    switchScene(game::scene::kUnlock, {}, createCrossfadeTransition(0.5));
  });
}

void SceneEvents_147::drawHealth(Graphics& g) {
  // The negated comparison hides the bar for NaN as well as for zero and below.
  if (_HideHealth || !(_Health > 0)) return;
  double x0 = getScreenWidth() / 2 - kBarWidth / 2;
  g.strokeColor = 0xFFFFFF;
  g.strokeSize = 1;
  g.drawRect(x0, kBarY, kBarWidth, kBarHeight);
  g.fillColor = 0x00CCCC;
  g.alpha = 0.5;
  // At 3 pixels a point, 100 health fills the 300-pixel frame; the default of 10 draws 30 pixels
  // until the first reading.
  g.fillRect(x0, kBarY, _Health * kPixelsPerHealth, kBarHeight);
}

}  // namespace dx
