// What the menu screens share: centred captions, buttons made off-screen and placed by
// code, the pad inputs they listen to, and saving before a way out.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "platform/script/script.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"

namespace dx::menu {

// The slot every screen saves to.
// The pad sensitivity the menus set when they turn pad input on.
inline constexpr double kPadSensitivity = 0.15;
// Focus marks: the focused button is opaque, the others half see-through.
inline constexpr double kFocusedAlpha = 1.0, kUnfocusedAlpha = 0.5;
// The looks of a type-1097 button: focused and plain.
inline constexpr const char* kFocusedLook = "3";
inline constexpr const char* kPlainLook = "1";

// The x at which a text of this font stands centred on x = cx.
double textLeftFor(const Script& s, const Font* font, const std::string& text, double cx);
// Draws the text in the font with its centre on x = cx (the screen's middle by default).
void drawCentred(Script& s, Graphics& g, int fontId, const std::string& text, double y, double cx = -1);

// Creates an actor of the type on the layer and gives it the look; null when the type is missing.
ActorRef createButton(Script& s, int typeId, const std::string& look, double x, double y, int layer);
// x that centres the actor on the screen.
double centredX(const Script& s, const ActorRef& a);
// Moves the actor's top-left corner, resetting its speed, without collision.
void moveTo(const ActorRef& a, double x, double y);
void moveCentred(const Script& s, const ActorRef& a, double y);

// Whether the pad input names one of these texts.
bool padIs(const std::string& input, std::initializer_list<const char*> group);
inline const std::initializer_list<const char*> kPadUp = {"0, up hat", "0, 11", "0, 3"};
inline const std::initializer_list<const char*> kPadDown = {"0, down hat", "0, 12", "0, 0"};

// Saves the game, then runs next. A failed write is logged and the screen goes on: the
// answer stays in the game attributes and reaches the slot with the next save.
void saveThen(Script& s, const std::string& who, std::function<void()> next);

// Switches with no leave transition and a cross-fade of this length as the enter transition.
void crossfadeTo(Script& s, int sceneId, double seconds);
// Stops every sound, then cross-fades to the scene.
void leaveTo(Script& s, int sceneId, double seconds);

}  // namespace dx::menu
