/*
 * Runs two independent timers: one widens the bar, the other tries to enter the scene. The bar is
 * therefore no measure of loading and never holds up the change. Before the change the atlas for
 * the hero is requested and the sounds are stopped.
 */
#include "scripts/flow/SceneEvents_140.h"

#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {
using namespace game;
constexpr uint32_t kFrameGrey = 0xCCCCCC, kBarRed = 0xFF0000;
constexpr int kTutorialAtlas = 8;
}  // namespace

void SceneEvents_140::init() {
  setAndNotify(_Mobile, isMobileTrue(*this));
  // The tutorial starts from zero time, step and score; for a mission these attributes are left as
  // they are.
  const Value name = getGameAttribute(ga::kSceneName);
  if (name.isText() && name.text() == flow::kTutorialName) {
    setGameAttribute(ga::kSceneSeconds, 0);
    setGameAttribute(ga::kTutorialIndex, 0);
    setGameAttribute(ga::kSceneScore, 0);
  }
  runPeriodically(kProgressMs, [this] {
    if (isEnabled()) grow();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    const std::string text = "LOADING";
    g.setFont(getFont(flow::kTitleFont));
    g.drawString(text, flow::centredX(*this, getFont(flow::kTitleFont), text), kTextY);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    const double x = getScreenWidth() / 2 - kBarWidth / 2;
    g.strokeSize = 1;
    g.strokeColor = kFrameGrey;
    g.drawRect(x, kBarY, kBarWidth, kBarHeight);
    g.fillColor = kBarRed;
    g.fillRect(x, kBarY, _Progress, kBarHeight);
  });
  // A tick that falls into a running transition does nothing and the next one tries again. Once
  // the crossfade has begun, the same test keeps later ticks from starting another.
  runPeriodically(kSwitchMs, [this] {
    if (isEnabled() && !isTransitioning()) enterNamedScene();
  });
}

// Steps of 1 to 7 average 4, so the bar passes 97 after about 25 ticks of 19 ms, close to the
// first 500 ms switch tick.
void SceneEvents_140::grow() {
  if (_Progress > kFullFrom) return;
  setAndNotify(_Progress, _Progress + randomInt(1, 7));
}

void SceneEvents_140::markHeroAtlas() {
  const Value weapon = getGameAttribute(ga::kWeaponArmed);
  if (toText(getGameAttribute(ga::kSceneName)) == flow::kTutorialName) {
    // The tutorial is played with the first weapon only.
    if (asNumber(weapon) == 1) loadAtlas(kTutorialAtlas);
    return;
  }
  // An atlas number of 0 means there is none to load.
  if (int atlas = flow::heroAtlas(getGameAttribute(ga::kPlayerAvatar), weapon, traceSink())) loadAtlas(atlas);
}

void SceneEvents_140::enterNamedScene() {
  markHeroAtlas();
  stopAllSounds();
  // Only a mission or the tutorial is entered from here. Any other name (a damaged or
  // edited save) would lead nowhere or into a developer scene, so it goes back to the hub.
  const std::string name = toText(getGameAttribute(ga::kSceneName));
  // A refused name and a playable one without a scene both end as a negative id, so one branch
  // handles the two cases.
  const int id = flow::isPlayableSceneName(name) ? getIDForScene(name) : -1;
  if (id < 0) {
    trace("Loading: \"SceneName\" " + name + " names no mission; back to the hub");
    flow::crossfadeTo(*this, flow::scene::kPreOps, kFade);
    return;
  }
  flow::crossfadeTo(*this, id, kFade);
}

}  // namespace dx
