/*
 * Shows the mission state from copies held in attributes. Event handlers and timers call the read
 * methods, which copy game and hero values and mark a gauge as read; drawRows then walks a table
 * and draws the rows whose condition holds and whose gauge is marked. init registers the listeners
 * and starts the timers, and its delays matter, because the hero has to be found before the
 * magazine can be read. The clock lives in a game attribute that tick advances and showTime turns
 * into text. Some bool attributes work as triggers: a property listener reacts to the change.
 */
#include "scripts/hud/Design_682_682_HUDRender.h"

#include <algorithm>
#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "platform/script/stage.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"
#include "scripts/common/weapons.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace ev = game::ev;
namespace bh = game::bh;
using game::countAttribute;

using HUD = Design_682_682_HUDRender;

constexpr int kHudType = 1242;
constexpr int kClockFont = 1217, kReloadFont = 567, kTextFont = 1084;
constexpr uint32_t kWhite = 0xFFFFFF;
// Offsets from the screen's own position, which makeFlareIcon adds to them.
constexpr double kFlareIconX = 398, kFlareIconY = 18;
constexpr double kTileY = -2;
constexpr size_t kLongestLabel = 16;  // a saved binding label is cut to fit the HUD

std::string num(double v) { return numberToText(v); }

// One text of the HUD: the drawing handler (1 to 12) it belongs to, its font, whether it
// sets the fill colour to white, when it shows, the gauge it shows (nothing is drawn before
// that has been read), what it says, where its left edge goes (centred on the screen, or
// right-aligned so that its right edge sits at an anchor) and its top edge.
struct Row {
  int handler;
  int font;
  bool white;
  bool (*when)(const HUD&);
  HUD::Gauge gauge;
  std::string (*text)(const HUD&);
  bool centred;
  double (*anchor)(const HUD&);  // right edge, for right-aligned rows
  double (*y)(const HUD&);
};

constexpr double kHalfScreen = kStageWidth / 2.0;
// Columns are measured from the screen centre; the absolute value folds one more than half
// a screen away back onto the screen.
double leftColumn(const HUD& h) { return std::fabs(kHalfScreen - h._X1); }
// With a half screen of 240, the default _X2 of 62 gives a right edge at 178.
double enemyColumn(const HUD& h) { return std::fabs(kHalfScreen - h._X2); }
double ammoColumn(const HUD& h) { return std::fabs(kHalfScreen + h._X4); }
double weaponColumn(const HUD& h) { return std::fabs(kHalfScreen + h._X5); }
// At the default line space of 20 this lies 4 * 20 + 10 = 90 to the right of the ammo column.
double goalColumn(const HUD& h) { return ammoColumn(h) + 4 * h._LineSpace + 10; }
double firstRow(const HUD& h) { return h._Y - 2; }
double secondRow(const HUD& h) { return h._Y2 - 2; }
// Fills the anchor field of centred rows, for which drawRows does not call it.
double noAnchor(const HUD&) { return 0; }

bool playing(const HUD& h) { return !h._FoundGoal; }
// The load is a double, so the test is for less than one whole round rather than for exactly 0.
bool magazineEmpty(const HUD& h) { return h._Load < 1 && !h._IsPaused && !h._FoundGoal; }
// _Restarted holds for the first ten seconds after init, which limits the goal line and the
// control hints to the start of a visit.
bool showGoal(const HUD& h) { return h._Restarted && !h._FoundGoal && !h._IsPaused && !h._SceneGoal.get().empty(); }
bool showHints(const HUD& h) { return h._Restarted && !h._IsMobile && !h._IsPaused && h._ShowPrefsMessage; }

using G = HUD::Gauge;
// The lambdas capture nothing, as plain function pointers require, so a row reaches its data
// through the HUD it is given. Rows that share a handler number are drawn in table order. A number
// above 12 would not be drawn unless the loop in init is extended too.
const Row kRows[] = {
    {1, kClockFont, false, playing, G::None,
     [](const HUD& h) { return h._displayminutes.get() + ":" + h._displayseconds.get(); }, true, noAnchor,
     [](const HUD&) { return 7.0; }},
    {2, kTextFont, false, playing, G::Health, [](const HUD& h) { return num(h._ScaledHealth); }, false, leftColumn,
     firstRow},
    {3, kTextFont, false, playing, G::Deaths, [](const HUD& h) { return num(h._PlayerDeaths); }, false, leftColumn,
     secondRow},
    {4, kTextFont, false, playing, G::Enemies, [](const HUD& h) { return num(h._EnemyCount - h._EnemyKill); }, false,
     enemyColumn, firstRow},
    {5, kTextFont, false, playing, G::Enemies, [](const HUD& h) { return num(h._EnemyKill); }, false, enemyColumn,
     secondRow},
    {6, kTextFont, false, playing, G::Magazine, [](const HUD& h) { return num(h._Mags); }, false, ammoColumn, firstRow},
    {7, kTextFont, false, playing, G::Magazine, [](const HUD& h) { return num(h._Load); }, false, ammoColumn,
     secondRow},
    {8, kTextFont, false, playing, G::None, [](const HUD& h) { return HUD::weaponName(h._WeaponArmed); }, false,
     weaponColumn, firstRow},
    {9, kTextFont, true, playing, G::Carried, [](const HUD& h) { return num(h._UseFlares ? h._Flares : h._Grenades); },
     false, weaponColumn, secondRow},
    // The hint speaks of the magazine: an unread one is no empty one.
    {10, kReloadFont, false, magazineEmpty, G::Magazine,
     [](const HUD& h) { return h._IsMobile ? std::string("RELOAD") : h._ReloadMessage.get(); }, true, noAnchor,
     [](const HUD& h) {
       return h._IsMobile                                                              ? 47.0
              : h.getCurrentSceneName() == game::scene::nameOf(game::scene::kTutorial) ? 268.0
                                                                                       : 72.0;
     }},
    {11, kTextFont, true, showGoal, G::None, [](const HUD& h) { return "GOAL: " + h._SceneGoal.get(); }, false,
     goalColumn, [](const HUD&) { return 45.0; }},
    {12, kTextFont, true, showHints, G::None,
     [](const HUD& h) { return std::string(h._Gamepad ? "BACK = SETTINGS" : "ESC = SETTINGS"); }, false, leftColumn,
     [](const HUD&) { return 45.0; }},
    {12, kTextFont, true, showHints, G::None,
     [](const HUD& h) { return std::string(h._Gamepad ? "START = PAUSE" : "P = PAUSE"); }, false, enemyColumn,
     [](const HUD&) { return 45.0; }},
};

// A label of a binding list ("Keyboard_List", "Gamepad_List"), as text; empty when missing.
std::string labelAt(const Value& list, size_t i) {
  // A missing list or a short one gives an empty label, which composeReloadHint answers with the
  // default key.
  if (!list.isList() || i >= list.list().size()) return {};
  std::string label = toText(list.list()[i]);
  if (label.size() > kLongestLabel) label.resize(kLongestLabel);
  return label;
}

}  // namespace

// read_ has one slot for each gauge before Carried, so Carried and None must be settled before the
// array is indexed. Carried is passed on to the gauge behind it, so switching to flares also
// switches which mark counts.
bool Design_682_682_HUDRender::hasRead(Gauge g) const {
  if (g == Gauge::None) return true;
  if (g == Gauge::Carried) return hasRead(_UseFlares ? Gauge::Flares : Gauge::Grenades);
  return read_[static_cast<size_t>(g)];
}

std::string Design_682_682_HUDRender::weaponName(double weapon) {
  const game::Weapon* w = game::weaponOf(weapon);
  return w ? w->name : std::string();
}

Design_682_682_HUDRender::Design_682_682_HUDRender(Engine& engine) : SceneScript(engine) {
  event(ev::kPrefs, [this](const Args&) {
    // The flag is read 100 ms after the shout, so the copy takes the value it has by then, not the
    // one at the moment of the event.
    runLater(100, [this] {
      if (isEnabled()) setAndNotify(_IsPaused, game::gameFlag(*this, ga::kIsPaused));
    });
  });
  event(ev::kUpdateEnemies, [this](const Args&) { readEnemies(); });
  event(ev::kUpdateGrenades, [this](const Args&) {
    // Grenades and flares share this event and one row; the gauge on show is the one refreshed.
    if (!_UseFlares)
      readGrenades();
    else
      readFlares();
  });
  event(ev::kUpdateLoad, [this](const Args&) {
    readMagazine();
    // Works as a trigger: the listener in init composes the hint again and sets the flag back to
    // false, so a later empty magazine can raise it anew.
    if (_Load < 1) setAndNotify(_ShowReloadMessage, true);
  });
  event(ev::kUpdatePlayer, [this](const Args&) {
    setAndNotify(_IsPaused, game::gameFlag(*this, ga::kIsPaused));
    readPlayer();
  });
  event(ev::kUseFlares, [this](const Args&) {
    // The count is read before the flag changes, so the row finds its flare gauge already marked
    // when it switches over.
    readFlares();
    setAndNotify(_UseFlares, true);
  });
}

void Design_682_682_HUDRender::init() {
  setAndNotify(_IsMobile, game::gameFlag(*this, ga::kIsMobile));
  setAndNotify(_Gamepad, game::gameFlag(*this, ga::kGamepad));
  setAndNotify(_WeaponArmed, asNumber(getGameAttribute(ga::kWeaponArmed)));
  setAndNotify(_FoundGoal, false);
  setAndNotify(_IsPaused, false);

  // Timed steps act only while the HUD is enabled, like its handlers.
  runLater(300, [this] {
    // Flares are not among these gauges; their own events read them.
    if (isEnabled()) readGauges();
  });
  setAndNotify(_Restarted, true);
  runLater(10000, [this] {
    if (isEnabled()) setAndNotify(_Restarted, false);
  });
  // At 200 ms this comes ahead of the gauge reading at 300 ms. Without a hero readMagazine returns
  // early, and the magazine rows stay hidden until a later load update finds one.
  runLater(200, [this] {
    if (isEnabled()) findHero();
  });
  setAndNotify(_SceneStart, true);
  runLater(1000, [this] {
    if (isEnabled()) setAndNotify(_SceneStart, false);
  });

  // The clock stands from the start at the time the mission has run so far (a reload keeps
  // it), instead of a bare colon until its first tick; nothing is counted before that tick.
  showTime(std::min(elapsedSeconds(), std::max(0.0, 60 * _MinuteCounter + 59)));
  composeReloadHint(_Gamepad);
  makeFrame();
  makeFlareIcon();
  // The icon has been made whatever the scene, so outside scene "31" it is recycled again. The
  // _UseFlares listener therefore tests that it is alive before showing it.
  if (getCurrentSceneName() != "31") {
    // The flare icon belongs to the last mission only.
    _FlareIcon->unanchorFromScreen();
    runLater(100, [this] {
      if (isEnabled()) recycleActor(_FlareIcon);
    });
  }

  addKeyStateListener("P", [this](bool pressed, bool) {
    if (isEnabled() && pressed && !game::gameFlag(*this, ga::kIsMobile))
      setAndNotify(_IsPaused, game::gameFlag(*this, ga::kIsPaused));
  });
  // Acts on the change to false, when play resumes: the tiles get their height back first and are
  // anchored afterwards, the order makeFrame uses as well.
  addPropertyChangeListener("_IsPaused", [this](const Value& v) {
    if (!isEnabled() || isTrue(v)) return;
    for (ActorRef* tile : {&_HUDBase2.ref(), &_HUDBase3.ref(), &_HUDBase.ref()}) (*tile)->setY(kTileY);
    for (ActorRef* tile : {&_HUDBase2.ref(), &_HUDBase3.ref(), &_HUDBase.ref()}) (*tile)->anchorToScreen();
  });
  addPropertyChangeListener("_UseFlares", [this](const Value& v) {
    if (!isEnabled() || !isTrue(v) || !_FlareIcon->isAlive()) return;
    _FlareIcon->enableActorDrawing();
    trace("SHOW FLARE ICON");
  });
  addPropertyChangeListener("_ShowReloadMessage", [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    composeReloadHint(game::gameFlag(*this, ga::kGamepad));
    setAndNotify(_ShowReloadMessage, false);
  });
  runPeriodically(1000, [this] { tick(); });
  // handler is captured by value so that each listener keeps its own number; a reference would
  // outlive the loop variable.
  for (int handler = 1; handler <= 12; ++handler)
    addWhenDrawingListener([this, handler](Graphics& g, double, double) {
      if (isEnabled()) drawRows(g, handler);
    });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (!isEnabled()) return;
    // The sensor behaviour is asked 100 ms after the press. The answer can switch the HUD to
    // gamepad texts but does not switch it back.
    runLater(100, [this] {
      if (isTrue(getValueForScene(bh::kGamepadSensor, "_Gamepad"))) setAndNotify(_Gamepad, true);
    });
  });
}

void Design_682_682_HUDRender::readMagazine() {
  // Before the hero is found the magazine keeps what it showed.
  if (_Hero.get().isNull()) return;
  setAndNotify(_Mags, asNumber(_Hero->getActorValue("MAGS")));
  setAndNotify(_Load, asNumber(_Hero->getActorValue("LOAD")));
  markRead(Gauge::Magazine);
}

void Design_682_682_HUDRender::readGrenades() {
  setAndNotify(_Grenades, countAttribute(*this, ga::kGrenades));
  markRead(Gauge::Grenades);
}

void Design_682_682_HUDRender::readFlares() {
  setAndNotify(_Flares, countAttribute(*this, ga::kFlares));
  markRead(Gauge::Flares);
}

void Design_682_682_HUDRender::readPlayer() {
  setAndNotify(_PlayerDeaths, countAttribute(*this, ga::kLivesLost));
  markRead(Gauge::Deaths);
  // Health is scaled by 20 and rounded to the nearest whole number: 5 shows as 100, and 4.53 gives
  // 90.6, shown as 91.
  setAndNotify(_ScaledHealth, std::floor(countAttribute(*this, ga::kPlayerHealth) * 20 + 0.5));
  markRead(Gauge::Health);
}

void Design_682_682_HUDRender::readEnemies() {
  // Row 4 shows the difference of these two counts, so both are taken before the gauge is marked.
  setAndNotify(_EnemyKill, countAttribute(*this, ga::kEnemyKill));
  setAndNotify(_EnemyCount, countAttribute(*this, ga::kEnemyCount));
  markRead(Gauge::Enemies);
}

void Design_682_682_HUDRender::readGauges() {
  readMagazine();
  readGrenades();
  readPlayer();
  readEnemies();
}

void Design_682_682_HUDRender::findHero() {
  List members = getGroupMembers(getActorGroup(game::kHeroGroup));
  if (!members) return;
  // There is no break, so with several living members the last one wins; with none, _Hero keeps
  // its value.
  for (const Value& m : *members)
    if (m.isActor() && m.actor().alive()) setAndNotify(_Hero, m.actor());
}

// Leaves the finished sentence in _ReloadMessage, which row 10 draws on desktop. With unchanged
// controls the default key is used and the saved lists are not consulted.
void Design_682_682_HUDRender::composeReloadHint(bool gamepad) {
  if (!game::gameFlag(*this, ga::kChangedControls)) {
    setAndNotify(_ReloadMessage, std::string(gamepad ? "Press X to RELOAD" : "Press R to RELOAD"));
    return;
  }
  // Element 4 of the label lists is the Reload binding.
  std::string label = labelAt(getGameAttribute(gamepad ? "Gamepad_List" : "Keyboard_List"), 4);
  if (label.empty()) {
    trace("HUD: no label for the Reload binding; the hint shows the default key.");
    label = gamepad ? "X" : "R";
  }
  setAndNotify(_ControlText, label);
  // A label of "F" gives "Press F to RELOAD".
  setAndNotify(_ReloadMessage, replaceAll("Press @ to RELOAD", "@", _ControlText));
}

void Design_682_682_HUDRender::makeFrame() {
  const double w = getScreenWidth(), left = getScreenX();
  struct Tile {
    Attr<ActorRef>* attr;
    const char* animation;
    int z;
  };
  // Left, right, then centre, which draws over the two.
  for (const Tile& t : {Tile{&_HUDBase2, "blackHUD", 0}, Tile{&_HUDBase3, "blackHUD", 0}, Tile{&_HUDBase, "base", 2}}) {
    createRecycledActor(getActorType(kHudType), _X5, kTileY, BACK);
    // The new actor is known only as the last one created, so it has to be stored before the next
    // pass creates another.
    setAndNotify(*t.attr, getLastCreatedActor());
    ActorRef tile = *t.attr;
    tile->setAnimation(t.animation);
    const double tw = tile->getWidth();
    // The tiles meet edge to edge: on a screen 480 wide starting at 0, tiles of width 160 start at
    // 0 for the left, 320 for the right and 160 for the centre.
    const double x = t.attr == &_HUDBase2   ? left + w / 2 - tw - tw / 2
                     : t.attr == &_HUDBase3 ? left + w / 2 + tw / 2
                                            : left + w / 2 - tw / 2;
    tile->setX(x);
    tile->setY(kTileY);
    tile->setZIndex(t.z);
    tile->anchorToScreen();
  }
}

void Design_682_682_HUDRender::makeFlareIcon() {
  createRecycledActor(getActorType(kHudType), 0, 0, FRONT);
  ActorRef icon = getLastCreatedActor();
  icon->setAnimation("flare");
  setAndNotify(_FlareIcon, icon);
  icon->setX(getScreenX() + kFlareIconX);
  icon->setY(getScreenY() + kFlareIconY);
  icon->setZIndex(2);
  // The icon starts hidden and appears when _UseFlares turns true.
  icon->disableActorDrawing();
  icon->anchorToScreen();
}

double Design_682_682_HUDRender::elapsedSeconds() const {
  const Value v = getGameAttribute(ga::kSceneSeconds);
  const double n = asNumber(v);
  // The stored value may be text or damaged, so anything not finite or below 0 falls through to 0;
  // 12.7 becomes 12.
  if (std::isfinite(n) && n >= 0) return std::floor(n);
  trace("HUD: SceneSeconds holds " + toText(v) + "; the mission clock starts again from 0.");
  return 0;
}

// The clock's texts for so many elapsed seconds.
void Design_682_682_HUDRender::showTime(double elapsed) {
  setAndNotify(_timexSeconds, std::fmod(elapsed, 60));
  setAndNotify(_timexMinutes, std::floor(elapsed / 60));
  const double s = _timexSeconds;
  // From 50 elapsed seconds on, the rest is a single digit and gets a leading zero: 52 shows as
  // "07". With the default 59 minutes, 75 elapsed seconds give 15 and 1, shown as "58:44".
  setAndNotify(_displayseconds, std::string(s >= 50 ? "0" : "").append(num(59 - s)));
  setAndNotify(_displayminutes, num(_MinuteCounter - _timexMinutes));
}

// Runs once a second from the timer in init, so one call stands for one second of play. While
// paused nothing is added, and the stored time stays as it was.
void Design_682_682_HUDRender::tick() {
  if (!isEnabled()) return;
  const double minutes = _MinuteCounter;
  if (!_IsPaused) {
    // The clock counts down from minutes:59 and stops at 0:00; it never shows less.
    const double elapsed = std::min(elapsedSeconds() + 1, std::max(0.0, 60 * minutes + 59));
    setGameAttribute(ga::kSceneSeconds, elapsed);
    showTime(elapsed);
    // Seconds left in all: after 75 seconds of the default clock, 58 * 60 + 44 = 3524.
    setGameAttribute("Timer", (minutes - _timexMinutes) * 60 + (59 - _timexSeconds));
  }
  // This test stands outside the pause check and remembers nothing, so the two shouts go out on
  // each tick for as long as the clock stands at 0:00.
  if (59 - _timexSeconds <= 0 && minutes - _timexMinutes <= 0) {
    shoutToScene(ev::kFoundGoal);
    shoutToScene("_customEvent_TutorialEnd");
  }
}

void Design_682_682_HUDRender::drawRows(Graphics& g, int handler) {
  for (const Row& row : kRows) {
    if (row.handler != handler) continue;
    // Font and colour are set ahead of the visibility checks, so a row that draws nothing still
    // leaves them on g.
    g.setFont(getFont(row.font));
    if (row.white) g.fillColor = kWhite;
    if (!row.when(*this) || !hasRead(row.gauge)) continue;
    const std::string text = row.text(*this);
    // The measured width is divided by the engine scale to match the screen coordinates: 120 at
    // scale 2 counts as 60. A centred text on a 480 wide screen then starts at 210, and one
    // right-aligned at 178 starts at 118.
    const double width = getTextWidth(getFont(row.font), text) / engineScale();
    const double x = row.centred ? getScreenWidth() / 2 - width / 2 : row.anchor(*this) - width;
    g.drawString(text, x, row.y(*this));
  }
}

}  // namespace dx
