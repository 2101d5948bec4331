/*
 * Helpers that work through the script passed to them and keep no state of their own. Placing goes
 * in two steps: textLeftFor and centredX turn a middle line into a left edge, which drawCentred
 * and moveCentred then use. The ways out build on each other too, as leaveTo silences the sounds
 * and hands over to crossfadeTo.
 */
#include "scripts/menu/menu_common.h"

#include <algorithm>

namespace dx::menu {

double textLeftFor(const Script& s, const Font* font, const std::string& text, double cx) {
  // Dividing by the engine scale brings the width into the units of cx: at scale 2, a text
  // measured 200 wide counts as 100, so around cx 320 it starts at 270.
  return cx - (s.getTextWidth(font, text) / s.engineScale()) / 2;
}

void drawCentred(Script& s, Graphics& g, int fontId, const std::string& text, double y, double cx) {
  const Font* font = s.getFont(fontId);
  if (cx < 0) cx = s.getScreenWidth() / 2;
  g.setFont(font);
  g.drawString(text, textLeftFor(s, font, text, cx), y);
}

ActorRef createButton(Script& s, int typeId, const std::string& look, double x, double y, int layer) {
  s.createRecycledActor(s.getActorType(typeId), x, y, layer);
  ActorRef a = s.getLastCreatedActor();
  if (a && !look.empty()) a->setAnimation(look);
  return a;
}

double centredX(const Script& s, const ActorRef& a) { return s.getScreenWidth() / 2 - (a ? a->getWidth() : 0) / 2; }

void moveTo(const ActorRef& a, double x, double y) {
  if (!a) return;
  a->setX(x, true, true);
  a->setY(y, true, true);
}

void moveCentred(const Script& s, const ActorRef& a, double y) { moveTo(a, centredX(s, a), y); }

bool padIs(const std::string& input, std::initializer_list<const char*> group) {
  return std::any_of(group.begin(), group.end(), [&](const char* g) { return input == g; });
}

void saveThen(Script& s, const std::string& who, std::function<void()> next) {
  // The callback keeps s by reference, so the script must still exist when the save answers.
  s.saveGame(game::kSaveSlot, [&s, who, next = std::move(next)](bool ok) {
    if (!ok) s.trace(who + ": the game could not be saved; it is kept in memory until the next save");
    next();
  });
}

void crossfadeTo(Script& s, int sceneId, double seconds) {
  s.switchScene(Value(sceneId), {}, Script::createCrossfadeTransition(seconds));
}

void leaveTo(Script& s, int sceneId, double seconds) {
  s.stopAllSounds();
  crossfadeTo(s, sceneId, seconds);
}

}  // namespace dx::menu
