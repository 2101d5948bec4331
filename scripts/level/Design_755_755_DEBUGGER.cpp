/*
 * A table pairs each control with a member function, and init registers one listener for each row,
 * which calls through the pointer when its control is down. The actions work on game attributes,
 * so their effect outlasts the scene, and some reload it so that its scripts start again with the
 * new value. A new key needs a row in the table and a method.
 */
#include "scripts/level/Design_755_755_DEBUGGER.h"

#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr const char* kCompleteLevel = "CompleteLevel";
}  // namespace

// In the order their handlers are registered.
const Design_755_755_DEBUGGER::Key Design_755_755_DEBUGGER::kKeys[] = {
    {"+", &Design_755_755_DEBUGGER::nextWeapon},    {"-", &Design_755_755_DEBUGGER::previousWeapon},
    {"1", &Design_755_755_DEBUGGER::fewerMissions}, {"2", &Design_755_755_DEBUGGER::moreMissions},
    {"3", &Design_755_755_DEBUGGER::toMusicTests},  {"4", &Design_755_755_DEBUGGER::toFirstMission},
    {"6", &Design_755_755_DEBUGGER::report},        {"7", &Design_755_755_DEBUGGER::unlockAll},
    {"8", &Design_755_755_DEBUGGER::toHub},         {"9", &Design_755_755_DEBUGGER::winMission},
};

// The flag is read afresh at each call, so clearing it in mid-scene silences the keys at once.
bool Design_755_755_DEBUGGER::debugOn() const { return game::gameFlag(*this, game::ga::kDebug); }

void Design_755_755_DEBUGGER::init() {
  // This does not leave init: the listeners below are registered all the same, and the later steps
  // test the flag for themselves.
  if (!debugOn()) disableThisBehavior();
  Value unlocked = getGameAttribute(game::ga::kWeaponUnlock);
  // Only a value of exactly 1 is raised to 8; a 3 stays 3.
  if (debugOn() && unlocked.isNumber() && unlocked.number() == 1) setGameAttribute(game::ga::kWeaponUnlock, 8);
  if (debugOn()) trace("SCENE NAME: " + getCurrentSceneName());
  if (debugOn()) trace("PLAYER SCORE:   " + toText(getGameAttribute(game::ga::kPlayerScore)));
  // The captured row belongs to a static table, so the reference stays valid after the loop ends.
  for (const Key& k : kKeys)
    addAnyKeyPressedListener([this, &k](const KeyEvent&) {
      // The listener hears any key, so each row asks whether its own control is down.
      if (!isEnabled() || !isKeyDown(k.control) || !debugOn()) return;
      (this->*k.action)();
    });
}

void Design_755_755_DEBUGGER::setWeapon(double weapon) {
  setGameAttribute(game::ga::kWeaponArmed, weapon);
  trace("WEAPON ARMED: " + numberToText(weapon));
  reload(0.1);
}

void Design_755_755_DEBUGGER::nextWeapon() {
  double w = asNumber(getGameAttribute(game::ga::kWeaponArmed));
  // The weapon wraps at the top: 3 becomes 4, and 8 becomes 1.
  setWeapon(w >= 8 ? 1 : w + 1);
}

void Design_755_755_DEBUGGER::previousWeapon() {
  double w = asNumber(getGameAttribute(game::ga::kWeaponArmed));
  // The wrap runs the other way here: 1, or anything below it, becomes 8.
  setWeapon(w <= 1 ? 8 : w - 1);
}

void Design_755_755_DEBUGGER::traceUnlocks() {
  trace("Unlock:" + toText(getGameAttribute(game::ga::kLevelUnlock)));
  trace("Weapon:" + toText(getGameAttribute(game::ga::kWeaponUnlock)));
}

void Design_755_755_DEBUGGER::fewerMissions() {
  setGameAttribute(game::ga::kLevelUnlock, asNumber(getGameAttribute(game::ga::kLevelUnlock)) - 1);
  traceUnlocks();
  reload(0.1);
}

void Design_755_755_DEBUGGER::moreMissions() {
  setGameAttribute(game::ga::kLevelUnlock, asNumber(getGameAttribute(game::ga::kLevelUnlock)) + 1);
  traceUnlocks();
  reload(0.2);
}

void Design_755_755_DEBUGGER::toMusicTests() { leaveFor(game::scene::kMusicTests); }
void Design_755_755_DEBUGGER::toFirstMission() { leaveFor(game::scene::kMission01); }
void Design_755_755_DEBUGGER::toHub() { leaveFor(game::scene::kPreOps); }

void Design_755_755_DEBUGGER::report() {
  trace("LEVEL UNLOCK: " + toText(getGameAttribute(game::ga::kLevelUnlock)));
  // This is the stored attribute, not the engine's current scene name that init prints, so the two
  // can differ.
  trace("SCENE NAME:" + toText(getGameAttribute(game::ga::kSceneName)));
  trace("WEAPON ARMED:" + toText(getGameAttribute(game::ga::kWeaponArmed)));
}

// Nothing is reloaded, so a script that read these values at its start keeps the old ones until it
// starts again.
void Design_755_755_DEBUGGER::unlockAll() {
  setGameAttribute(game::ga::kWeaponUnlock, 8);
  setGameAttribute(game::ga::kLevelUnlock, 30);
}

void Design_755_755_DEBUGGER::winMission() {
  // The flag is set before the event goes out, so whatever handles the event finds it already
  // true.
  setGameAttribute(kCompleteLevel, true);
  sayToScene(game::bh::kSceneLogic, game::ev::kFoundGoal);
}

void Design_755_755_DEBUGGER::leaveFor(int scene) {
  // Sounds are stopped first so that they do not play on into the next scene.
  stopAllSounds();
  switchScene(scene, {}, createCrossfadeTransition(0.1));
}

void Design_755_755_DEBUGGER::reload(double seconds) { reloadCurrentScene({}, createCrossfadeTransition(seconds)); }

}  // namespace dx
