// The weapon attributes that the boss and the beast types carry for the content; the event
// scripts themselves read none of them.
#pragma once

#include "platform/script/attribute.h"

#define DX_ENEMY_WEAPON_SET                                  \
  DX_ATTR(double, _LeftOffsetX, "Left Offset X", -54);       \
  DX_ATTR(double, _LeftOffsetY, "Left Offset Y", -10);       \
  DX_ATTR(::dx::ActorRef, _WeaponGraphic, "Weapon Graphic"); \
  DX_ATTR(double, _DamageGiven, "Damage Given", 0.5);        \
  DX_ATTR(double, _Health, "Health", 5);                     \
  DX_ATTR(bool, _right, "right", false);                     \
  DX_ATTR(double, _RightOffsetY, "Right Offset Y", -40);     \
  DX_ATTR(double, xOffset, "X Offset", 0);                   \
  DX_ATTR(double, yOffset, "Y Offset", 0)
