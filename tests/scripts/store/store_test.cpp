// The score store, in the hub and in the preferences: the item faces and buy tests, the
// confirm box, each purchase with its save, the pad's focus and confirm, the desktop face,
// and the few ways the two stores differ, side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "scripts/store/Design_838_838_PrefsStore.h"
#include "support/packs/store_pack.h"

namespace dx::testing {
namespace {

using Attributes = std::vector<std::pair<std::string, Value>>;
// Nearly every test runs once in each store, with the same expectations unless a case says
// otherwise.
const int kBothStores[] = {store::kHub, store::kPrefs};

// The slot as a restarted game would find it; null when nothing was saved.
nlohmann::json savedSlot(const SceneHarness& scene) {
  // Read from the file itself and not from the running game, so a purchase that only changed
  // memory does not pass for a saved one.
  std::ifstream in(scene.saveDir() / "mySave.json");
  if (!in) return nullptr;
  return nlohmann::json::parse(in)["attributes"];
}

// The animation names of items 1 to 4 in order: rounds, grenades, hit power, body armour.
std::vector<std::string> faces(const StoreScene& s) {
  std::vector<std::string> out;
  for (int k = 1; k <= 4; ++k) out.push_back(s.item(k)->getAnimation());
  return out;
}

// Buttons out of use are parked at negative coordinates, so the signs of x and y are enough. The
// right and bottom edges are not checked.
bool onScreen(const ActorRef& a) { return a->getX() >= 0 && a->getY() >= 0; }

// Finds the first text that matches exactly. The pointer leads into the caller's vector, so it
// must not be used after that vector is gone.
const DrawnText* drawnText(const std::vector<DrawnText>& texts, const std::string& text) {
  auto it = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  return it == texts.end() ? nullptr : &*it;
}

TEST(Store, EachItemShowsWhetherItCanBeBoughtAndOnlyABuyableOneOpensTheBox) {
  struct Case {
    double score;
    bool hit, vest;
    std::vector<std::string> faces;
  };
  // The score must be above the price, not equal to it: 5000 leaves items 1 and 2 blank and 5001
  // opens them, and 150000 and 150001 do the same for items 3 and 4. An owned upgrade shows
  // "Installed" whatever the score, even at 0.
  const std::vector<Case> cases = {
      {0, false, false, {"Blank", "Blank", "Blank", "Blank"}},
      {5000, false, false, {"Blank", "Blank", "Blank", "Blank"}},
      {5001, false, false, {"Buy", "Buy", "Blank", "Blank"}},
      {150000, false, false, {"Buy", "Buy", "Blank", "Blank"}},
      {150001, false, false, {"Buy", "Buy", "Buy", "Buy"}},
      {150001, true, false, {"Buy", "Buy", "Installed", "Buy"}},
      {0, false, true, {"Blank", "Blank", "Blank", "Installed"}},
  };
  for (int where : kBothStores)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(where) + " score " + std::to_string(c.score) + (c.hit ? " hit" : "") +
                   (c.vest ? " vest" : ""));
      for (int k = 1; k <= 4; ++k) {
        // A new scene for each item, because a press on a buyable one leaves the box open and the
        // item buttons away.
        StoreScene s(where, {{"PlayerScore", c.score}, {"HitX", c.hit}, {"VestX", c.vest}});
        s.open();
        s.chooseStore();
        // All four scenes of a case start alike, so the faces are compared only once.
        if (k == 1) {
          EXPECT_EQ(faces(s), c.faces);
        }
        s.click(s.item(k));
        const bool buyable = c.faces[k - 1] == "Buy";
        EXPECT_EQ(s.boxOpen(), buyable) << "item " << k;
        // Holds the number of the item waiting for confirmation, or 0 while no box is open.
        EXPECT_EQ(s.value("_ConfirmIndex"), Value(buyable ? k : 0));
        // A press on an item only opens the box: it never buys.
        EXPECT_EQ(s.game("PlayerScore"), Value(c.score));
        // The box takes the place of the items: when its buttons come on screen, the item buttons
        // leave, and the other way round.
        EXPECT_EQ(onScreen(s.confirmButton()), buyable);
        EXPECT_EQ(onScreen(s.item(k)), !buyable);
      }
    }
}

TEST(Store, ConfirmingBuysTheItemOnceAndSavesItWhileGoBackChangesNothing) {
  struct Case {
    int item;
    double score, ammo, grenades;
    double endScore, endAmmo, endGrenades;
    bool endHit, endVest;
  };
  // Each row subtracts the price and adds the goods. In the first, 12000 - 5000 leaves 7000 and 20
  // + 100 rounds make 120. In the second, 5001 is just enough and leaves 1, with 5 + 10 grenades.
  // The upgrades cost 150000 and leave the stock alone.
  const std::vector<Case> cases = {
      {1, 12000, 20, 5, 7000, 120, 5, false, false},
      {2, 5001, 20, 5, 1, 20, 15, false, false},
      {3, 150001, 20, 5, 1, 20, 5, true, false},
      {4, 200000, 20, 5, 50000, 20, 5, false, true},
  };
  for (int where : kBothStores)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(where) + " item " + std::to_string(c.item));
      const Attributes start = {{"PlayerScore", c.score},
                                {"Ammunition", c.ammo},
                                {"Grenades", c.grenades},
                                {"HitX", false},
                                {"VestX", false}};
      {
        StoreScene s(where, start);
        s.open();
        s.chooseStore();
        s.click(s.item(c.item));
        s.clearEvents();
        // Null if nothing has been saved by now. The comparison after GO BACK then demands that
        // there is still no save.
        const nlohmann::json before = savedSlot(s);
        s.click(s.backButton());
        EXPECT_FALSE(s.boxOpen());
        EXPECT_EQ(s.game("PlayerScore"), Value(c.score));
        EXPECT_EQ(s.game("Ammunition"), Value(c.ammo));
        EXPECT_EQ(s.eventCount("BUYSTUFF"), 0);
        EXPECT_EQ(savedSlot(s), before) << "GO BACK saved";
        EXPECT_TRUE(onScreen(s.item(c.item)));
      }
      // Starts over from the same attributes, so the purchase is not measured on a scene that has
      // already been through GO BACK.
      StoreScene s(where, start);
      s.open();
      s.chooseStore();
      s.click(s.item(c.item));
      // Forgets the events recorded up to here, before the press that buys.
      s.clearEvents();
      s.click(s.confirmButton());
      EXPECT_FALSE(s.boxOpen());
      EXPECT_EQ(s.value("_ConfirmIndex"), Value(0));
      EXPECT_EQ(s.game("PlayerScore"), Value(c.endScore));
      EXPECT_EQ(s.game("Ammunition"), Value(c.endAmmo));
      EXPECT_EQ(s.game("Grenades"), Value(c.endGrenades));
      EXPECT_EQ(s.game("HitX"), Value(c.endHit));
      EXPECT_EQ(s.game("VestX"), Value(c.endVest));
      // The store's own copies follow, for its face and its next buy test.
      EXPECT_EQ(s.value("_PlayerScore"), Value(c.endScore));
      EXPECT_EQ(s.value("_PlayerAmmo"), Value(c.endAmmo));
      EXPECT_EQ(s.value("_PlayerGrenades"), Value(c.endGrenades));
      // Both flags have to read false after every purchase, also in the rows that bought rounds or
      // grenades.
      EXPECT_EQ(s.value("_100rounds"), Value(false));
      EXPECT_EQ(s.value("_10grenades"), Value(false));
      // Saved at once, so leaving the scene straight after cannot lose it.
      const nlohmann::json slot = savedSlot(s);
      // Must stop the test when there is no save: the slot is a const json value, and looking up a
      // key in a null one throws.
      ASSERT_FALSE(slot.is_null());
      EXPECT_EQ(slot["PlayerScore"], c.endScore);
      EXPECT_EQ(slot["Ammunition"], c.endAmmo);
      EXPECT_EQ(slot["Grenades"], c.endGrenades);
      EXPECT_EQ(slot["HitX"], c.endHit);
      EXPECT_EQ(slot["VestX"], c.endVest);
      EXPECT_TRUE(onScreen(s.item(1)));
      EXPECT_FALSE(onScreen(s.confirmButton()));
    }
}

TEST(Store, OnePressNeverBothOpensTheBoxAndConfirmsEvenWhereTheButtonsOverlap) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"PlayerScore", 12000}, {"Ammunition", 20}});
    // Item buttons wide enough to reach under the place where CONFIRM appears.
    for (Animation& a : s.resources.types.at(store::kItemType).animations) a.width = 300;
    s.open();
    s.chooseStore();
    // This point lies on the widened item button and, once the box is open, on CONFIRM as well.
    const double x = 250, y = 105;
    // Press and release are sent one by one, with a step for each, so the whole press happens at
    // the same spot while the buttons change under it.
    s.mouse(x, y, true);
    s.step();
    s.mouse(x, y, false);
    s.step();
    ASSERT_TRUE(s.boxOpen());
    // Guards the set-up: if CONFIRM were elsewhere, the unchanged score below would prove nothing.
    ASSERT_TRUE(s.confirmButton()->getX() < x && s.confirmButton()->getY() < y) << "the buttons do not overlap";
    EXPECT_EQ(s.game("PlayerScore"), Value(12000));
    // Only this second press buys, and it does so on the way down, before any release: 12000 -
    // 5000 = 7000.
    s.mouse(x, y, true);
    s.step();
    EXPECT_EQ(s.game("PlayerScore"), Value(7000));
    EXPECT_EQ(s.game("Ammunition"), Value(120));
  }
}

TEST(Store, AmmunitionCanBeBoughtUntilTheScoreIsNoLongerAboveThePrice) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"PlayerScore", 20000}, {"Ammunition", 20}});
    s.open();
    s.chooseStore();
    // The score goes 20000, 15000, 10000, 5000. The third purchase still finds 10000, but 5000 is
    // not above the price, so the item turns blank. Three times 100 rounds on top of 20 make 320.
    for (int i = 0; i < 3; ++i) {
      s.click(s.item(1));
      s.click(s.confirmButton());
    }
    EXPECT_EQ(s.game("PlayerScore"), Value(5000));
    EXPECT_EQ(s.game("Ammunition"), Value(320));
    EXPECT_EQ(s.item(1)->getAnimation(), "Blank");
    s.click(s.item(1));
    EXPECT_FALSE(s.boxOpen());
  }
}

TEST(Store, AnUpgradeBoughtIsInstalledLosesItsPriceAndCannotBeChosenAgain) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    // After the purchase 250000 remain, still above the price, so it is ownership and not the
    // score that closes the item.
    StoreScene s(where, {{"PlayerScore", 400000}});
    s.open();
    s.chooseStore();
    s.click(s.item(3));
    s.click(s.confirmButton());
    EXPECT_EQ(s.game("PlayerScore"), Value(250000));
    EXPECT_EQ(s.item(3)->getAnimation(), "Installed");
    s.draw();
    const auto texts = s.texts();
    EXPECT_NE(drawnText(texts, "HIT POWER x2"), nullptr);
    // The one price of 150,000 left is the armour's. The name of the bought upgrade is still
    // written, but its own price is gone.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "150,000"; }), 1);
    s.click(s.item(3));
    EXPECT_FALSE(s.boxOpen());
    EXPECT_EQ(s.game("PlayerScore"), Value(250000));
  }
}

TEST(Store, TheHubsStatisticsShowABoughtUpgradeAtOnce) {
  StoreScene s(store::kHub, {{"PlayerScore", 400000}, {"HitX", false}});
  s.open();
  s.chooseStore();
  s.click(s.item(3));
  s.click(s.confirmButton());
  // The icon belongs to another behaviour of the hub, the statistics, which has to follow the
  // purchase without the scene being entered again.
  const ActorRef icon = s.behaviour("OpsStats").findAttribute("_HitIcon")->toValue().actor();
  EXPECT_EQ(icon->getAnimation(), "HitOn");
}

TEST(Store, TheConfirmBoxLeavesWithItsTabAndComesBackOpenForTheSameItem) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"PlayerScore", 12000}, {"Grenades", 5}});
    s.open();
    s.chooseStore();
    s.click(s.item(2));
    s.chooseTab(1);
    // The box still counts as open while its tab is closed. Only its buttons and texts go away, so
    // the chosen item is not forgotten.
    EXPECT_TRUE(s.boxOpen());
    for (const ActorRef& a : {s.item(1), s.item(2), s.confirmButton(), s.backButton()}) EXPECT_FALSE(onScreen(a));
    s.draw();
    EXPECT_EQ(drawnText(s.texts(), "CONFIRM"), nullptr);
    s.chooseStore();
    EXPECT_TRUE(onScreen(s.confirmButton()));
    EXPECT_FALSE(onScreen(s.item(2)));
    // Buys item 2, chosen before the tab was left: 5 + 10 grenades for 5000.
    s.click(s.confirmButton());
    EXPECT_EQ(s.game("Grenades"), Value(15));
    EXPECT_EQ(s.game("PlayerScore"), Value(7000));
  }
}

TEST(Store, TheDesktopFaceWritesTheScoreStockItemsAndPricesAroundTheMiddle) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    // The score equals the price of hit power, so that item cannot be bought, yet its price is
    // still written. Only the owned armour loses its price.
    StoreScene s(where, {{"PlayerScore", 150000}, {"Ammunition", 20}, {"Grenades", 5}, {"VestX", true}});
    s.open();
    s.draw();
    EXPECT_EQ(drawnText(s.texts(), "+10 GRENADES"), nullptr) << "drawn while another tab is open";
    s.chooseStore();
    s.draw();
    const auto texts = s.texts();
    // The stage is 480 wide: names start 170 left of the middle, stock ends 30 left of it,
    // prices are centred 125 right of it.
    struct Row {
      const char* text;
      double y;
    };
    for (const Row& r : {Row{"+100 ROUNDS AMMO", 85}, Row{"+10 GRENADES", 125}, Row{"HIT POWER x2", 165},
                         Row{"BODY ARMOR x2", 205}, Row{"AMMO", 100}, Row{"GRENADES", 140}}) {
      const DrawnText* t = drawnText(texts, r.text);
      ASSERT_NE(t, nullptr) << r.text;
      EXPECT_DOUBLE_EQ(t->x, 70) << r.text;
      EXPECT_DOUBLE_EQ(t->y, r.y) << r.text;
    }
    const DrawnText* ammo = drawnText(texts, "20");
    ASSERT_NE(ammo, nullptr);
    // The width is divided by 3 to bring it to the units of x. Adding it gives the right edge,
    // which must be at 240 - 30 = 210.
    EXPECT_NEAR(ammo->x + ammo->width / 3, 210, 1);
    const DrawnText* score = drawnText(texts, "150000");
    ASSERT_NE(score, nullptr);
    // Half the width added to x gives the middle of the text, here the middle of the stage. The
    // price below is checked in the same way at 240 + 125 = 365.
    EXPECT_NEAR(score->x + score->width / 3 / 2, 240, 1);
    EXPECT_DOUBLE_EQ(score->y, 40);
    const DrawnText* price = drawnText(texts, "150,000");
    ASSERT_NE(price, nullptr);
    EXPECT_NEAR(price->x + price->width / 3 / 2, 365, 1);
    EXPECT_DOUBLE_EQ(price->y, 165);  // the armour's price is gone: it is owned
    // Rounds and grenades cost the same, so their price is written twice.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "5,000"; }), 2);
  }
}

TEST(Store, TheTouchFaceHasATitleTheScoreBesideItsLabelAndNoStock) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"IsMobile", true}, {"PlayerScore", 150000}, {"Ammunition", 20}, {"HitX", true}});
    s.open();
    s.chooseStore();
    s.draw();
    const auto texts = s.texts();
    EXPECT_EQ(drawnText(texts, "+10 GRENADES"), nullptr) << "the desktop face is not drawn";
    EXPECT_EQ(drawnText(texts, "AMMO"), nullptr);
    // The title, on the top edge (the tab bar writes its own "STORE" at the bottom).
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "STORE" && t.y == 0; }), 1);
    // The label and the score share one line, with the middle of the stage at 240 between them.
    const DrawnText* label = drawnText(texts, "SCORE");
    const DrawnText* score = drawnText(texts, "150000");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_DOUBLE_EQ(label->y, 45);
    EXPECT_DOUBLE_EQ(score->y, 45);
    EXPECT_LT(label->x, 240);
    EXPECT_GT(score->x, 240);
    // The touch face writes this name without the plus sign, and since texts are matched whole it
    // is not mistaken for the desktop's "+10 GRENADES".
    const DrawnText* grenades = drawnText(texts, "10 GRENADES");
    ASSERT_NE(grenades, nullptr);
    EXPECT_DOUBLE_EQ(grenades->x, 70);
    const DrawnText* price = drawnText(texts, "150,000");
    ASSERT_NE(price, nullptr);
    EXPECT_DOUBLE_EQ(price->y, 205);  // hit power is owned: only the armour keeps its price
  }
}

TEST(Store, TheConfirmBoxAloneIsDrawnWhileItIsOpen) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"PlayerScore", 6000}});
    s.open();
    s.chooseStore();
    s.click(s.item(1));
    s.draw();
    std::vector<std::string> store;
    // Picks out two texts of the box and two of the ordinary face and passes over everything else,
    // such as the tab bar. The order in which they are drawn counts in the comparison.
    for (const DrawnText& t : s.texts())
      if (t.text == "CONFIRM" || t.text == "GO BACK" || t.text == "SCORE" || t.text == "+100 ROUNDS AMMO")
        store.push_back(t.text);
    EXPECT_EQ(store, (std::vector<std::string>{"CONFIRM", "GO BACK"}));
    EXPECT_DOUBLE_EQ(drawnText(s.texts(), "CONFIRM")->y, 115);
    EXPECT_DOUBLE_EQ(drawnText(s.texts(), "GO BACK")->y, 185);
  }
}

TEST(Store, ThePadMovesTheFocusWithinItsBoundsAndShowsItAfterAMoment) {
  struct Case {
    double from;
    const char* button;
    double to;
  };
  // "0, 3" moves the focus up and "0, 0" moves it down, and it stops at items 1 and 4 without
  // wrapping round. "0, 1" does not move it.
  const std::vector<Case> cases = {{1, "0, 3", 1}, {1, "0, 0", 2}, {3, "0, 3", 2}, {4, "0, 0", 4}, {2, "0, 1", 2}};
  for (int where : kBothStores)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(where) + " " + c.button + " from " + std::to_string(c.from));
      StoreScene s(where, {{"Gamepad", true}, {"PlayerScore", 0}});
      s.open();
      s.chooseStore();
      // Puts the focus straight on the starting item, so that each row tests a single press.
      s.store().findAttribute("_GamepadIndex")->assign(s.engine(), Value(c.from));
      s.pad(c.button);
      EXPECT_EQ(s.value("_GamepadIndex"), Value(c.to));
      // The focus number changes with the press, but the fading is checked only after ten more
      // steps, by when the focused item is at full strength and the others at half.
      s.step(10);
      for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(s.item(k)->getAlpha(), k == c.to ? 1.0 : 0.5) << k;
    }
}

TEST(Store, ThePadChoosesConfirmsAndGoesBackLikeTheMouse) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"Gamepad", true}, {"PlayerScore", 20000}, {"Grenades", 5}});
    s.open();
    s.chooseStore();
    s.pad("0, 0");
    s.pad("0, 7");  // item 2
    EXPECT_TRUE(s.boxOpen());
    EXPECT_EQ(s.value("_ConfirmIndex"), Value(2));
    // The same number serves the items and the box. On opening it goes back to 1, which is CONFIRM
    // there, while 2 is GO BACK.
    EXPECT_EQ(s.value("_GamepadIndex"), Value(1));
    s.step(10);
    EXPECT_DOUBLE_EQ(s.confirmButton()->getAlpha(), 1.0);
    EXPECT_DOUBLE_EQ(s.backButton()->getAlpha(), 0.5);
    s.pad("0, 0");
    s.step(10);
    EXPECT_DOUBLE_EQ(s.backButton()->getAlpha(), 1.0);
    s.pad("0, 7");  // GO BACK
    EXPECT_FALSE(s.boxOpen());
    EXPECT_EQ(s.game("Grenades"), Value(5));
    s.step(10);
    // After GO BACK the focus is on item 1 again, not on item 2, from which the box was opened.
    EXPECT_DOUBLE_EQ(s.item(1)->getAlpha(), 1.0);
    EXPECT_DOUBLE_EQ(s.item(2)->getAlpha(), 0.5);
    // Down to item 2 once more. This time "0, 8" chooses and confirms, to show that it works like
    // "0, 7".
    s.pad("0, 0");
    s.pad("0, 8");
    s.clearEvents();
    s.pad("0, 8");  // CONFIRM
    EXPECT_EQ(s.game("Grenades"), Value(15));
    EXPECT_EQ(s.game("PlayerScore"), Value(15000));
    // Only the hub announces a purchase to its scene. The save below is made in both stores.
    EXPECT_EQ(s.eventCount("BUYSTUFF"), s.isHub() ? 1 : 0);
    ASSERT_FALSE(savedSlot(s).is_null());
    EXPECT_EQ(savedSlot(s)["Grenades"], 15);
  }
}

TEST(Store, TheFirstPadPressInMouseModeOnlyWakesThePadUp) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"Gamepad", false}, {"PlayerScore", 20000}});
    s.open();
    s.chooseStore();
    s.pad("0, 7");
    EXPECT_FALSE(s.boxOpen());
    // Right after the waking press nothing is dimmed yet. The focus shows on item 1 only after the
    // steps that follow.
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(s.item(k)->getAlpha(), 1.0);
    s.step(10);
    EXPECT_EQ(s.value("_Gamepad"), Value(true));
    EXPECT_DOUBLE_EQ(s.item(1)->getAlpha(), 1.0);
    EXPECT_DOUBLE_EQ(s.item(2)->getAlpha(), 0.5);
    // The same button as before now counts as a choice and opens the box for item 1.
    s.pad("0, 7");
    EXPECT_TRUE(s.boxOpen());
  }
}

// The two stores side by side: what each does where they differ.
TEST(Store, TheTwoStoresDifferOnlyWhereTheirPlacesNeedIt) {
  struct Case {
    int where;
    int stepsToShow;     // after the tab is chosen
    bool tellsTheScene;  // a purchase is announced
    bool padOnTouch;     // the pad works in the touch build
    bool hasBackground;  // a panel parked with the tab
  };
  const std::vector<Case> cases = {{store::kHub, 3, true, false, false}, {store::kPrefs, 10, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    {
      StoreScene s(c.where, {{"PlayerScore", 200000}});
      // Only entered, not yet opened, so the panel's first parking place can be seen. It differs
      // from the one at -300 where closing the tab puts it.
      s.enter();
      if (c.hasBackground) {
        EXPECT_DOUBLE_EQ(s.actorOf("_Store_Background")->getX(), -500);
        EXPECT_DOUBLE_EQ(s.actorOf("_Store_Background")->getY(), -550);
      }
      s.open();
      const Script& bar = s.behaviour(s.isHub() ? "OpsMatrix" : "PrefsMatrix");
      // Clicks the tab button directly, so the steps until the items appear can be counted. The
      // tab bar and its button have different names in the two scenes.
      s.click(bar.findAttribute(s.isHub() ? "_tab4" : "Tab_Store")->toValue().actor());
      const int shown = s.stepUntil([&] { return onScreen(s.item(1)); }, 30);
      // The count begins after the click, and 2 is added to it: the hub's items appear 1 step
      // later, making 3, and those of the preferences 8 steps later, making 10.
      EXPECT_EQ(shown + 2, c.stepsToShow);
      s.click(s.item(4));
      s.clearEvents();
      s.click(s.confirmButton());
      EXPECT_EQ(s.eventCount("BUYSTUFF"), c.tellsTheScene ? 1 : 0);
      EXPECT_EQ(s.game("VestX"), Value(true));
      EXPECT_EQ(s.game("PlayerScore"), Value(50000));
      // The hub's store does not have this attribute at all, so looking it up gives null there.
      EXPECT_EQ(s.store().findAttribute("_Store_Background") != nullptr, c.hasBackground);
      if (c.hasBackground) {
        // On the desktop the panel never comes on screen: closing the tab parks it.
        EXPECT_FALSE(onScreen(s.actorOf("_Store_Background")));
        s.chooseTab(1);
        EXPECT_DOUBLE_EQ(s.actorOf("_Store_Background")->getX(), -300);
        EXPECT_DOUBLE_EQ(s.actorOf("_Store_Background")->getY(), -300);
      }
    }
    // A second scene for the touch build with a pad: the same press moves the focus to 2 in the
    // preferences and leaves it at 1 in the hub.
    StoreScene s(c.where, {{"PlayerScore", 200000}, {"Gamepad", true}, {"IsMobile", true}});
    s.open();
    s.chooseStore();
    s.pad("0, 0");
    EXPECT_EQ(s.value("_GamepadIndex"), Value(c.padOnTouch ? 2 : 1));
  }
}

TEST(Store, APurchaseWhoseSaveFailsKeepsScoreAndGoodsTogetherForTheNextSave) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    StoreScene s(where, {{"PlayerScore", 12000}, {"Ammunition", 20}});
    s.open();
    s.chooseStore();
    // A file where the save folder should be: the slot cannot be written.
    std::filesystem::remove_all(s.saveDir());
    // The temporary stream creates a plain file under the folder's name and closes it at the end
    // of the statement.
    std::ofstream(s.saveDir()) << "in the way";
    s.click(s.item(1));
    s.click(s.confirmButton());
    EXPECT_TRUE(s.traced("could not save the purchase"));
    // A failed save does not undo the purchase: the price is paid and the rounds are there, so the
    // running game stays consistent.
    EXPECT_EQ(s.game("PlayerScore"), Value(7000));
    EXPECT_EQ(s.game("Ammunition"), Value(120));
    // The next save, once the slot can be written, stores that purchase once, with this one.
    std::filesystem::remove(s.saveDir());
    // Only the file in the way was removed, so this save also has to make the folder again.
    s.click(s.item(1));
    s.click(s.confirmButton());
    const nlohmann::json slot = savedSlot(s);
    ASSERT_FALSE(slot.is_null());
    // Two purchases are in the slot: 12000 - 5000 - 5000 = 2000, and 20 + 100 + 100 = 220 rounds.
    EXPECT_EQ(slot["PlayerScore"], 2000);
    EXPECT_EQ(slot["Ammunition"], 220);
  }
}

TEST(Store, AScoreOrStockThatIsNoNumberReadsAsNothingAndBuysNothing) {
  for (int where : kBothStores) {
    SCOPED_TRACE(where);
    // A text as the score and an empty value as the stock: neither may be taken for a number large
    // enough to buy with.
    StoreScene s(where, {{"PlayerScore", "lots"}, {"Ammunition", Value()}});
    s.open();
    s.chooseStore();
    EXPECT_EQ(faces(s), (std::vector<std::string>{"Blank", "Blank", "Blank", "Blank"}));
    s.click(s.item(1));
    EXPECT_FALSE(s.boxOpen());
  }
}

TEST(PrefsStore, TheProgressReportNamesTheMissionAfterTheLastOneWon) {
  struct Case {
    Value scene, unlock;
    const char* id;  // null: the score alone
    double percent;
  };
  // A report comes only when the scene's number is one above the last mission won, so "07" reports
  // after 6 but not after 7. The percentage follows the scene's share of 30 missions: 7 of 30
  // gives 23, and 1 of 30 gives 3. Scene "31" reports the win at 100. An empty unlock value counts
  // as 0, but the text "6" is not accepted as a number, and a scene name without a number reports
  // nothing.
  const std::vector<Case> cases = {
      {"07", 6, "gameFinished", 23},      {"07", 7, nullptr, 0},
      {"30", 29, "gameFinished", 100},    {"31", 30, "Winner!", 100},
      {"01", Value(), "gameFinished", 3}, {"03", 2, "gameFinished", 10},
      {"Tutorial", 6, nullptr, 0},        {"07", "6", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.scene) + " / " + toText(c.unlock));
    const auto report = Design_838_838_PrefsStore::progressReport(c.scene, c.unlock, {});
    ASSERT_EQ(report.has_value(), c.id != nullptr);
    // Without a report there is no pair to read, and the line above has already checked that none
    // was expected.
    if (!report) continue;
    EXPECT_EQ(report->first, c.id);
    EXPECT_DOUBLE_EQ(report->second, c.percent);
  }
}

TEST(PrefsStore, TheDesktopSaysOnceThatNoGameServiceHearsTheReports) {
  StoreScene s(store::kPrefs);
  // The store tab is not chosen here, so the trace must come from opening the preferences alone,
  // with the items still parked.
  s.open();
  EXPECT_TRUE(s.traced("No online game service on the desktop"));
  EXPECT_FALSE(onScreen(s.item(1))) << "shown before its tab was chosen";
}

}  // namespace
}  // namespace dx::testing
