// What the screens between missions share: the scenes they lead to, the mission names, the
// hero's picture sheets, the centred text and the cross-fade every one of their switches uses.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "scripts/common/scene_ids.h"

namespace dx::game::flow {

// The scenes of the game flow, by id, as the scene table gives them.
namespace scene = game::scene;

inline constexpr const char* kTutorialName = scene::nameOf(scene::kTutorial);
inline constexpr int kLastMission = 31;

// Fonts and the menu button types the flow screens draw with.
inline constexpr int kSmallFont = 567, kTitleFont = 830, kTextFont = 871, kLabelFont = 1089;
inline constexpr int kMenuButton = 1097, kPlainButton = 1101;

// The mission's scene name: two digits, "01" to "31".
std::string missionName(int mission);
// "SceneName" after the tally's CONTINUE: the text "0" and the digit below 10, the number
// itself from 10 on ("05" gives "06", "09" gives 10).
Value nextMissionName(const Value& sceneName, const TraceSink& log);
// A scene name a mission or the tutorial goes by: "01" to "31" or "Tutorial".
bool isPlayableSceneName(const std::string& name);

// The hero's picture sheet for an avatar (1, 2) and a weapon (1 to 8); 0 for any other pair.
int heroAtlas(const Value& avatar, const Value& weapon, const TraceSink& log);
inline constexpr int kFirstHeroAtlas = 8, kLastHeroAtlas = 23;
// Marks every loaded hero sheet to go with the next switch.
void unloadHeroAtlases(Script& self);

// Empties a list game attribute in place, so every holder sees it empty. A save that holds
// something else there is logged and given a fresh empty list.
void emptyList(Script& self, const char* name);

// The left edge that centres the text on the stage.
double centredX(const Script& self, const Font* font, const std::string& text);
// The width of the text in stage pixels.
double textWidth(const Script& self, const Font* font, const std::string& text);

// Every switch of the flow: no leave transition, a cross-fade in of that length.
void crossfadeTo(Script& self, int sceneId, double seconds);
// The same after stopping every sound.
void leaveFor(Script& self, int sceneId, double seconds);

// The developers' mode: "Debug" is true (the text "false" leaves it off).
bool debugOn(const Script& self);
// "label" followed by the game attribute as text, while "Debug" is on.
void debugTrace(const Script& self, const std::string& label, const char* attribute);

}  // namespace dx::game::flow
