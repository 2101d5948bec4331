#include "scripts/enemies/Design_759_759_BeastAI.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr double kScreamMs = 1500;
constexpr int kScreamChance = 8;  // one roll in this many
}  // namespace

Design_759_759_BeastAI::Design_759_759_BeastAI(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) {
    setAndNotify(_Health, false);
    actor->setAnimation("Scream");
    actor->setXVelocity(0);
  });
}

void Design_759_759_BeastAI::init() {
  setAndNotify(_Health, true);
  runPeriodically(
      500,
      [this] {
        if (!pacing()) return;
        setAndNotify(_ScreamRand, randomInt(1, kScreamChance));
        if (_ScreamRand == kScreamChance) setAndNotify(_Scream, true);
      },
      actor);
  runPeriodically(
      500,
      [this] {
        if (pacing()) setAndNotify(_Random, randomInt(1, 3));
      },
      actor);
  runPeriodically(
      500, [this] { walkTick(); }, actor);
  onChange(_Scream, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    actor->setAnimation("Scream");
    actor->setXVelocity(0);
    shout("_customEvent_ScreamSound");
    runLater(
        kScreamMs, [this] { setAndNotify(_Scream, false); }, actor);
  });
}

// A walk to the right is planned for two to four seconds, one to the left for one to three;
// the turns check nothing, so they arrive during screams and after death too.
void Design_759_759_BeastAI::walkTick() {
  if (!pacing()) return;
  const bool right = _Left;
  actor->setAnimation(right ? "LR" : "LL");
  actor->setXVelocity(right ? _WalkSpeed : -_WalkSpeed);
  runLater((_Random + (right ? 1 : 0)) * 1000, [this, right] { setAndNotify(_Left, !right); }, actor);
}

}  // namespace dx
