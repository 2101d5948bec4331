// Water and the enemies' drops hide while the game is paused: on ESC (or the touch build's
// pause key), and for some also a pad back button, an on-screen one takes the pause state's
// look at once. Alpha only: a hidden item still collides.
#pragma once

#include "platform/script/script.h"

namespace dx {

// ammo is the script's "Ammo" attribute, set here to its own actor.
void addPauseHiding(ActorScript& self, Attr<ActorRef>& ammo, bool padBackButtons);

}  // namespace dx
