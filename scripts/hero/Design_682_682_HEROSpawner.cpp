/*
 * On scene start this picks an actor type from a look-by-weapon table, creates it at the stored
 * checkpoint's coordinates, and listens for the hero entering the checkpoint regions. Progress
 * lives in a game attribute: a region writes its number, and the next init() reads it back. Stored
 * choices are forced into range first, which keeps the table and coordinate indexing in bounds.
 */
#include "scripts/hero/Design_682_682_HEROSpawner.h"

#include "platform/script/actor.h"
#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

// By weapon 1 to 8, for look 1 and look 2.
constexpr int kHeroTypes[2][8] = {
    {1181, 1195, 1179, 1185, 1187, 1189, 1191, 1193},
    {1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211},
};

}  // namespace

int Design_682_682_HEROSpawner::heroType(int avatar, int weapon) {
  // Look 2 with weapon 3 reads row 1, column 2 and gives 1201.
  if (avatar < 1 || avatar > 2 || weapon < 1 || weapon > 8) return 0;
  return kHeroTypes[avatar - 1][weapon - 1];
}

void Design_682_682_HEROSpawner::init() {
  // Has to come before createHero(), which reads the attribute to choose the start point.
  if (game::gameSwitch(*this, game::ga::kDebug) && _TestEnd)
    setGameAttribute(game::ga::kCheckpoint, _UseCheckpoint4 ? 4 : 3);
  // Region 4 then stands for region 3; the handler for number 4 returns early, so entering it
  // stores 3.
  if (!_UseCheckpoint4) setAndNotify(_Checkpoint4, _Checkpoint3);
  createHero();
  onCheckpoint(_Checkpoint2, 2);
  onCheckpoint(_Checkpoint3, 3);
  onCheckpoint(_Checkpoint4, 4);
}

int Design_682_682_HEROSpawner::choice(const std::string& name, int highest) {
  const Value v = getGameAttribute(name);
  for (int n = 1; n <= highest; ++n)
    if (v == Value(n)) return n;
  // A save from elsewhere or an older build: without this the mission would run with no hero.
  trace("Hero spawner: \"" + name + "\" holds " + toText(v) + ", outside 1 to " + std::to_string(highest) +
        "; using 1");
  setGameAttribute(name, 1);
  return 1;
}

void Design_682_682_HEROSpawner::createHero() {
  const int avatar = choice(game::ga::kPlayerAvatar, 2);
  const int weapon = choice(game::ga::kWeaponArmed, 8);
  const int checkpoint = choice(game::ga::kCheckpoint, 4);
  const double xs[] = {_Checkpoint1X, _Checkpoint2X, _Checkpoint3X, _Checkpoint4X};
  const double ys[] = {_Checkpoint1Y, _Checkpoint2Y, _Checkpoint3Y, _Checkpoint4Y};
  createRecycledActor(getActorType(heroType(avatar, weapon)), xs[checkpoint - 1], ys[checkpoint - 1], FRONT);
}

void Design_682_682_HEROSpawner::onCheckpoint(const RegionRef& region, int number) {
  addActorEntersRegionListener(region, [this, number](ActorRef a) {
    if (!isEnabled() || !game::isTypeOrGroup(a, game::kHeroGroup)) return;
    if (number == 4 && !_UseCheckpoint4) return;
    setGameAttribute(game::ga::kCheckpoint, number);
  });
}

}  // namespace dx
