// The score store, as the hub's STORE tab and the preferences' STORE tab both run it: four
// items bought with the career score "PlayerScore" through a confirm box, by mouse or pad.
// The two tabs are twins; each tells this class only where its tab flag comes from, how long
// it waits before reading it, and the few ways its tab differs (the Twin below). Everything
// else, the items, the buy test, the layout, the purchase and its save, the pad focus and the
// desktop face, is written once here.
#pragma once

#include <array>
#include <functional>

#include "platform/script/script.h"

namespace dx::game {

class StoreTab : public SceneScript {
 public:
  // How one store differs from the other.
  struct Twin {
    // Tells the scene after each purchase, so the hub's statistics redraw the upgrades.
    bool announcesPurchases;
    // Writes "HitX" or "VestX" a second time after the upgrade's own handler has.
    bool writesUpgradeTwice;
    // The pad finds its way through the store in the touch build too.
    bool padOnTouch;
  };

  // An item on sale. An upgrade is owned once bought; the others can be bought again and again.
  struct Item {
    const char* label;
    const char* price;  // as drawn, with its thousands separator
    double cost;
    Attr<bool> StoreTab::*effect;  // set true to carry the purchase out
    Attr<bool> StoreTab::*owned;   // null for the supplies
    const char* ownedName;         // the game attribute that keeps it owned
    Attr<ActorRef> StoreTab::*button;
  };
  static const std::array<Item, 4> kItems;

  // The buy test of item k (1 to 4): strictly more score than the price, and an upgrade not
  // owned yet. The button's face, the opening of the confirm box and the purchase all ask it.
  bool canBuy(int k) const;

  DX_ATTR(ActorRef, _StoreBuy1, "Store_Buy1");
  DX_ATTR(ActorRef, _StoreBuy2, "Store_Buy2");
  DX_ATTR(ActorRef, _StoreBuy3, "Store_Buy3");
  DX_ATTR(ActorRef, _StoreBuy4, "Store_Buy4");
  DX_ATTR(ActorRef, _ConfirmPurchase, "ConfirmPurchase");
  DX_ATTR(ActorRef, _DenyPurchase, "DenyPurchase");
  DX_ATTR(bool, _Mobile, "Mobile", false);
  // The confirm box is open, for the item in _ConfirmIndex (0: none).
  DX_ATTR(bool, _PurchaseConfirmation, "Purchase_Confirmation", false);
  // The hub's tab flag; the preferences' store declares it too and never uses it.
  DX_ATTR(bool, _t4, "t4", false);
  DX_ATTR(double, _ConfirmIndex, "Confirm_Index", 0);
  // Set true to lay the buttons out again; the layout sets it back.
  DX_ATTR(bool, _recalc, "recalc", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  // The pad's focus: item 1 to 4, or in the box 1 CONFIRM and 2 GO BACK.
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(double, _PlayerScore, "PlayerScore", 0);
  DX_ATTR(bool, _HitX, "HitX", false);
  DX_ATTR(bool, _VestX, "VestX", false);
  DX_ATTR(bool, _100rounds, "100 rounds", false);
  DX_ATTR(bool, _10grenades, "10 grenades", false);
  DX_ATTR(double, _PlayerAmmo, "PlayerAmmo", 0);
  DX_ATTR(double, _PlayerGrenades, "PlayerGrenades", 0);

  void init() override;

 protected:
  StoreTab(Engine& engine, Twin twin) : SceneScript(engine), twin_(twin) {}

  // The flag that is true while this store's tab is the open one.
  virtual Attr<bool>& tabOpen() = 0;
  // After the item buttons are made: a twin's own actors.
  virtual void createExtras() {}
  // Before the shared handlers: a twin's own registrations.
  virtual void registerFirst() {}
  // When the tab closes, after the store's own buttons: a twin's own actors.
  virtual void parkExtras() {}

  // The tab bar has shouted: after the wait, the flag is read and announced, then the layout runs.
  void readTabLater(double ms, std::function<bool()> read);
  ActorRef create(Attr<ActorRef>& into, int type, double x, double y, int layer);
  static void park(const ActorRef& a);

 private:
  ActorRef& buttonOf(int k) { return (this->*kItems[k - 1].button).ref(); }
  void registerEffects();
  void layOut();
  void highlight();
  void clearHighlight();
  // A press (or pad start) on item k: the box opens when the item can be bought.
  void select(int k);
  void confirm();
  void purchase(int k);
  void close();
  void save();
  void refresh(Attr<double>& copy, const char* from);
  void drawDesktopFace(Graphics& g);
  bool padActs();

  Twin twin_;
  // The press that opened the box does not also press CONFIRM where it appears.
  bool openedByThisPress_ = false;
};

}  // namespace dx::game
