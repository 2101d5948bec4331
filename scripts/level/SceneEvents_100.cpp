/*
 * Each way has its own counter. The guards alive at the start are counted in, each death takes one
 * off, and a listener on the counter removes the way. The deaths and the opening meet only in that
 * property, so a change to a counter must be notified to have any effect.
 */
#include "scripts/level/SceneEvents_100.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
// The guards of each way, and the placed actor that holds each way shut.
constexpr int kFirst[] = {201, 202}, kSecond[] = {203, 204};
constexpr int kFirstWay = 112, kSecondWay = 123;
}  // namespace

void SceneEvents_100::init() {
  for (int g : kFirst) countAlive(g, _Bosses1);
  for (int g : kSecond) countAlive(g, _Bosses2);
  runLater(1000, [this] {
    setAndNotify(_BossCounter, true);
    if (game::gameFlag(*this, game::ga::kDebug)) {
      trace("BOSS1: " + numberToText(_Bosses1));
      trace("BOSS2: " + numberToText(_Bosses2));
    }
  });
  countDeath(202, _Bosses1);
  countDeath(201, _Bosses1);
  countDeath(203, _Bosses2);
  countDeath(204, _Bosses2);
  openWhenGone(_Bosses1, kFirstWay);
  openWhenGone(_Bosses2, kSecondWay);
}

void SceneEvents_100::countAlive(int placed, Attr<double>& count) {
  if (getActor(placed)->isAlive()) setAndNotify(count, count + 1);
}

void SceneEvents_100::countDeath(int placed, Attr<double>& count) {
  // The counter is captured by reference and used long after this call returns, so it must be a
  // member, never a local.
  addWhenKilledListener(getActor(placed), [this, &count] {
    if (isEnabled()) setAndNotify(count, count - 1);
  });
}

void SceneEvents_100::openWhenGone(Attr<double>& count, int way) {
  addPropertyChangeListener(count.field(), [this, way](const Value& v) {
    // With two guards the first death gives 1 and the way stays; the second gives 0 and it goes.
    if (isEnabled() && v.number() < 1) remove(way);
  });
}

}  // namespace dx
