#include "scripts/tutorial/tutorial_step.h"

#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

TutorialStep::TutorialStep(Engine& engine, int number, double updateDelay)
    : SceneScript(engine), number_(number), updateDelay_(updateDelay) {
  event(tutorial::kTutorialUpdate, [this](const Args&) {
    // A step that takes its turn later than the others still gives way with them: the next
    // step's lines come at kGiveWayDelay, and two steps' lines never stand at one place.
    if (updateDelay_ > kGiveWayDelay) runLater(kGiveWayDelay, [this] { giveWay(); });
    runLater(updateDelay_, [this] { recomputeFlag(); });
  });
  event(game::ev::kUpdateLoad, [this](const Args&) { runLater(100, [this] { followLoad(); }); });
  event(tutorial::kPrefsTab, [this](const Args&) { runLater(200, [this] { followPause(); }); });
}

void TutorialStep::beginStep() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  runLater(100, [this] {
    setAndNotify(_Y1, asNumber(getValueForScene(game::bh::kTutorialMain, "_Y1")));
    setAndNotify(_Y2, asNumber(getValueForScene(game::bh::kTutorialMain, "_Y2")));
    placed_ = true;
  });
  // Nothing else tells the steps of a restart: the step is made current again as its trigger
  // made it, so that its lines come back in the box, its later texts after their wait, and
  // every other step (step 8 with its own start rule among them) gives way.
  if (showsAgainAfterRestart() && tutorial::indexIs(*this, number_)) announce(number_);
}

void TutorialStep::watchRegion(const RegionRef& region) {
  if (!region) {
    trace("Error in " + behaviourName() + ": Cannot add listener function to null region.");
    return;
  }
  addActorEntersRegionListener(region, [this](ActorRef a) {
    if (isEnabled() && game::isTypeOrGroup(a, game::kHeroGroup)) raiseTo(number_);
  });
}

void TutorialStep::whenKilled(const ActorRef& actor, std::function<void()> fn) {
  if (!actor) {
    trace("Error in " + behaviourName() + ": Cannot add listener function to null actor.");
    return;
  }
  addWhenKilledListener(actor, [this, fn = std::move(fn)] {
    if (isEnabled()) fn();
  });
}

void TutorialStep::raiseTo(int n) {
  const double index = tutorial::tutorialIndex(*this);
  if (index < 0 || index >= n) return;
  announce(n);
}

void TutorialStep::announce(int n) {
  setGameAttribute(game::ga::kTutorialIndex, n);
  shoutToScene(tutorial::kTutorialUpdate);
}

// The flag follows the current step even while the prompts are hidden: a step passed while
// the magazine was empty must not come back over the next one once it is full again.
void TutorialStep::recomputeFlag() { setAndNotify(stepFlag(), tutorial::indexIs(*this, number_)); }

void TutorialStep::giveWay() {
  if (stepFlag() && !tutorial::indexIs(*this, number_)) setAndNotify(stepFlag(), false);
}

void TutorialStep::followLoad() {
  setAndNotify(_Load, tutorial::hudLoad(*this));
  setAndNotify(_ShowText, !(_Load < 1));
}

void TutorialStep::followPause() { setAndNotify(_ShowText, !game::gameFlag(*this, game::ga::kIsPaused)); }

void TutorialStep::drawWhenShowing(std::function<void(Graphics&)> draw) {
  // One line at a place at a time: nothing before the lines' places are known (both would
  // stand on one), and nothing while the HUD tells the player to reload where they stand.
  addWhenDrawingListener([this, draw = std::move(draw)](Graphics& g, double, double) {
    if (isEnabled() && stepFlag() && _ShowText && placed_ && !tutorial::reloadHintShows(*this)) draw(g);
  });
}

void TutorialStep::drawLine(Graphics& g, const std::string& text, double y) {
  tutorial::drawPromptLine(*this, g, _Mobile, text, y);
}

void TutorialStep::whenTrue(const AttributeBase& attr, std::function<void()> fn) {
  onChange(attr, [this, fn = std::move(fn)](const Value& v) {
    if (!isEnabled()) return;
    if (v.boolean()) fn();
  });
}

void TutorialStep::armTimer(Attr<bool>& timer) {
  runLater(tutorial::kAlternateDelay, [this, &timer] { setAndNotify(timer, true); });
}

}  // namespace dx
