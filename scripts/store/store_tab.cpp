/*
 * Runs the score store shared by the tabs built on it: its buttons, drawn texts, mouse and pad
 * input, and the purchase. Input goes through select, which opens the confirm box, and then
 * confirm, which buys, closes the box and saves. A purchase only sets the item's effect attribute;
 * the listeners from registerEffects change the game attributes and refresh the tab's copies.
 * Handlers ask for a new layout by setting _recalc, and for new button alphas by setting
 * _GamepadCalc. _PurchaseConfirmation tells input, layout and drawing whether the list or the box
 * is in use.
 */
#include "scripts/store/store_tab.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/values.h"

namespace dx::game {

namespace {

constexpr int kItemType = 1215, kBoxButtonType = 1097;
constexpr double kCreatedItems = -100, kCreatedBox = -200, kParked = -300;
// The item column stands right of the middle, one row every 40 pixels from the top row.
constexpr double kItemOffset = 125, kItemTop = 80, kRowStep = 40;
constexpr double kConfirmTop = 100, kDenyTop = 170;
constexpr double kPadStepMs = 100;
constexpr double kFocused = 1.0, kDimmed = 0.5;

// The faces' lists, row by row. A row with font 0 keeps the font of the row before.
enum class Place { Centred, LeftColumn, StockAmount, Price, LeftOfMiddle, RightOfMiddle };
// One drawn line: a fixed text, or a number read afresh at each drawing. A row without text must
// have a number, and the first row of a list must name a font, because drawFace starts each time
// with none.
struct Row {
  int font;
  const char* text;                // null: the number below
  Attr<double> StoreTab::*number;  // drawn as "%.15g"
  Place place;
  double y;
  Attr<bool> StoreTab::*hiddenWhen;  // null: always drawn
};
// The item texts stand at 85, 125, 165 and 205, in the same steps of 40 as the buttons layOut puts
// at 80, 120, 160 and 200. Change both together.
const Row kRows[] = {
    {1279, "SCORE", nullptr, Place::Centred, 57, nullptr},
    {1217, nullptr, &StoreTab::_PlayerScore, Place::Centred, 40, nullptr},
    {567, "AMMO", nullptr, Place::LeftColumn, 100, nullptr},
    {0, "GRENADES", nullptr, Place::LeftColumn, 140, nullptr},
    {0, nullptr, &StoreTab::_PlayerAmmo, Place::StockAmount, 100, nullptr},
    {0, nullptr, &StoreTab::_PlayerGrenades, Place::StockAmount, 140, nullptr},
    {1217, "+100 ROUNDS AMMO", nullptr, Place::LeftColumn, 85, nullptr},
    {0, "+10 GRENADES", nullptr, Place::LeftColumn, 125, nullptr},
    {0, "HIT POWER x2", nullptr, Place::LeftColumn, 165, nullptr},
    {0, "BODY ARMOR x2", nullptr, Place::LeftColumn, 205, nullptr},
    {1218, "5,000", nullptr, Place::Price, 85, nullptr},
    {0, "5,000", nullptr, Place::Price, 125, nullptr},
    {0, "150,000", nullptr, Place::Price, 165, &StoreTab::_HitX},
    {0, "150,000", nullptr, Place::Price, 205, &StoreTab::_VestX},
};
// The touch face: a title, the score beside its label, no stock, no plus signs.
const Row kTouchRows[] = {
    {854, "STORE", nullptr, Place::Centred, 0, nullptr},
    {871, "SCORE", nullptr, Place::LeftOfMiddle, 45, nullptr},
    {0, nullptr, &StoreTab::_PlayerScore, Place::RightOfMiddle, 45, nullptr},
    {1217, "100 ROUNDS AMMO", nullptr, Place::LeftColumn, 85, nullptr},
    {0, "10 GRENADES", nullptr, Place::LeftColumn, 125, nullptr},
    {0, "HIT POWER x2", nullptr, Place::LeftColumn, 165, nullptr},
    {0, "BODY ARMOR x2", nullptr, Place::LeftColumn, 205, nullptr},
    {1218, "5,000", nullptr, Place::Price, 85, nullptr},
    {0, "5,000", nullptr, Place::Price, 125, nullptr},
    {0, "150,000", nullptr, Place::Price, 165, &StoreTab::_HitX},
    {0, "150,000", nullptr, Place::Price, 205, &StoreTab::_VestX},
};
const Row kBoxRows[] = {
    {871, "CONFIRM", nullptr, Place::Centred, 115, nullptr},
    {0, "GO BACK", nullptr, Place::Centred, 185, nullptr},
};
constexpr double kLeftColumn = 170, kStockGap = 30, kScoreGap = 50;

}  // namespace

// Item k, counted from 1, is row k - 1, and kSupplies refers to the first two rows by number.
// Supplies have no owned attribute and can be bought again. For an upgrade the effect and the
// owned attribute are the same one, so buying it also marks it as owned.
const std::array<StoreTab::Item, 4> StoreTab::kItems = {{
    {"+100 ROUNDS AMMO", "5,000", 5000, &StoreTab::_100rounds, nullptr, nullptr, &StoreTab::_StoreBuy1},
    {"+10 GRENADES", "5,000", 5000, &StoreTab::_10grenades, nullptr, nullptr, &StoreTab::_StoreBuy2},
    {"HIT POWER x2", "150,000", 150000, &StoreTab::_HitX, &StoreTab::_HitX, ga::kHitX, &StoreTab::_StoreBuy3},
    {"BODY ARMOR x2", "150,000", 150000, &StoreTab::_VestX, &StoreTab::_VestX, ga::kVestX, &StoreTab::_StoreBuy4},
}};

bool StoreTab::canBuy(int k) const {
  if (k < 1 || k > 4) return false;
  const Item& item = kItems[k - 1];
  // The score must be above the cost: 5000 points buy no ammo, 5001 do.
  return _PlayerScore > item.cost && !(item.owned && (this->*item.owned).get());
}

ActorRef StoreTab::create(Attr<ActorRef>& into, int type, double x, double y, int layer) {
  setAndNotify(into, createRecycledActor(getActorType(type), x, y, layer));
  return into;
}

// Parked actors are moved off screen, not destroyed, so layOut can bring the same ones back.
void StoreTab::park(const ActorRef& a) {
  a->setX(kParked);
  a->setY(kParked);
}

// The flag is read when the delay ends, not when the event arrives. It is stored before _recalc is
// set, because the _recalc listener lays out nothing while the tab counts as closed.
void StoreTab::readTabLater(double ms, std::function<bool()> read) {
  runLater(ms, [this, read = std::move(read)] {
    setAndNotify(tabOpen(), read());
    setAndNotify(_recalc, true);
  });
}

void StoreTab::init() {
  _Mobile = isMobileTrue(*this);
  _Gamepad = gameFlag(*this, ga::kGamepad);
  // Asked before anything listens: the first highlight waits for a pad press.
  if (_Gamepad) _GamepadCalc = true;
  for (const Item& item : kItems)
    create(this->*item.button, kItemType, kCreatedItems, kCreatedItems, FRONT)->setAnimation("Buy");
  createExtras();
  create(_ConfirmPurchase, kBoxButtonType, kCreatedBox, kCreatedBox, FRONT)->setAnimation("3");
  create(_DenyPurchase, kBoxButtonType, kCreatedBox, kCreatedBox, FRONT)->setAnimation("1");
  _PlayerScore = countAttribute(*this, ga::kPlayerScore);
  _PlayerAmmo = countAttribute(*this, ga::kAmmunition);
  _PlayerGrenades = countAttribute(*this, ga::kGrenades);
  // Loaded before registerEffects adds its listeners; otherwise an upgrade owned from earlier
  // could be taken for a new purchase and charged again.
  _HitX = gameFlag(*this, ga::kHitX);
  _VestX = gameFlag(*this, ga::kVestX);
  _GamepadIndex = 1;

  registerFirst();
  onChange(tabOpen(), [this](const Value& v) {
    if (!isEnabled() || isTrue(v)) return;
    for (const Item& item : kItems) park(this->*item.button);
    // The confirm box leaves with its tab too (it would stand over the next tab); it stays
    // open and comes back with the tab.
    park(_ConfirmPurchase);
    park(_DenyPurchase);
    parkExtras();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && !_Mobile && tabOpen()) drawFace(g, false);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && _Mobile && tabOpen()) drawFace(g, true);
  });
  onChange(_recalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v) && tabOpen()) layOut();
  });
  // Either attribute turning true redraws the highlight: _Gamepad when the pad comes into use,
  // _GamepadCalc after a pad press.
  for (Attr<bool>* pulse : {&_GamepadCalc, &_Gamepad})
    onChange(*pulse, [this](const Value& v) {
      if (isEnabled() && isTrue(v)) highlight();
    });
  onChange(_Gamepad, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) clearHighlight();
  });
  // This listener must stay ahead of the next one, which sees the same press. It clears the mark
  // and select may set it, so a press that has just opened the box cannot also confirm or deny in
  // it.
  addMousePressedListener([this] {
    openedByThisPress_ = false;
    if (!isEnabled() || !tabOpen()) return;
    // An open box needs no test here, since layOut parks the item buttons while it is up.
    for (int k = 1; k <= 4; ++k)
      if (buttonOf(k)->isMouseDown()) select(k);
  });
  addMousePressedListener([this] {
    if (!isEnabled() || !tabOpen() || !_PurchaseConfirmation || openedByThisPress_) return;
    if (_ConfirmPurchase->isMouseDown())
      confirm();
    else if (_DenyPurchase->isMouseDown())
      close();
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!padActs()) return;
    const double focus = _GamepadIndex;
    // The focus has two meanings: 1 to 4 is an item of the list, while in the box 1 is confirm and
    // 2 is go back. "0, 3" lowers it and "0, 0" raises it, and it stops at the ends instead of
    // wrapping.
    if (_PurchaseConfirmation) {
      if (button == "0, 3" && focus == 2)
        setAndNotify(_GamepadIndex, 1);
      else if (button == "0, 0" && focus == 1)
        setAndNotify(_GamepadIndex, 2);
    } else {
      if (button == "0, 3" && focus > 1)
        setAndNotify(_GamepadIndex, focus - 1);
      else if (button == "0, 0" && focus < 4)
        setAndNotify(_GamepadIndex, focus + 1);
    }
    // Sent for each press that gets this far, moved or not. After a start press the delay lets the
    // listener below switch between list and box and reset the focus before the highlight is
    // drawn.
    runLater(kPadStepMs, [this] {
      setAndNotify(_GamepadCalc, true);
      setAndNotify(_recalc, true);
    });
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!game::isPadStart(button) || !padActs()) return;
    const double focus = _GamepadIndex;
    if (_PurchaseConfirmation) {
      if (focus == 1)
        confirm();
      else if (focus == 2)
        close();
    } else if (focus >= 1 && focus <= 4 && focus == std::floor(focus)) {
      // The index is a double, so the whole-number test above keeps a value like 2.5 from being
      // cut down to item 2.
      select(static_cast<int>(focus));
    }
    // The focus starts over in either direction: on confirm when the box has just opened, on the
    // first item when it has just closed.
    setAndNotify(_GamepadIndex, 1);
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) opstab::wakePadLater(*this, _Gamepad, opstab::PadSource::GameAttribute);
  });
  registerEffects();
}

bool StoreTab::padActs() { return isEnabled() && tabOpen() && (twin_.padOnTouch || !_Mobile) && _Gamepad; }

// Each effect runs inside the purchase that sets its attribute: the score and the goods
// change together, so no moment holds the one without the other.
void StoreTab::registerEffects() {
  for (const Item& item : kItems) {
    if (!item.owned) continue;
    // The effect stays true, as it is also the owned mark. The listener may hold a reference to
    // the item because kItems is static.
    onChange(this->*item.effect, [this, &item](const Value& v) {
      if (!isEnabled() || !isTrue(v)) return;
      setGameAttribute(item.ownedName, true);
      setGameAttribute(ga::kPlayerScore, countAttribute(*this, ga::kPlayerScore) - item.cost);
      refresh(_PlayerScore, ga::kPlayerScore);
      setAndNotify(_recalc, true);
    });
  }
  // The supplies refresh the three copies each in its own order.
  struct Copy {
    Attr<double> StoreTab::*copy;
    const char* from;
  };
  constexpr Copy kScore{&StoreTab::_PlayerScore, ga::kPlayerScore}, kAmmo{&StoreTab::_PlayerAmmo, ga::kAmmunition},
      kGrenadeCount{&StoreTab::_PlayerGrenades, ga::kGrenades};
  struct Supply {
    int item;
    const char* stock;
    double amount;
    std::array<Copy, 3> copies;
  };
  // Static because the listeners keep references to these rows after the function has returned.
  static const Supply kSupplies[] = {{1, ga::kAmmunition, 100, {kAmmo, kGrenadeCount, kScore}},
                                     {2, ga::kGrenades, 10, {kScore, kAmmo, kGrenadeCount}}};
  for (const Supply& s : kSupplies)
    onChange(this->*kItems[s.item - 1].effect, [this, &s](const Value& v) {
      if (!isEnabled() || !isTrue(v)) return;
      // Both sums start from the game attributes, not from the tab's copies. With 40 rounds and
      // 12,000 points, buying ammo leaves 140 rounds and 7,000 points, which the copies then read
      // back.
      setGameAttribute(s.stock, countAttribute(*this, s.stock) + s.amount);
      setGameAttribute(ga::kPlayerScore, countAttribute(*this, ga::kPlayerScore) - kItems[s.item - 1].cost);
      for (const Copy& c : s.copies) refresh(this->*c.copy, c.from);
      // Back to false so the same supply can be bought again; this listener ignores the false.
      setAndNotify(this->*kItems[s.item - 1].effect, false);
      setAndNotify(_recalc, true);
    });
}

void StoreTab::refresh(Attr<double>& copy, const char* from) { setAndNotify(copy, countAttribute(*this, from)); }

void StoreTab::layOut() {
  const double c = getScreenWidth() / 2;
  if (!_PurchaseConfirmation) {
    for (int k = 1; k <= 4; ++k) {
      ActorRef& b = buttonOf(k);
      // Centred 125 right of the middle: with the middle at 320 and a button 60 wide, x is 415.
      b->setX(c - b->getWidth() / 2 + kItemOffset);
      b->setY(kItemTop + (k - 1) * kRowStep);
      const Attr<bool> StoreTab::*owned = kItems[k - 1].owned;
      // Ownership is asked first, because canBuy is also false for an owned upgrade, which would
      // then show "Blank" instead of "Installed".
      b->setAnimation(owned && (this->*owned).get() ? "Installed" : canBuy(k) ? "Buy" : "Blank");
    }
    park(_ConfirmPurchase);
    park(_DenyPurchase);
  } else {
    _ConfirmPurchase->setX(c - _ConfirmPurchase->getWidth() / 2);
    _ConfirmPurchase->setY(kConfirmTop);
    _DenyPurchase->setX(c - _DenyPurchase->getWidth() / 2);
    _DenyPurchase->setY(kDenyTop);
    for (const Item& item : kItems) park(this->*item.button);
  }
  // Ends the request; the listener that called this acts only on true.
  setAndNotify(_recalc, false);
}

void StoreTab::highlight() {
  const double focus = _GamepadIndex;
  if (_PurchaseConfirmation) {
    if (focus == 1 || focus == 2) {
      _ConfirmPurchase->setAlpha(focus == 1 ? kFocused : kDimmed);
      _DenyPurchase->setAlpha(focus == 2 ? kFocused : kDimmed);
    }
    return;
  }
  if (focus >= 1 && focus <= 4)
    for (int k = 1; k <= 4; ++k) buttonOf(k)->setAlpha(k == focus ? kFocused : kDimmed);
  setAndNotify(_GamepadCalc, false);
}

// Without the pad no button has the focus, so those of the list or box in use return to full
// alpha.
void StoreTab::clearHighlight() {
  const double focus = _GamepadIndex;
  if (_PurchaseConfirmation) {
    if (focus == 1 || focus == 2)
      for (ActorRef a : {_ConfirmPurchase.get(), _DenyPurchase.get()}) a->setAlpha(kFocused);
    return;
  }
  if (focus >= 1 && focus <= 4)
    for (int k = 1; k <= 4; ++k) buttonOf(k)->setAlpha(kFocused);
  setAndNotify(_GamepadCalc, false);
}

// Buys nothing yet. An item that cannot be bought leaves the box closed and only causes a new
// layout.
void StoreTab::select(int k) {
  if (canBuy(k)) {
    setAndNotify(_ConfirmIndex, k);
    setAndNotify(_PurchaseConfirmation, true);
    openedByThisPress_ = true;
  }
  setAndNotify(_recalc, true);
}

// The order matters: close sets _ConfirmIndex to 0, which canBuy refuses, so the purchase must
// come first, and the save must follow it to store the new score and goods.
void StoreTab::confirm() {
  purchase(checkedInt(_ConfirmIndex));
  close();
  save();
}

void StoreTab::purchase(int k) {
  if (!canBuy(k)) return;
  const Item& item = kItems[k - 1];
  // The listener from registerEffects takes the points and hands over the goods within this call.
  setAndNotify(this->*item.effect, true);
  // Repeats the value the effect has stored. It charges nothing more, since the charge hangs on
  // the tab's own attribute.
  if (twin_.writesUpgradeTwice && item.owned) setGameAttribute(item.ownedName, true);
  // Comes last, so a listener in the scene finds the score and the goods already changed.
  if (twin_.announcesPurchases) shoutToScene(ev::kBuyStuff);
}

void StoreTab::close() {
  setAndNotify(_ConfirmIndex, 0);
  setAndNotify(_PurchaseConfirmation, false);
  setAndNotify(_recalc, true);
}

// The purchase is saved at once, while the scene still stands: a save left for later would
// be dropped by leaving the scene, and the purchase with it. A save that fails changes
// nothing in play: the score and the goods stay together in memory, and the next save of
// any screen stores both, so the purchase is neither lost nor granted again.
void StoreTab::save() {
  saveGame(game::kSaveSlot, [this](bool ok) {
    if (!ok)
      trace("The store could not save the purchase to " + std::string(game::kSaveSlot) + "; the next save keeps it.");
  });
}

void StoreTab::drawFace(Graphics& g, bool touch) {
  const double c = getScreenWidth() / 2;
  const Font* font = nullptr;
  // Takes its list as auto because the row arrays differ in length and so in type.
  auto drawRows = [&](const auto& rows) {
    for (const Row& row : rows) {
      // Done before the hidden test, so a hidden row still passes its font on to the rows after
      // it.
      if (row.font) {
        font = getFont(row.font);
        g.setFont(font);
      }
      if (row.hiddenWhen && (this->*row.hiddenWhen).get()) continue;
      const std::string text = row.text ? std::string(row.text) : numberToText(this->*row.number);
      // Brings the measured width to the scale of the coordinates used here: 120 at an engine
      // scale of 2 counts as 60.
      const double w = getTextWidth(font, text) / engineScale();
      // Centred unless a place below says otherwise. Prices centre on the same line as the item
      // buttons, while a stock amount ends 30 left of the middle: with the middle at 320 and a
      // width of 40 it runs from 250 to 290.
      double x = c - w / 2;
      if (row.place == Place::LeftColumn)
        x = c - kLeftColumn;
      else if (row.place == Place::StockAmount)
        x = c - w - kStockGap;
      else if (row.place == Place::Price)
        x = c - w / 2 + kItemOffset;
      else if (row.place == Place::LeftOfMiddle)
        x = c - w / 2 - kScoreGap;
      else if (row.place == Place::RightOfMiddle)
        x = c - w / 2 + kScoreGap;
      g.drawString(text, x, row.y);
    }
  };
  // The box comes first, as it replaces the list on both faces.
  if (_PurchaseConfirmation)
    drawRows(kBoxRows);
  else if (touch)
    drawRows(kTouchRows);
  else
    drawRows(kRows);
}

}  // namespace dx::game
