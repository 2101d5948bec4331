// Gamepad detection: "Gamepad" follows the device the player last used, moving only away
// from its value at the scene's start.
#include <gtest/gtest.h>

#include "hud_fixture.h"

namespace dx::testing {
namespace {

// The sensor runs alone in mission "05" without a hero. Each startScene call builds a fresh
// engine, so one test can play several scenes in turn.
class GamepadSensor : public HudFixture {
 protected:
  // Presets pile up over the calls of one test and begin applies them in order, so the last value
  // given for a name is the one the scene starts with.
  void startScene(bool gamepad, bool mobile = false) {
    preset("Gamepad", gamepad);
    preset("IsMobile", mobile);
    mission("05", {scriptUse("Design_839_839_GamepadSensor", "Gamepad Sensor")}, false);
    begin();
  }
  bool gamepad() { return isTrue(game("Gamepad")); }
  void click() {
    mouse(10, 10, true);
    step();
    mouse(10, 10, false);
    step();
  }
};

TEST_F(GamepadSensor, TheValueOnlyMovesAwayFromItsStart) {
  struct Case {
    bool start;
    std::string presses;  // p: pad button, m: mouse press
    bool after;
  };
  // From false, "pm" ends true: the pad moves the value off its start, and the later mouse press
  // would only lead back to it. From true, "mp" is the mirror case.
  const Case cases[] = {
      {false, "p", true}, {false, "m", false}, {false, "pm", true},
      {true, "m", false}, {true, "p", true},   {true, "mp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start ? "true" : "false") + " then " + c.presses);
    startScene(c.start);
    for (char p : c.presses)
      if (p == 'p')
        padTap("0, 3");
      else
        click();
    EXPECT_EQ(gamepad(), c.after);
    EXPECT_EQ(isTrue(engine().getValueForScene("Gamepad Sensor", "_Gamepad")), c.after)
        << "the sensor offers what it wrote";
  }
}

TEST_F(GamepadSensor, TheDesktopGetsPadInputWithItsAxisThreshold) {
  startScene(false);
  EXPECT_DOUBLE_EQ(engine().input().joySensitivity(), 0.15);
  EXPECT_TRUE(engine().sceneBehavior("Gamepad Sensor")->isEnabled());
}

TEST_F(GamepadSensor, TouchBuildsSwitchItOffAfterATenthOfASecond) {
  startScene(false, true);
  // At 10 ms a step, 9 steps stay short of the switch-off at 100 ms and 2 more pass it.
  step(9);
  EXPECT_TRUE(engine().sceneBehavior("Gamepad Sensor")->isEnabled());
  step(2);
  EXPECT_FALSE(engine().sceneBehavior("Gamepad Sensor")->isEnabled());
  padTap("0, 3");
  EXPECT_FALSE(gamepad());
}

}  // namespace
}  // namespace dx::testing
