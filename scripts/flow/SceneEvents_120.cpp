/*
 * Books the mission just won into the career and hands out its reward. On entry the scene name
 * gives the reward row, the row decides between a weapon, a supply and the final bonus, and two
 * timers then play the sound and leave. The drawing listener works out the text anew from the row
 * and _UnlockWeapon, so grant and rewardText have to agree on when a weapon was given.
 */
#include "scripts/flow/SceneEvents_120.h"

#include <algorithm>
#include <iterator>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/career.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/common/weapons.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {

using namespace game;
namespace fl = game::flow;
using Reward = SceneEvents_120::Reward;
using Supply = SceneEvents_120::Supply;

constexpr int kSceneArt = 1;  // the placed picture, centred on entry

// The first value is the look, the name of the icon animation that grantSupply sets.
constexpr Supply ammo(double n, const char* text) { return {"Ammo", ga::kAmmunition, n, text}; }
constexpr Supply grenades(double n, const char* text) { return {"Grenades", ga::kGrenades, n, text}; }
constexpr Supply kBullets10 = ammo(10, "UNLOCK: 10 Bullets"), kBullets20 = ammo(20, "UNLOCK: 20 Bullets");
constexpr Supply kBullets50 = ammo(50, "UNLOCK: 50 Bullets"), kBullets100 = ammo(100, "UNLOCK: 100 Bullets");
constexpr Supply kGrenades5 = grenades(5, "UNLOCK: 5 Grenades"), kGrenades10 = grenades(10, "UNLOCK: 10 Grenades");

// The mission just won, and what winning it brings.
constexpr Reward kRewards[] = {
    {1, kGrenades5, true},    {2, kBullets10, false},   {3, kGrenades5, false},   {4, kGrenades5, true},
    {5, kBullets20, false},   {6, kBullets20, false},   {7, kGrenades10, false},  {8, kBullets20, true},
    {9, kBullets20, false},   {10, kGrenades10, false}, {11, kBullets20, false},  {12, kBullets20, false},
    {13, kGrenades10, false}, {14, kBullets50, false},  {15, kGrenades10, false}, {16, kGrenades10, false},
    {17, kBullets50, false},  {18, kGrenades10, false}, {19, kBullets100, false}, {20, kGrenades10, false},
    {21, kGrenades10, false}, {22, kBullets50, false},  {23, kBullets50, false},  {24, kGrenades10, false},
    {25, kBullets100, false}, {26, kBullets100, false}, {27, kGrenades10, false}, {28, kBullets100, false},
    {29, kGrenades10, false}, {30, kBullets100, false},
};
// Fixed text, not built from kBonusPoints: a change of the bonus has to be made in both places.
constexpr const char* kBonusText = "BONUS:  50,000 points!";

// The number of the weapon the row's mission unlocks; 0 on a supply row.
int unlockedWeapon(const Reward& r) {
  const Weapon* w = weaponUnlockedBy(r.row);
  return w ? w->number : 0;
}

}  // namespace

const Reward* SceneEvents_120::rewardFor(double row) {
  // The row is compared as a double, so a fraction or NaN matches no row and gives null.
  const auto* it =
      std::find_if(std::begin(kRewards), std::end(kRewards), [row](const Reward& r) { return r.row == row; });
  return it == std::end(kRewards) ? nullptr : it;
}

void SceneEvents_120::init() {
  setAndNotify(_Mobile, isMobileTrue(*this));
  const ActorRef art = getActor(kSceneArt);
  art->setXY((getScreenWidth() - art->getWidth()) / 2, (getScreenHeight() - art->getHeight()) / 2);
  // Must come before the reward is granted, because the grant functions change the icon.
  placeIcon();
  // The scene name already names the next mission: 5 here means mission 4 was won, and row 4 is
  // looked up.
  setAndNotify(_UnlockIndex, asNumber(getGameAttribute(ga::kSceneName)) - 1);
  // Runs before the grant so that the bonus is added to the updated score and grantBonus has the
  // last word on the unlocked level.
  addToCareer();
  if (const Reward* r = rewardFor(_UnlockIndex))
    grant(*r);
  else if (_UnlockIndex == kBonusRow)
    grantBonus();
  runLater(kSoundMs, [this] { setAndNotify(_sound, true); });
  runLater(kExitMs, [this] { leave(); });
  onChange(_sound, [this](const Value& v) {
    if (isEnabled() && isTrue(v) && gameFlag(*this, ga::kPlaySfx)) playSound(getSound(kRewardSound));
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    g.setFont(getFont(fl::kTitleFont));
    g.drawString("BONUS", fl::centredX(*this, getFont(fl::kTitleFont), "BONUS"), kTitleY);
    const std::string text = rewardText();
    // An index with neither a reward row nor the bonus shows the title alone.
    if (text.empty()) return;
    g.setFont(getFont(fl::kTextFont));
    g.drawString(text, fl::centredX(*this, getFont(fl::kTextFont), text),
                 _UnlockIndex == kBonusRow ? kBonusTextY : kTextY);
  });
}

void SceneEvents_120::placeIcon() {
  // Created out of view, since its width and height are needed to centre it and are read from the
  // actor itself.
  createRecycledActor(getActorType(kIconType), -300, -300, FRONT);
  // Has to follow the creation directly; another actor created in between would be taken for the
  // icon.
  setAndNotify(_Icon, getLastCreatedActor());
  _Icon->setXY((getScreenWidth() - _Icon->getWidth()) / 2, (getScreenHeight() - _Icon->getHeight()) / 2 - kIconLift);
}

void SceneEvents_120::addToCareer() {
  // Adds the scene score while it still holds the mission's points; it is set to zero further
  // down.
  setGameAttribute(ga::kPlayerScore, countAttribute(*this, ga::kSceneScore) + countAttribute(*this, ga::kPlayerScore));
  addMissionToCareer(*this);
  // The score and the lives are in the career now; the final mission comes here without a
  // tally, and would otherwise count the last tally's score and its own deaths once more.
  setGameAttribute(ga::kSceneScore, 0);
  const double reached = asNumber(getGameAttribute(ga::kSceneName));
  const Value unlocked = getGameAttribute(ga::kLevelUnlock);
  // The unlocked level is raised, not lowered: reaching 6 turns 4 into 6 but leaves 9. A null
  // level stays null.
  if (!unlocked.isNull() && asNumber(unlocked) <= reached) setGameAttribute(ga::kLevelUnlock, reached);
}

bool SceneEvents_120::weaponStaysLocked(const Reward& r) const {
  if (r.row == kMobileRow && isMobileTrue(*this)) return true;  // the touch build has no machine gun
  const Value unlocked = getGameAttribute(ga::kWeaponUnlock);
  // Also true for a weapon the player already has: for weapon 3, an unlocked value of 2 lets it be
  // granted, while 3 or more, null or NaN brings the supply instead.
  return unlocked.isNull() || !(asNumber(unlocked) < unlockedWeapon(r));
}

void SceneEvents_120::grant(const Reward& r) {
  const int weapon = unlockedWeapon(r);
  // The supply stands in for a weapon that is not granted. Its delay applies on weapon rows; a
  // plain supply row is paid at once.
  if (weapon == 0 || weaponStaysLocked(r)) {
    grantSupply(r.supply, weapon != 0 && r.supplyLater);
    return;
  }
  // Weapons count from 1 and their animations from 0, so weapon 3 shows animation "2".
  _Icon->setAnimation(std::to_string(weapon - 1));
  // Set at once, ahead of the delayed unlock, so the text names the weapon from the start.
  setAndNotify(_UnlockWeapon, weapon);
  runLater(kGrantMs, [this, weapon] {
    setGameAttribute(ga::kWeaponUnlock, weapon);
    setGameAttribute(ga::kDidUnlockWeapon, true);
  });
}

void SceneEvents_120::grantSupply(const Supply& s, bool later) {
  _Icon->setAnimation(s.look);
  // The count is read when this runs, not when it is planned, so a delayed grant keeps changes
  // made meanwhile: 12 grenades and a supply of 5 make 17.
  auto add = [this, s] { setGameAttribute(s.attribute, countAttribute(*this, s.attribute) + s.amount); };
  if (later)
    runLater(kGrantMs, add);
  else
    add();
}

void SceneEvents_120::grantBonus() {
  // The bonus is told by text, so the icon is moved up past the top edge.
  _Icon->setY(-100);
  setGameAttribute(ga::kPlayerScore, countAttribute(*this, ga::kPlayerScore) + kBonusPoints);
  trace("PLAYER SCORE: " + toText(getGameAttribute(ga::kPlayerScore)));
  setGameAttribute(ga::kLevelUnlock, kBonusRow);
}

std::string SceneEvents_120::rewardText() const {
  if (_UnlockIndex == kBonusRow) return kBonusText;
  const Reward* r = rewardFor(_UnlockIndex);
  if (!r) return "";
  const Weapon* w = weaponUnlockedBy(r->row);
  // Without a granted weapon the text falls back to the supply, matching what grant paid out.
  const bool weaponShown = w && _UnlockWeapon == w->number && !(r->row == kMobileRow && isMobileTrue(*this));
  return weaponShown ? w->unlockText : r->supply.text;
}

void SceneEvents_120::leave() {
  // Any referrer but "OPS" sends the switcher down its vote, review and return routes, and it
  // reads this on entry, so it is written before the crossfade.
  setGameAttribute(ga::kCentralStationReferrer, "UNLOCK");
  fl::unloadHeroAtlases(*this);
  stopAllSounds();
  // The final mission comes here with its own name, the text "31". The tally after mission
  // 30 names the next one by the number 31: that player still has the final mission ahead.
  const Value name = getGameAttribute(ga::kSceneName);
  const bool finalMission = name.isText() && asNumber(name) == fl::kLastMission;
  fl::crossfadeTo(*this, finalMission ? fl::scene::kEndAll : fl::scene::kSwitcher, kExitFade);
}

}  // namespace dx
