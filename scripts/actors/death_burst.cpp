/*
 * Turns one row of burst numbers into actors around a dying enemy. The position is read once,
 * before anything is created, and the touch flag then selects the counts.
 */
#include "scripts/actors/death_burst.h"

#include "platform/script/actor.h"

namespace dx {

namespace {
constexpr int kBossExplosionSound = 727, kBossExplosionChannel = 3;
constexpr int kExplosion = 979, kDebris = 977, kParticle = 999;
}  // namespace

void burstApart(ActorScript& self, const DeathBurst& burst, bool touch) {
  ActorRef dying = self.actor;
  const double left = dying->getX(true), top = dying->getY(true);
  const double cx = dying->getXCenter(), cy = dying->getYCenter(), width = dying->getWidth();
  if (burst.bossSound) self.playSoundOnChannel(self.getSound(kBossExplosionSound), kBossExplosionChannel);
  // With left 500, top 300 and width 100, the explosion is created at x 470, y 180.
  if (burst.explosion && !(burst.explosionDesktopOnly && touch))
    self.createRecycledActor(self.getActorType(kExplosion), left + 70 - width, top - 120, FRONT);
  const int debris = touch ? burst.debrisTouch : burst.debrisDesktop;
  // Debris gets no velocity here, because its own script picks one in init.
  for (int i = 0; i < debris; ++i) self.createRecycledActor(self.getActorType(kDebris), cx, top, burst.debrisLayer);
  const int particles = touch ? burst.particlesTouch : burst.particlesDesktop;
  // A count of 0 skips the loop, so rows without particles can leave spread and speeds at 0.
  for (int i = 0; i < particles; ++i) {
    const double x = cx + self.randomInt(-burst.spread, burst.spread);
    const double y = cy - self.randomInt(-burst.spread, burst.spread);
    ActorRef p = self.createRecycledActor(self.getActorType(kParticle), x, y, BACK);
    const int direction = self.randomInt(3, 360);
    // The particle's own script sets just its look and size, so its motion has to come from here.
    p->setVelocity(direction, self.randomInt(burst.slowest, burst.fastest));
  }
}

}  // namespace dx
