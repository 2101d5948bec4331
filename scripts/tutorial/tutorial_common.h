// What the tutorial's scripts share: its step counter, the names of its events and
// behaviours, the player's own control labels for the prompts, centred prompt lines and the
// way out to the result screen.
#pragma once

#include <string>

#include "platform/script/graphics.h"
#include "platform/script/script.h"

namespace dx::tutorial {

// Custom events of the tutorial: the current step changed; the controller re-decides its
// text box; the HUD's mission clock ran out.
inline constexpr const char* kTutorialUpdate = "_customEvent_TutorialUpdate";
inline constexpr const char* kTextBox = "_customEvent_TextBox";
inline constexpr const char* kTutorialEnd = "_customEvent_TutorialEnd";
// Sent by the preferences' tab bar.
inline constexpr const char* kPrefsTab = "_customEvent_PREFSTAB";
// The opening question, which the controller switches off after a reload.
inline constexpr const char* kQuestion = "Tutorial_01";
// The font of the prompts and the answers.
inline constexpr int kPromptFont = 567;
// The prompts stand this much lower on the desktop than on touch screens.
inline constexpr double kDesktopDrop = 220;
// How long a step waits before it swaps in its later texts.
inline constexpr double kAlternateDelay = 5000;

// The actions in the binding lists' order.
enum Action { kFire = 0, kGrenades = 1, kJump = 2, kRecon = 3, kRight = 8 };

// "TutorialIndex" when it is a number; -1 otherwise (missing or of another kind).
double tutorialIndex(const Script& self);
bool indexIs(const Script& self, double n);

// The label of an action as the player sees it: from the binding lists once the controls
// were rebound (the pad's list while a pad is in use), otherwise its default binding's label
// as the in-mission controls show it. A list too short to hold the action gives the default,
// with a trace line.
std::string controlLabel(const Script& self, Action action);

// Draws one line in the prompt font centred on the screen; y is the touch position, the
// desktop's is kDesktopDrop lower.
void drawPromptLine(Script& self, Graphics& g, bool mobile, const std::string& text, double y);
// Draws a text in a font centred on the screen at y.
void drawCentred(Script& self, Graphics& g, int fontId, const std::string& text, double y);
// x that centres the actor on the screen.
double centredX(const Script& self, const ActorRef& actor);

// The rounds in the magazine as the HUD shows them; 0 in a scene without the HUD.
double hudLoad(const Script& self);
// The HUD draws its reload hint, where the prompts stand: its magazine is empty.
bool reloadHintShows(const Script& self);

// Stops every sound and cross-fades to the result screen in 0.1 s.
void leaveForResult(Script& self);

}  // namespace dx::tutorial
