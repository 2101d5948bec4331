// The CONTROLS tab on a touch screen: the four selectors, what they write, and the preview
// of the buttons and the joystick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "support/packs/prefs_pack.h"

namespace dx::testing {
namespace {

// Starts the preferences scene with the touch controls page and checks what arrow presses write to
// the game attributes and where the preview pieces stand. The constructor sets its defaults first
// and the caller's attributes after them, so a test can override any default; all of them must be
// in place before start(). press() clicks an arrow and steps on so the page can react, and slots()
// then reads back fire, grenade and jump in that order.
struct TouchLayoutScene : PrefsScene {
  explicit TouchLayoutScene(std::vector<std::pair<std::string, Value>> attributes = {}, bool mobile = true) {
    attribute("IsMobile", mobile);
    attribute("Joystick", false);
    attribute("Left", false);
    attribute("Fire", 1);
    attribute("Grenade", 2);
    attribute("Jump", 3);
    for (auto& [n, v] : attributes) attribute(n, v);
    pages({scriptUse("Design_798_798_PrefsControlsMobile", "PrefsControlsMobile")});
    start();
    step(prefs::kPageOpen + 25);  // the page placed and the preview laid out
  }
  Script& page() { return behaviour("PrefsControlsMobile"); }
  ActorRef piece(const char* name) { return page().findAttribute(name)->toValue().actor(); }
  void press(const char* arrow) {
    click(piece(arrow));
    step(12);
  }
  std::vector<double> slots() { return {game("Fire").number(), game("Grenade").number(), game("Jump").number()}; }
};

TEST(TouchLayout, OrientMirrorsAndToggleRotatesTheThreeButtons) {
  struct Case {
    const char* arrow;
    int presses;
    std::vector<double> slots;  // fire, grenade, jump
  };
  // Orient turns slot s into 4 - s, so 1, 2, 3 becomes 3, 2, 1. Toggle lowers each slot by one and
  // wraps 1 round to 3, giving 3, 1, 2, then 2, 3, 1, then the start again. Both arrows of a pair
  // do the same.
  const Case cases[] = {
      {"mob_Orient_L", 1, {3, 2, 1}}, {"mob_Orient_R", 1, {3, 2, 1}}, {"mob_Orient_L", 2, {1, 2, 3}},
      {"mob_Toggle_L", 1, {3, 1, 2}}, {"mob_Toggle_R", 1, {3, 1, 2}}, {"mob_Toggle_R", 2, {2, 3, 1}},
      {"mob_Toggle_L", 3, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " × " + std::to_string(c.presses));
    TouchLayoutScene w;
    for (int i = 0; i < c.presses; ++i) w.press(c.arrow);
    EXPECT_EQ(w.slots(), c.slots);
    EXPECT_EQ(w.clicks(prefs::kMenuClick), c.presses);
  }
}

TEST(TouchLayout, ASlotOutsideOneToThreeIsNeverMovedNorPlaced) {
  TouchLayoutScene w({{"Jump", 7}});
  const double x = w.piece("mob_Jump")->getX();
  w.press("mob_Toggle_L");
  // Fire goes from 1 to 3 and grenade from 2 to 1 as usual, while the 7 is left as it is.
  EXPECT_EQ(w.slots(), (std::vector<double>{3, 1, 7}));
  EXPECT_DOUBLE_EQ(w.piece("mob_Jump")->getX(), x);
}

TEST(TouchLayout, TheJoystickOnceChosenStaysAndTheHandFlips) {
  TouchLayoutScene w;
  EXPECT_TRUE(w.drew("ACCEL"));
  EXPECT_TRUE(w.drew("RIGHT HAND"));
  w.press("mob_Joystick_R");
  // A selector that toggled would switch back to ACCEL here.
  w.press("mob_Joystick_L");
  EXPECT_TRUE(isTrue(w.game("Joystick")));
  EXPECT_TRUE(w.drew("JOYSTICK"));
  w.press("mob_Hand_L");
  EXPECT_TRUE(isTrue(w.game("Left")));
  EXPECT_TRUE(w.drew("LEFT HAND"));
  w.press("mob_Hand_R");
  EXPECT_FALSE(isTrue(w.game("Left")));
}

TEST(TouchLayout, ThePreviewPutsTheButtonsAwayFromTheJoystick) {
  struct Case {
    bool joystick, left;
    double fire, grenade, jump;  // left edges: c = 240
  };
  // With the joystick, the buttons stand together 70 pixels apart on the other side: at 230 to 370
  // when it is at 50, at 40 to 180 when it is at 380. Without it they split, and the hand decides
  // whether grenade stands at 110 or at 300.
  const Case cases[] = {
      {true, true, 230, 300, 370},
      {true, false, 40, 110, 180},
      {false, true, 40, 300, 370},
      {false, false, 40, 110, 370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joystick ? "joystick" : "accel") + (c.left ? " left" : " right"));
    TouchLayoutScene w({{"Joystick", c.joystick}, {"Left", c.left}});
    EXPECT_DOUBLE_EQ(w.piece("mob_Fire")->getX(), c.fire);
    EXPECT_DOUBLE_EQ(w.piece("mob_Grenade")->getX(), c.grenade);
    EXPECT_DOUBLE_EQ(w.piece("mob_Jump")->getX(), c.jump);
    EXPECT_DOUBLE_EQ(w.piece("mob_Fire")->getY(), 160);
    const ActorRef large = w.piece("mob_Joystick_large");
    if (c.joystick)
      EXPECT_DOUBLE_EQ(large->getX(), c.left ? 240 - 170 - 20 : 240 + 160 - 20);
    else
      EXPECT_LT(large->getX(), 0);
  }
}

TEST(TouchLayout, TheArrowsFlankTheirColumnsAndLeaveWithTheTab) {
  TouchLayoutScene w;
  EXPECT_DOUBLE_EQ(w.piece("mob_Joystick_L")->getX(), 140 - 20 - 70);
  EXPECT_DOUBLE_EQ(w.piece("mob_Toggle_R")->getX(), 340 - 20 + 70);
  EXPECT_DOUBLE_EQ(w.piece("mob_Hand_L")->getY(), 110);
  w.click(w.tab(2));
  w.step(10);
  EXPECT_LT(w.piece("mob_Joystick_L")->getX(), 0);
  EXPECT_FALSE(w.drew("ORIENT"));
}

TEST(TouchLayout, OnTheDesktopThePageMakesNothingAndStaysOff) {
  TouchLayoutScene w({}, false);
  EXPECT_FALSE(w.page().isEnabled());
  // Read directly and not through piece(), because the attribute holds no actor here.
  EXPECT_FALSE(w.page().findAttribute("mob_Fire")->toValue().isActor());
  EXPECT_FALSE(w.drew("ORIENT"));
}

}  // namespace
}  // namespace dx::testing
