/*
 * Gives the tutorial's scripts their common reads and actions: the step index, control labels,
 * centred text, the magazine's state and the exit. It keeps no state of its own; values come from
 * game attributes and the HUD behaviour at each call, so a changed binding or index shows at the
 * next one.
 */
#include "scripts/tutorial/tutorial_common.h"

#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"

namespace dx::tutorial {

double tutorialIndex(const Script& self) {
  const Value v = self.getGameAttribute(game::ga::kTutorialIndex);
  // The -1 lies below every real step, so comparisons such as "index < 6" treat a missing index as
  // not yet there, and raiseTo refuses to advance from it.
  return v.isNumber() ? v.number() : -1;
}

bool indexIs(const Script& self, double n) {
  const Value v = self.getGameAttribute(game::ga::kTutorialIndex);
  return v.isNumber() && v.number() == n;
}

std::string controlLabel(const Script& self, Action action) {
  const bool pad = game::gameFlag(self, game::ga::kGamepad);
  const game::BindingLabels& labels = game::kDefaultBindings[static_cast<size_t>(action)].hud;
  const std::string fallback = pad ? labels.pad : labels.key;
  if (!game::gameFlag(self, game::ga::kChangedControls)) return fallback;
  const char* name = pad ? game::ga::kGamepadList : game::ga::kKeyboardList;
  const Value list = self.getGameAttribute(name);
  const auto index = static_cast<size_t>(action);
  // The action is the list position: kRight is 8, so the list needs at least 9 entries.
  if (!list.isList() || list.list().size() <= index) {
    self.trace(std::string("\"") + name + "\" holds no label for action " + std::to_string(index) +
               "; the prompt shows " + fallback);
    return fallback;
  }
  return toText(list.list()[index]);
}

void drawCentred(Script& self, Graphics& g, int fontId, const std::string& text, double y) {
  const Font* font = self.getFont(fontId);
  g.setFont(font);
  // The measured width is divided by the engine scale before halving: a 480 wide screen and a text
  // measured at 200 with scale 2 give 240 - 50 = 190.
  const double x = self.getScreenWidth() / 2 - (self.getTextWidth(font, text) / self.engineScale()) / 2;
  g.drawString(text, x, y);
}

void drawPromptLine(Script& self, Graphics& g, bool mobile, const std::string& text, double y) {
  drawCentred(self, g, kPromptFont, text, mobile ? y : y + kDesktopDrop);
}

double centredX(const Script& self, const ActorRef& actor) { return self.getScreenWidth() / 2 - actor->getWidth() / 2; }

double hudLoad(const Script& self) {
  // Asked only where it runs: a scene without it counts an empty magazine, as its missing
  // value would, without a warning at every shot.
  if (!self.isBehaviorEnabledForScene(game::bh::kHudRender)) return 0;
  return self.asNumber(self.getValueForScene(game::bh::kHudRender, "_Load"));
}

bool reloadHintShows(const Script& self) {
  // hudLoad also gives 0 where the HUD does not run, so without the first test such a scene would
  // hide its prompts for good.
  return self.isBehaviorEnabledForScene(game::bh::kHudRender) && hudLoad(self) < 1;
}

void leaveForResult(Script& self) {
  self.stopAllSounds();
  self.switchScene(Value(game::scene::kPostTutorial), {}, Script::createCrossfadeTransition(0.1));
}

}  // namespace dx::tutorial
