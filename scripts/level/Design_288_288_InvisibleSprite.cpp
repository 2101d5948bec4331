/*
 * Turns the actor's drawing off once; nothing here restores it.
 */
#include "scripts/level/Design_288_288_InvisibleSprite.h"

#include "platform/script/actor.h"

namespace dx {

void Design_288_288_InvisibleSprite::init() { actor->disableActorDrawing(); }

}  // namespace dx
