/*
 * Builds the touch controls page from thirteen actors that wait off screen and are moved into view
 * when the tab opens. The tab event sets _tabControls, which places or parks the actors, and then
 * pulses _recalc, which refreshes the label flags and lays out the preview a moment later. A press
 * on an arrow changes game attributes and pulses _recalc again, so the preview follows from the
 * stored settings, not from the press itself. Heights of the action buttons come from placePage,
 * their horizontal places from layOutPreview, so both must run before the preview is complete.
 */
#include "scripts/prefs/Design_798_798_PrefsControlsMobile.h"

#include <cmath>
#include <limits>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace bh = game::bh;
using P = Design_798_798_PrefsControlsMobile;

constexpr int kButtonType = 1231;
constexpr int kLabelFont = 871;
constexpr int kMenuClick = 1151;
constexpr double kParked = -300;
constexpr double kDelayMs = 100;
constexpr double kColumn = 100, kArrow = 70, kArrowDrop = 10, kLabelDrop = 17;
constexpr double kPreviewY = 160;

// The page's actors in creation order, with their looks.
struct Piece {
  // A pointer to the member, not to an actor, so the table can be constant and exist before init
  // has created anything.
  Attr<ActorRef> P::*field;
  const char* animation;
};
const Piece kPieces[] = {
    {&P::_mobJoystickL, "left"},
    {&P::_mobJoystickR, "right"},
    {&P::_mobHandL, "left"},
    {&P::_mobHandR, "right"},
    {&P::_mobOrientL, "left"},
    {&P::_mobOrientR, "right"},
    {&P::_mobToggleL, "left"},
    {&P::_mobToggleR, "right"},
    {&P::_mobFire, "fire"},
    {&P::_mobJump, "jump"},
    {&P::_mobGrenade, "grenade"},
    {&P::_mobJoysticklarge, "joystick_l"},
    {&P::_mobJoysticksmall, "joystick_s"},
};
// The order in which they leave the screen when the tab closes.
Attr<ActorRef> P::*const kParkOrder[] = {
    &P::_mobJoysticksmall, &P::_mobJoysticklarge, &P::_mobFire,    &P::_mobGrenade, &P::_mobJump,
    &P::_mobJoystickL,     &P::_mobJoystickR,     &P::_mobOrientL, &P::_mobOrientR, &P::_mobHandL,
    &P::_mobToggleL,       &P::_mobHandR,         &P::_mobToggleR,
};

// The three action buttons, their slot attributes and their once-a-press guards.
struct Action {
  const char* slot;
  Attr<ActorRef> P::*button;
  Attr<bool> P::*guard;
};
const Action kActions[] = {
    {ga::kFireSlot, &P::_mobFire, &P::_ToggleFire},
    {ga::kGrenadeSlot, &P::_mobGrenade, &P::_ToggleGrenade},
    {ga::kJumpSlot, &P::_mobJump, &P::_ToggleJump},
};

// Slot 1 → 3, 2 → 1, 3 → 2 (index 0 unused); NAN: the value stays.
constexpr double kStays = std::numeric_limits<double>::quiet_NaN();
// ORIENT swaps the outer slots: a button in 1 goes to 3, one in 3 goes to 1, and the middle one
// keeps its place.
constexpr double kMirror[4] = {kStays, 3, kStays, 1};
// TOGGLE turns the order round by one place; three presses bring every button back to the slot it
// started from.
constexpr double kRotate[4] = {kStays, 3, 1, 2};

// The preview's slot edges, from the centre c, by joystick and hand.
struct PreviewSlots {
  double first, second, third;
};
// With the joystick shown, the three slots stand together on the other side of the centre, 70
// apart. Without it they split two and one, and the hand decides which side gets two. For c = 240
// and the left hand, the edges are 230, 300, 370 with the joystick and 40, 300, 370 without.
PreviewSlots previewSlots(bool joystick, bool left, double c) {
  if (joystick) return left ? PreviewSlots{c - 10, c + 60, c + 130} : PreviewSlots{c - 200, c - 130, c - 60};
  return left ? PreviewSlots{c - 200, c + 60, c + 130} : PreviewSlots{c - 200, c - 130, c + 130};
}

}  // namespace

Design_798_798_PrefsControlsMobile::Design_798_798_PrefsControlsMobile(Engine& engine) : SceneScript(engine) {
  event(game::ev::kPrefsTab, [this](const Args&) {
    // The flag is read after a delay, so what counts is its state once the event has been handled,
    // not while it is going round.
    runLater(kDelayMs, [this] {
      setAndNotify(_tabControls, game::sceneFlag(*this, bh::kPrefsMatrix, "tab_Controls"));
      setAndNotify(_recalc, true);
    });
  });
}

void Design_798_798_PrefsControlsMobile::init() {
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  // The listeners below are still registered on the desktop; their isEnabled tests are what keep
  // them idle there.
  if (!_Mobile) disableThisBehavior();
  if (_Mobile) createActors();
  onChange(_tabControls, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) runLater(kDelayMs, [this] { placePage(); });
  });
  onChange(_tabControls, [this](const Value& v) {
    if (isEnabled() && !isTrue(v) && _Mobile) park();
  });
  // Two handlers share this pulse: this one lays out later and reads the game attributes afresh,
  // while the next copies them at once for drawLabels.
  onChange(_recalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) runLater(kDelayMs, [this] { layOutPreview(); });
  });
  onChange(_recalc, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    setAndNotify(_Left, game::gameFlag(*this, ga::kJoystickLeft));
    setAndNotify(_Joystick, game::gameFlag(*this, ga::kJoystick));
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && _Mobile && _tabControls) drawLabels(g);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _Mobile) pressed();
  });
}

void Design_798_798_PrefsControlsMobile::createActors() {
  for (const Piece& p : kPieces) {
    createRecycledActor(getActorType(kButtonType), kParked, kParked, FRONT);
    // The creation call's result is not used; the new actor is fetched as the last one created, so
    // nothing may create another actor between these two lines.
    setAndNotify(this->*p.field, getLastCreatedActor());
    if (ActorRef a = (this->*p.field).get()) a->setAnimation(p.animation);
  }
}

void Design_798_798_PrefsControlsMobile::park() {
  for (auto field : kParkOrder)
    if (ActorRef a = (this->*field).get()) {
      a->setX(kParked);
      a->setY(kParked);
    }
}

void Design_798_798_PrefsControlsMobile::placePage() {
  if (!_Mobile) return;
  const double c = getScreenWidth() / 2, left = getScreenX(), top = getScreenY();
  const ActorRef l = _mobJoystickL.get(), r = _mobJoystickR.get();
  const double wl = l ? l->getWidth() : 0, wr = r ? r->getWidth() : 0;
  // Each column's arrows are centred 70 to either side of it. With c = 240 the left column is at
  // 140 and its arrows are centred on 70 and 210. The widths of the joystick pair serve all four
  // selectors, and a null actor counts as width 0.
  const double leftColumn = left + c - kColumn, rightColumn = left + c + kColumn;
  const struct {
    ActorRef arrow;
    double x, y;
  } arrows[] = {
      {l, leftColumn - wl / 2 - kArrow, _ButtonY1},
      {r, leftColumn - wr / 2 + kArrow, _ButtonY1},
      {_mobOrientL.get(), rightColumn - wl / 2 - kArrow, _ButtonY1},
      {_mobOrientR.get(), rightColumn - wr / 2 + kArrow, _ButtonY1},
      {_mobHandL.get(), leftColumn - wl / 2 - kArrow, _ButtonY2},
      {_mobHandR.get(), leftColumn - wr / 2 + kArrow, _ButtonY2},
      {_mobToggleL.get(), rightColumn - wl / 2 - kArrow, _ButtonY2},
      {_mobToggleR.get(), rightColumn - wr / 2 + kArrow, _ButtonY2},
  };
  for (const auto& a : arrows) {
    if (!a.arrow) continue;
    a.arrow->setX(a.x);
    a.arrow->setY(top + a.y + kArrowDrop);
  }
  // Only the height is set here; the x depends on the slots and is left to layOutPreview.
  for (const Action& a : kActions)
    if (ActorRef b = (this->*a.button).get()) b->setY(top + kPreviewY);
}

void Design_798_798_PrefsControlsMobile::layOutPreview() {
  // The tab may have closed during the delay. The layout is then skipped, but _recalc is still
  // lowered at the end.
  if (_Mobile && _tabControls) {
    const double c = getScreenWidth() / 2, left = getScreenX(), top = getScreenY();
    const bool joystick = game::gameFlag(*this, ga::kJoystick), onLeft = game::gameFlag(*this, ga::kJoystickLeft);
    ActorRef small = _mobJoysticksmall.get(), large = _mobJoysticklarge.get();
    for (const ActorRef& a : {small, large}) {
      // In tilt mode both joystick pictures go off screen; with the joystick on they are placed by
      // the two steps below.
      if (!a || joystick) continue;
      a->setX(kParked);
      a->setY(kParked);
    }
    if (joystick && small) {
      // The small picture belongs to the selector row, centred between the arrows of the left
      // column.
      small->setX(left + c - kColumn - small->getWidth() / 2);
      small->setY(top + _ButtonY1 - 5);
    }
    if (joystick && large) {
      large->setY(top + kPreviewY);
      // The large picture is centred 170 left or 160 right of the middle, opposite the group of
      // buttons that previewSlots returns for the same flags.
      large->setX(left + c + (onLeft ? -170 : 160) - large->getWidth() / 2);
    }
    const PreviewSlots s = previewSlots(joystick, onLeft, c);
    setAndNotify(_mopo1, s.first);
    setAndNotify(_mopo2, s.second);
    setAndNotify(_mopo3, s.third);
    for (const Action& a : kActions) {
      const double slot = asNumber(getGameAttribute(a.slot));
      // The slot number picks the button's left edge. With edges 230, 300, 370, a button in slot 2
      // goes to 300 plus the screen's offset. A value other than 1, 2 or 3 gives NAN, and the
      // button stays where it is.
      const double edge = slot == 1 ? _mopo1 : slot == 2 ? _mopo2 : slot == 3 ? _mopo3 : kStays;
      if (ActorRef b = (this->*a.button).get(); b && !std::isnan(edge)) b->setX(left + edge);
    }
  }
  setAndNotify(_recalc, false);
}

void Design_798_798_PrefsControlsMobile::drawLabels(Graphics& g) {
  const Font* font = getFont(kLabelFont);
  g.setFont(font);
  const double c = getScreenWidth() / 2;
  const struct {
    const char* text;
    double column, row;
  } labels[] = {
      {"ORIENT", c + kColumn, _ButtonY1},
      {"TOGGLE", c + kColumn, _ButtonY2},
      {_Joystick ? "JOYSTICK" : "ACCEL", c - kColumn, _ButtonY1},
      {_Left ? "LEFT HAND" : "RIGHT HAND", c - kColumn, _ButtonY2},
  };
  // Centres each text on its column: the measured width is divided by the engine scale to match
  // the units of the column, then halved. The screen offset that the actors need is not added when
  // drawing.
  for (const auto& l : labels)
    g.drawString(l.text, l.column - g.getTextWidth(font, l.text) / engineScale() / 2, l.row + kLabelDrop);
}

void Design_798_798_PrefsControlsMobile::click() { game::playEffect(*this, getSound(kMenuClick)); }

void Design_798_798_PrefsControlsMobile::permute(const double (&to)[4]) {
  for (const Action& a : kActions) {
    // The guard stops a button from being moved twice in one pass. In kRotate a button in slot 1
    // becomes 3 at the first step; without the guard the loop would meet that 3 later and move it
    // on to 2. It is lowered again before the next button.
    Attr<bool>& guard = this->*a.guard;
    for (int from = 1; from <= 3; ++from) {
      if (std::isnan(to[from]) || guard) continue;
      if (asNumber(getGameAttribute(a.slot)) != from) continue;
      setGameAttribute(a.slot, to[from]);
      setAndNotify(guard, true);
    }
    setAndNotify(guard, false);
  }
}

// The tab is not tested here: while it is closed, the arrows are parked at -300, away from the
// pointer.
void Design_798_798_PrefsControlsMobile::pressed() {
  auto down = [](const Attr<ActorRef>& l, const Attr<ActorRef>& r) {
    return (l.get() && l.get()->isMouseDown()) || (r.get() && r.get()->isMouseDown());
  };
  if (down(_mobJoystickL, _mobJoystickR)) {
    setGameAttribute(ga::kJoystick, true);
    click();
    setAndNotify(_recalc, true);
  }
  if (down(_mobHandL, _mobHandR)) {
    // Either arrow flips the side, since there are just two choices.
    setGameAttribute(ga::kJoystickLeft, !game::gameFlag(*this, ga::kJoystickLeft));
    click();
    setAndNotify(_recalc, true);
  }
  if (down(_mobOrientL, _mobOrientR)) {
    permute(kMirror);
    click();
    setAndNotify(_recalc, true);
  }
  if (down(_mobToggleL, _mobToggleR)) {
    permute(kRotate);
    click();
    setAndNotify(_recalc, true);
  }
}

}  // namespace dx
