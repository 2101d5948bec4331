#include "scripts/sound/Design_725_725_Atmosphere.h"

#include <algorithm>
#include <cmath>

#include "platform/script/actor.h"
#include "scripts/sound/sound_gate.h"

namespace dx {

namespace {

constexpr int kDropType = 1006;
// A drop has fallen out of the view well before this; it then goes back to the pool, so a
// shower keeps a steady number of drops however long the scene runs.
constexpr double kDropLifeMs = 1500;
// Far above any shower the game has: a content value beyond it would stall the step.
constexpr int kMostDropsPerTick = 200;

// The ambience loops in the order they start; each replaces the one before on channel 1,
// so the last one set is the one heard.
struct Loop {
  Attr<bool> Design_725_725_Atmosphere::*flag;
  int sound;
};
constexpr Loop kLoops[] = {
    {&Design_725_725_Atmosphere::_RainSound, 1143},
    {&Design_725_725_Atmosphere::_CaveSound, 1129},
    {&Design_725_725_Atmosphere::_WindSound, 1130},
};

}  // namespace

void Design_725_725_Atmosphere::init() {
  // The shower runs until the scene ends, whether or not the behaviour is later disabled.
  if (_RainFX) runPeriodically(_RainTiming * 1000, [this] { rainTick(); });
  if (_RainFX && _RainNumber >= kMostDropsPerTick + 1)
    trace("Atmosphere: \"Rain Number\" " + numberToText(_RainNumber) + " is more than " +
          std::to_string(kMostDropsPerTick) + " drops a tick; making " + std::to_string(kMostDropsPerTick));
  for (const Loop& loop : kLoops)
    if ((this->*loop.flag) && sound::effectsOn(*this)) loopSoundOnChannel(getSound(loop.sound), sound::kEffectsChannel);
}

void Design_725_725_Atmosphere::rainTick() {
  const double wanted = std::trunc(_RainNumber);
  if (!(wanted > 0)) return;
  const int n = checkedInt(std::min<double>(wanted, kMostDropsPerTick));
  for (int i = 0; i < n; ++i) makeDrop();
}

// Five draws per drop, in this order: x, the two scales, direction, speed.
void Design_725_725_Atmosphere::makeDrop() {
  const int x = randomInt(0, std::floor(getSceneWidth()));
  const ActorRef drop = createRecycledActor(getActorType(kDropType), x, getScreenY(), BACK);
  if (!drop) return;
  const double scaleX = randomInt(50, 120) / 100.0;
  const double scaleY = randomInt(359, 950) / 100.0;
  drop->growTo(scaleX, scaleY, 0.05, Easing::Linear);
  const int direction = randomInt(95, 115);
  drop->setVelocity(direction, randomInt(20, 40));
  runLater(
      kDropLifeMs, [this, drop] { recycleActor(drop); }, drop);
}

}  // namespace dx
