/*
 * Puts touch buttons on the screen and turns touches into shouts on the hero. init creates the
 * buttons off screen, reads the chosen slots and, after a delay, moves the buttons into place;
 * touchBegan tests touches against the same slot edges and positions that the layout uses. Firing,
 * settings and recon go through attributes whose change listeners do the work, while grenade and
 * jump shout directly. The finger that pressed is remembered, so touchEnded can match the release
 * to its button.
 */
#include "scripts/hud/Design_775_775_MobileHUD.h"

#include <cmath>
#include <optional>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace ev = game::ev;
namespace av = game::av;

constexpr int kButtonType = 1231;
// Buttons wait here between their creation and layOut, and a button without a slot stays here.
constexpr double kOffScreen = -300;
constexpr double kDesktopOffMs = 100, kLayoutMs = 200, kLoadReadMs = 100, kPauseReadMs = 200;
constexpr double kReloadShownMs = 900;
constexpr double kPrefsX = 10, kPrefsY = 43;
constexpr double kCrossfadeSeconds = 0.1;

// The buttons in creation order, with their first looks.
struct Button {
  Attr<ActorRef> Design_775_775_MobileHUD::*field;
  const char* animation;
};
const Button kButtons[] = {
    {&Design_775_775_MobileHUD::_mobBase, "base"},       {&Design_775_775_MobileHUD::_mobBase2, "base"},
    {&Design_775_775_MobileHUD::_mobFire, "fire"},       {&Design_775_775_MobileHUD::_mobJump, "jump"},
    {&Design_775_775_MobileHUD::_mobGrenade, "grenade"}, {&Design_775_775_MobileHUD::_mobPrefs, "prefs"},
    {&Design_775_775_MobileHUD::_mobRecon, "recon"},
};

// The three slot edges along the bottom: to the right when the joystick sits on the left.
struct SlotEdges {
  double first, second, third;
};
// Slot 1 is nearest the middle on either side and slot 3 nearest the screen edge. With the
// joystick on the left of a 480 wide screen, the edges are 290, 350 and 410.
SlotEdges slotEdges(bool joystickLeft, double width) {
  return joystickLeft ? SlotEdges{width - 190, width - 130, width - 70} : SlotEdges{130, 70, 10};
}

// Both ends are excluded, so a length of 0, as used when the fire button is missing, matches no
// touch.
bool inside(double v, double from, double length) { return v > from && v < from + length; }

}  // namespace

Design_775_775_MobileHUD::Design_775_775_MobileHUD(Engine& engine) : SceneScript(engine) {
  event(ev::kPrefs, [this](const Args&) {
    runLater(kPauseReadMs, [this] {
      if (_Mobile) setAndNotify(_Paused, game::gameFlag(*this, ga::kIsPaused));
    });
  });
  // With _IsAlive false both touch handlers return at once, until findHero finds a living hero
  // again.
  event(ev::kHealthDepleted, [this](const Args&) { setAndNotify(_IsAlive, false); });
}

void Design_775_775_MobileHUD::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  // The listeners below are registered on desktop too, so they test for themselves whether they
  // may act.
  runLater(kDesktopOffMs, [this] {
    if (!game::isMobileTrue(*this)) disableThisBehavior();
  });
  if (_Mobile) runLater(kLayoutMs, [this] { findHero(); });
  if (_Mobile) createButtons();
  // The slots and their edges have to be known before layOut runs at 200 ms.
  if (_Mobile) readLayout();
  runLater(kLayoutMs, [this] {
    if (_Mobile) layOut();
  });
  addMultiTouchStartListener([this](const TouchPoint& t) { touchBegan(t); });
  addMultiTouchEndListener([this](const TouchPoint& t) { touchEnded(t); });
  onChange(_DidFire, [this](const Value& v) { fire(v); });
  onChange(_PrefsSwitch, [this](const Value& v) { openPrefs(v); });
  onChange(_ReconMode, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) shoutOnHero(ev::kReconOn);
  });
  // A second listener on the same attribute handles the change to false; together they pair each
  // switch with its own shout.
  onChange(_ReconMode, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) shoutOnHero(ev::kReconOff);
  });
}

void Design_775_775_MobileHUD::createButtons() {
  for (const Button& b : kButtons) {
    createRecycledActor(getActorType(kButtonType), kOffScreen, kOffScreen, FRONT);
    setAndNotify(this->*b.field, getLastCreatedActor());
    if (ActorRef a = (this->*b.field).get()) a->setAnimation(b.animation);
  }
}

void Design_775_775_MobileHUD::readLayout() {
  setAndNotify(_Left, game::gameFlag(*this, ga::kJoystickLeft));
  setAndNotify(_Joystick, game::gameFlag(*this, ga::kJoystick));
  // The touch layout page writes the slots; a value that is no number counts as slot 0.
  setAndNotify(_Fire, asNumber(getGameAttribute(ga::kFireSlot)));
  setAndNotify(_Grenade, asNumber(getGameAttribute(ga::kGrenadeSlot)));
  setAndNotify(_Jump, asNumber(getGameAttribute(ga::kJumpSlot)));
  const SlotEdges e = slotEdges(_Left, getScreenWidth());
  setAndNotify(_mopo1, e.first);
  setAndNotify(_mopo2, e.second);
  setAndNotify(_mopo3, e.third);
}

double Design_775_775_MobileHUD::slotEdge(double slot) const {
  if (slot == 1) return _mopo1;
  if (slot == 2) return _mopo2;
  if (slot == 3) return _mopo3;
  // NAN marks a button without a slot, and layOut tests for it. It equals nothing, not even
  // itself, so an == test would miss it.
  return NAN;
}

// Shared by layOut and touchBegan so that the touch area stays on the picture. On a 480 wide
// screen a button of width 40 sits at 190 with the joystick on the left, otherwise at 260.
double Design_775_775_MobileHUD::reconX() const {
  const ActorRef recon = _mobRecon.get();
  const double w = recon ? recon->getWidth() : 0;
  return _Left ? getScreenWidth() / 2 - w / 2 - 30 : getScreenWidth() / 2 + w / 2;
}

void Design_775_775_MobileHUD::layOut() {
  const double h = getScreenHeight();
  const ActorRef fireButton = _mobFire.get();
  if (!fireButton) return;
  // The fire button sets the row for all slots: with a height of 60 on a 320 high screen they
  // start at 260.
  const double row = h - fireButton->getHeight();
  auto place = [](const ActorRef& a, double x, double y, std::optional<int> z) {
    if (!a) return;
    a->setX(x);
    a->setY(y);
    if (z) a->setZIndex(*z);
    a->anchorToScreen();
  };
  // The extra 7 pushes the lower edge of the base past the bottom of the screen.
  if (ActorRef b = _mobBase.get()) place(b, 0, h - b->getHeight() + 7, 1);
  if (ActorRef b = _mobBase2.get()) place(b, b->getWidth(), h - b->getHeight() + 7, 1);
  // A button in no slot stays off screen.
  const struct {
    const ActorRef button;
    double slot;
    std::optional<int> z;
  } slots[] = {{_mobFire.get(), _Fire, 0}, {_mobGrenade.get(), _Grenade, {}}, {_mobJump.get(), _Jump, {}}};
  for (const auto& s : slots) {
    const double edge = slotEdge(s.slot);
    if (std::isnan(edge)) {
      if (s.button) s.button->anchorToScreen();
      continue;
    }
    place(s.button, edge, row, s.z);
  }
  place(_mobPrefs.get(), kPrefsX, kPrefsY, 1);
  place(_mobRecon.get(), reconX(), row, 1);
}

void Design_775_775_MobileHUD::findHero() {
  List members = getGroupMembers(getActorGroup(game::kHeroGroup));
  if (members)
    for (const Value& m : *members) {
      if (!m.isActor() || !m.actor().alive()) continue;
      // The loop runs on, so the last living member becomes the hero.
      setAndNotify(_Hero, m.actor());
      setAndNotify(_IsAlive, true);
    }
  runLater(kLoadReadMs, [this] { readLoad(); });
}

void Design_775_775_MobileHUD::readLoad() {
  if (ActorRef hero = _Hero.get()) setAndNotify(_Load, asNumber(hero->getActorValue(av::kLoad)));
}

void Design_775_775_MobileHUD::shoutOnHero(const char* event) {
  // Without a living hero the event is dropped.
  if (ActorRef hero = _Hero.get(); hero && hero->isAlive()) hero->shout(event);
}

void Design_775_775_MobileHUD::touchBegan(const TouchPoint& t) {
  if (!isEnabled() || !_Mobile || !_IsAlive) return;
  const ActorRef fireButton = _mobFire.get();
  const double w = fireButton ? fireButton->getWidth() : 0, bh = fireButton ? fireButton->getHeight() : 0;
  const double h = getScreenHeight();
  for (int k = 1; k <= 3; ++k) {
    if (!inside(t.x, slotEdge(k), w) || !inside(t.y, h - bh, bh)) continue;
    // Fire is tested apart from the other two, so it can share a slot with one of them. If grenade
    // and jump share a slot, grenade wins.
    if (_Fire == k) {
      setAndNotify(_FireID, static_cast<double>(t.finger));
      setAndNotify(_DidFire, true);
    }
    if (_Grenade == k) {
      shoutOnHero(ev::kGrenade);
    } else if (_Jump == k) {
      shoutOnHero(ev::kJumpOn);
      setAndNotify(_JumpID, static_cast<double>(t.finger));
    }
  }
  if (const ActorRef prefs = _mobPrefs.get();
      prefs && inside(t.x, kPrefsX, prefs->getWidth()) && inside(t.y, kPrefsY, prefs->getHeight()))
    setAndNotify(_PrefsSwitch, true);
  if (const ActorRef recon = _mobRecon.get();
      recon && inside(t.x, reconX(), recon->getWidth()) && inside(t.y, h - recon->getHeight(), recon->getHeight())) {
    setAndNotify(_ReconID, static_cast<double>(t.finger));
    setAndNotify(_ReconMode, true);
  }
}

void Design_775_775_MobileHUD::touchEnded(const TouchPoint& t) {
  if (!isEnabled() || !_Mobile || !_IsAlive) return;
  const double id = static_cast<double>(t.finger);
  // Releases go by finger, not by position, so sliding off a button before letting go still ends
  // its action.
  if (id == _FireID) shoutOnHero(ev::kFireOff);
  if (id == _JumpID) shoutOnHero(ev::kJumpOff);
  if (id == _ReconID) setAndNotify(_ReconMode, false);
}

void Design_775_775_MobileHUD::fire(const Value& now) {
  if (!isEnabled() || !isTrue(now) || !_Mobile || _Paused) return;
  // The load is read afresh from the hero, because the copy may date from before the last shot or
  // reload.
  readLoad();
  const ActorRef button = _mobFire.get();
  if (_Load >= 1) {
    shoutOnHero(ev::kFireOn);
    // The last round: the button shows that the next touch reloads.
    if (button) button->setAnimation(_Load > 1 ? "fire" : "reload");
  } else if (_Load == 0) {
    shoutOnHero(ev::kReloader);
    // The button is fetched again when the time is up, since it may no longer be alive after 900
    // ms.
    runLater(kReloadShownMs, [this] {
      if (ActorRef b = _mobFire.get(); b && b->isAlive()) b->setAnimation("fire");
    });
  }
  // Puts the trigger back so that the next touch on fire is a change again.
  setAndNotify(_DidFire, false);
  shoutToScene(ev::kUpdateLoad);
}

void Design_775_775_MobileHUD::openPrefs(const Value& now) {
  if (!isEnabled() || !isTrue(now) || !_Mobile) return;
  // The joystick is removed and its flag cleared before the scene switches, so the flag does not
  // report one that is gone.
  if (game::gameFlag(*this, ga::kCreatedJoystick)) {
    removeJoystick(game::kHeroJoystick);
    setGameAttribute(ga::kCreatedJoystick, false);
  }
  stopAllSounds();
  switchScene(Value(game::scene::kPrefs), Transition{}, createCrossfadeTransition(kCrossfadeSeconds));
}

}  // namespace dx
