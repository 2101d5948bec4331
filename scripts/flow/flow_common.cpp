/*
 * Turns stored values into mission names and sheet ids, and ends scenes through leaveFor, which
 * stops the sounds and hands over to crossfadeTo. Attribute values are converted with asNumber
 * before any arithmetic on them. The functions keep no state of their own; what they change lives
 * in the game attributes or the engine.
 */
#include "scripts/flow/flow_common.h"

#include <cmath>

#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx::game::flow {

std::string missionName(int mission) { return twoDigits(mission); }

Value nextMissionName(const Value& sceneName, const TraceSink& log) {
  // The final mission has no next one: it keeps its own name, so the reward screen after
  // its tally still knows it and leads on to the victory screen.
  if (asNumber(sceneName, log) >= kLastMission) return sceneName;
  const double next = asNumber(sceneName, log) + 1;
  // The missions up to 09 are named by text; the number itself reads "10", "11" … as text.
  if (next < 10) return Value(std::string("0").append(numberToText(next)));
  return Value(next);
}

bool isPlayableSceneName(const std::string& name) {
  if (name == kTutorialName) return true;
  // The length test comes first so that both index reads are valid. "7" fails on length, "00" and
  // "32" on the range below.
  if (name.size() != 2 || name[0] < '0' || name[0] > '9' || name[1] < '0' || name[1] > '9') return false;
  const int n = (name[0] - '0') * 10 + (name[1] - '0');
  return n >= 1 && n <= kLastMission;
}

int heroAtlas(const Value& avatar, const Value& weapon, const TraceSink& log) {
  const double a = asNumber(avatar, log), w = asNumber(weapon, log);
  // Fractions such as 2.5 fail the floor test, and so does NaN, which never equals itself; the
  // casts below see only whole numbers from 1 to 8.
  if (w != std::floor(w) || w < 1 || w > 8) return 0;
  if (a == 1) return 7 + static_cast<int>(w);
  // Avatar 1 covers sheets 8 to 15 and avatar 2 sheets 16 to 23, so avatar 2 with weapon 3 gives
  // 18. kFirstHeroAtlas and kLastHeroAtlas must match these ends.
  if (a == 2) return 15 + static_cast<int>(w);
  return 0;
}

void unloadHeroAtlases(Script& self) {
  for (int id = kFirstHeroAtlas; id <= kLastHeroAtlas; ++id)
    if (self.atlasIsLoaded(id)) self.unloadAtlas(id);
}

void emptyList(Script& self, const char* name) {
  const Value v = self.getGameAttribute(name);
  if (v.isList()) {
    v.list().clear();
    return;
  }
  self.trace(std::string("\"") + name + "\" holds " + toText(v) + ", which is no list; starting it empty");
  self.setGameAttribute(name, Value(makeList()));
}

double textWidth(const Script& self, const Font* font, const std::string& text) {
  // The measured width includes the engine scale: 200 at scale 2 is 100 on the stage.
  return self.getTextWidth(font, text) / self.engineScale();
}

double centredX(const Script& self, const Font* font, const std::string& text) {
  return self.getScreenWidth() / 2 - textWidth(self, font, text) / 2;
}

void crossfadeTo(Script& self, int sceneId, double seconds) {
  self.switchScene(Value(sceneId), {}, Script::createCrossfadeTransition(seconds));
}

void leaveFor(Script& self, int sceneId, double seconds) {
  self.stopAllSounds();
  crossfadeTo(self, sceneId, seconds);
}

bool debugOn(const Script& self) { return gameFlag(self, ga::kDebug); }

void debugTrace(const Script& self, const std::string& label, const char* attribute) {
  if (debugOn(self)) self.trace(label + toText(self.getGameAttribute(attribute)));
}

}  // namespace dx::game::flow
