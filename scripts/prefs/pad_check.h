// The check every preferences page makes after each pad button: a tenth of a second later it
// asks "Gamepad Sensor" whether the pad has come into use, and if so turns the page's own
// pad flag on (never off) and runs what the page does then.
#pragma once

#include <functional>

#include "platform/script/script.h"

namespace dx::prefs {

// Registers the check on the page's pad buttons; it acts only while the page is enabled.
void checkPadOnEveryButton(Script& page, Attr<bool>& gamepad, std::function<void()> then = {});

// The bindings page of the CONTROLS tab waits for a pad input to bind: the next pad press is
// its alone, and nothing else on the screen (the tab bar's steps among them) acts on it.
bool bindingTakesPadPress(const Script& self);

}  // namespace dx::prefs
