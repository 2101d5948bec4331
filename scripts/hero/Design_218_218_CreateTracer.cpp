/*
 * Leaves dust puffs behind an actor that moves along the ground. A periodic tick checks the
 * conditions and starts two timers, one for makePuff and one for recyclePuff, which share a Puff
 * so that each recycles its own actor. _CreatingTracer blocks further ticks from the moment a puff
 * is scheduled until it is created; after that the next may start while earlier ones still live.
 */
#include "scripts/hero/Design_218_218_CreateTracer.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

namespace {
constexpr int kDustType = 655;
constexpr double kTickMs = 100, kPuffLifeMs = 400;
}  // namespace

Design_218_218_CreateTracer::Design_218_218_CreateTracer(Engine& engine) : ActorScript(engine) {
  event("_customEvent_Trace", [this](const Args&) { setAndNotify(_Trace, true); });
  event("_customEvent_StopTrace", [this](const Args&) { setAndNotify(_Trace, false); });
}

void Design_218_218_CreateTracer::init() {
  setAndNotify(_Trace, true);
  runPeriodically(
      kTickMs, [this] { tick(); }, actor);
}

void Design_218_218_CreateTracer::tick() {
  if (!isEnabled() || _CreatingTracer || !_Trace) return;
  // Written as a negated test so that a NaN speed also stops here.
  if (!(std::abs(actor->getXVelocity()) > 1)) return;
  if (!game::actorFlag(actor, game::av::kOnGround)) return;
  setAndNotify(_CreatingTracer, true);
  auto puff = std::make_shared<Puff>();
  // Seconds become whole milliseconds, 0.25 giving 250; an infinite or NaN delay counts as none.
  const double delayMs = std::isfinite(_Delay.get()) ? std::trunc(_Delay * 1000) : 0;
  runLater(
      delayMs, [this, puff] { makePuff(puff); }, actor);
  runLater(
      kPuffLifeMs, [this, puff] { recyclePuff(puff); }, actor);
}

void Design_218_218_CreateTracer::makePuff(const std::shared_ptr<Puff>& puff) {
  if (!actor->isAlive()) return;
  const bool right = game::actorFlag(actor, game::av::kFacingRight);
  // The puff starts on the side the actor faces away from: with the centre at 100, x is 76 facing
  // right and 114 facing left.
  const double x = right ? actor->getXCenter() - 24 : actor->getXCenter() + 14;
  const double y = actor->getYCenter() + 28;
  // The created actor itself, not the engine's "last created": a failed creation must not
  // hand us some other actor to recycle later.
  puff->actor = createRecycledActor(getActorType(kDustType), x, y, BACK);
  setAndNotify(_dust, puff->actor);
  puff->actor->setYVelocity(randomInt(-15, -20));
  setAndNotify(_CreatingTracer, false);
  // With a delay longer than the puff's life the recycle step has already passed.
  if (puff->recycleDue)
    runLater(
        kPuffLifeMs, [this, puff] { recycleActor(puff->actor); }, actor);
}

// Both timers start at the tick. A delay of 100 ms leaves the puff 300 ms; with 600 ms this runs
// first, at 400, finds no actor and sets recycleDue, so makePuff schedules the recycling for 1000.
void Design_218_218_CreateTracer::recyclePuff(const std::shared_ptr<Puff>& puff) {
  if (puff->actor.isNull()) {
    puff->recycleDue = true;
    return;
  }
  recycleActor(puff->actor);
}

}  // namespace dx
