// Pure translations from SDL's device codes to the display layer's terms: keyboard codes
// (65 A, 37 left arrow, 186 semicolon …), the character a key types, and pad input texts
// ("0, 7", "0, up hat"). Kept free of any window so they can be checked on their own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dx {

// The display layer's key code for an SDL key, or 0 for a key the game has no code for.
// The keycode decides first (so letters follow the player's layout); keys whose keycode has
// no code here (the digit row of an AZERTY board, say) fall back to their position.
int displayKeyCode(SDL_Keycode key, SDL_Scancode scancode);

// The printable character a display key code types, with Shift (and Caps Lock for letters)
// on a US layout; a code below 32 (13 Enter, 8 Backspace, 0 …) for keys that type nothing.
int displayCharCode(int keyCode, bool shift, bool capsLock);

// "0, N" for a GameController button, the hat texts for the d-pad, "" for buttons the game
// does not use.
std::string padButtonText(SDL_GameControllerButton button);

// The axis index the game knows (0/1 left stick, 3/4 right stick, 2 left trigger, 5 right
// trigger), or -1.
int padAxisIndex(SDL_GameControllerAxis axis);

// An SDL axis reading as -1..1 (triggers read 0..1).
double padAxisValue(int16_t raw);

// A raw joystick's button N as text, and the hat texts held in one hat position.
std::string rawPadButtonText(int button);
std::vector<std::string> padHatTexts(uint8_t hat);

}  // namespace dx
