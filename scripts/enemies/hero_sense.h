// How the enemies' AI senses the hero: the distance between two actors' centres, the point
// the guns aim at, and the range watch that flags the hero coming within a range.
#pragma once

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx::enemies {

// The straight-line distance between the centres of the two actors, in pixels.
double centreDistance(const ActorRef& a, const ActorRef& b);

// Where the enemies' guns aim: the hero's published left edge, and 25 px below his top edge.
struct AimPoint {
  double x = 0, y = 0;
};
AimPoint heroAimPoint(const Script& self);

// Every ms, while the behaviour is enabled and the hero is known: distance := the centre
// distance; ranger turns true when range > distance and false when range < distance, written
// and notified only when it changes. At exactly the range nothing changes.
void watchRange(ActorScript& self, double ms, Attr<ActorRef>& hero, Attr<double>& distance, Attr<bool>& ranger,
                Attr<double>& range);

}  // namespace dx::enemies
