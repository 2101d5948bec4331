// The touch buttons of a mission: where they go, and which hero event each finger sends and
// takes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud_fixture.h"
#include "platform/script/actor.h"
#include "scripts/hud/Design_775_775_MobileHUD.h"

namespace dx::testing {
namespace {

constexpr int kButtonType = 1231;
constexpr double kButton = 40;
constexpr double kRowY = 300;  // inside the bottom row (280 … 320)

// Hears every event shouted on the hero stand-in.
class HeroEars : public ActorScript {
 public:
  using ActorScript::ActorScript;
  // Keeps the name without its prefix, so "_customEvent_FIREON" is heard as "FIREON", and ignores
  // messages of other kinds. Events shouted to the scene are counted apart from these.
  void forwardMessage(const std::string& name) override {
    const std::string prefix = "_customEvent_";
    if (name.rfind(prefix, 0) == 0) ProbeHooks::events.push_back(name.substr(prefix.size()));
  }
};

class MobileHud : public HudFixture {
 protected:
  // The base set-up comes first: it resets the probe hooks and adds the hero's type, to which the
  // ears are attached here. The presets are defaults, since a test that presets a name again
  // before enter overrides them. Fire, Grenade and Jump hold the slot numbers 1 to 3.
  void SetUp() override {
    HudFixture::SetUp();
    registry.add<HeroEars>("TestHeroEars");
    ActorType& buttons = addType(kButtonType, kButton, kButton, 14);
    buttons.animations.clear();
    for (const char* name : {"base", "fire", "reload", "jump", "grenade", "prefs", "recon"}) {
      Animation a;
      a.name = name;
      a.width = a.height = kButton;
      buttons.animations.push_back(a);
    }
    buttons.defaultAnimation = "base";
    resources.types[kHeroStandIn].scripts = {scriptUse("TestHeroEars", "Ears")};
    preset("IsMobile", true);
    preset("Left", false);
    preset("Joystick", true);
    preset("Fire", 1);
    preset("Grenade", 2);
    preset("Jump", 3);
    preset("IsPaused", false);
  }
  void enter() {
    mission("01", {scriptUse("Design_775_775_MobileHUD", "Mobile HUD")});
    begin();
    // Has to follow begin, which creates the hero, and come before the steps in which the magazine
    // is read.
    standIn()->setActorValue("LOAD", 5);
    step(35);  // laid out, hero found, magazine read
  }
  Design_775_775_MobileHUD& hud() { return behaviour<Design_775_775_MobileHUD>("Mobile HUD"); }
  std::vector<std::string>& heard() { return ProbeHooks::events; }
  void tapDown(long long id, double x, double y = kRowY) {
    fingerDown(id, x, y);
    step();
  }
  void lift(long long id, double x, double y = kRowY) {
    fingerUp(id, x, y);
    step();
  }
};

class MobileHudSides : public MobileHud, public ::testing::WithParamInterface<bool> {};

TEST_P(MobileHudSides, TheButtonsGoIntoTheirSlotsAwayFromTheJoystick) {
  const bool left = GetParam();
  preset("Left", left);
  enter();
  // Slots are 60 pixels apart and slot 1 lies nearest the middle: 130 and 10 for slots 1 and 3, or
  // 290 and 410 when the joystick is on the left.
  const double slot1 = left ? 290 : 130, slot3 = left ? 410 : 10;
  EXPECT_DOUBLE_EQ(hud()._mobFire.get()->getX(), slot1);
  EXPECT_DOUBLE_EQ(hud()._mobJump.get()->getX(), slot3);
  EXPECT_DOUBLE_EQ(hud()._mobFire.get()->getY(), 280);
  EXPECT_DOUBLE_EQ(hud()._mobPrefs.get()->getX(), 10);
  EXPECT_DOUBLE_EQ(hud()._mobRecon.get()->getX(), left ? 190 : 260);
}

INSTANTIATE_TEST_SUITE_P(JoystickSide, MobileHudSides, ::testing::Bool(),
                         [](const auto& side) { return side.param ? "Left" : "Right"; });

TEST_F(MobileHud, EachButtonSendsItsEventAndOnlyItsOwnFingerTakesItBack) {
  enter();
  tapDown(7, 150);  // fire, slot 1 (130 … 170)
  tapDown(8, 30);   // jump, slot 3 (10 … 50)
  EXPECT_EQ(heard(), (std::vector<std::string>{"FIREON", "JUMPON"}));
  // Pressing fire also has the scene told once to refresh the magazine, while the jump adds no
  // such event.
  EXPECT_EQ(eventCount("UpdateLoad"), 1);
  lift(8, 30);  // lifting the jump finger does not stop firing
  ASSERT_FALSE(heard().empty());
  EXPECT_EQ(heard().back(), "JUMPOFF");
  lift(7, 150);
  EXPECT_EQ(heard().back(), "FIREOFF");
  // Emptied so that the next list can be compared whole. It shows that a grenade is one event on
  // the press, while recon has an on and an off.
  heard().clear();
  tapDown(9, 90);    // grenade, slot 2
  tapDown(10, 270);  // recon
  lift(10, 270);
  EXPECT_EQ(heard(), (std::vector<std::string>{"GRENADE", "ReconON", "ReconOFF"}));
}

struct MagazineCase {
  const char* name;
  double load;
  const char* event;
  const char* look;
};

class MobileHudMagazine : public MobileHud, public ::testing::WithParamInterface<MagazineCase> {};

TEST_P(MobileHudMagazine, TheFireButtonFollowsTheMagazine) {
  const MagazineCase& c = GetParam();
  enter();
  // The HUD has already read 5 rounds in enter, so the result depends on the press reading the
  // hero's value afresh.
  standIn()->setActorValue("LOAD", c.load);
  tapDown(1, 150);
  ASSERT_FALSE(heard().empty());
  EXPECT_EQ(heard().front(), c.event);
  EXPECT_EQ(hud()._mobFire.get()->getAnimation(), c.look);
}

// With one round left the press still fires, but the button already changes to its reload look.
// With none it asks for a reload and shows fire again.
INSTANTIATE_TEST_SUITE_P(Rounds, MobileHudMagazine,
                         ::testing::Values(MagazineCase{"Full", 5, "FIREON", "fire"},
                                           MagazineCase{"LastRound", 1, "FIREON", "reload"},
                                           MagazineCase{"Empty", 0, "RELOADER", "fire"}),
                         [](const auto& rounds) { return std::string(rounds.param.name); });

TEST_F(MobileHud, AnEdgeOfAButtonIsOutsideIt) {
  enter();
  // The fire button spans 130 to 170 and 280 to 320. The first finger lies exactly on its left
  // edge and the second on its top edge, and neither counts as a hit.
  tapDown(1, 130);
  tapDown(2, 150, 280);
  EXPECT_TRUE(heard().empty());
}

TEST_F(MobileHud, WhilePausedFireIsIgnoredButJumpStillActs) {
  preset("IsPaused", true);
  enter();
  engine().shoutToScene("_customEvent_PREFS", {});
  // Waits 250 ms for the PREFS event to take effect before the fingers go down.
  step(25);
  tapDown(1, 150);
  tapDown(2, 30);
  EXPECT_EQ(heard(), (std::vector<std::string>{"JUMPON"}));
}

TEST_F(MobileHud, ThePrefsButtonLeavesForThePreferencesAndTakesTheJoystickAlong) {
  preset("CreatedJoystick", true);
  enter();
  // The joystick is put in by hand to match the CreatedJoystick preset, so its removal can be seen
  // both in the touch input and in the attribute.
  engine().input().touches().addJoystick(1, 430, 270, false);
  tapDown(1, 20, 50);
  ASSERT_FALSE(switches().empty());
  EXPECT_EQ(engine().input().touches().joystick(1), nullptr);
  EXPECT_FALSE(isTrue(game("CreatedJoystick")));
}

TEST_F(MobileHud, AfterTheHerosDeathEveryTouchIsIgnored) {
  enter();
  engine().shoutToScene("_customEvent_healthDepleted", {});
  // The same spot sends FIREON while the hero lives.
  tapDown(1, 150);
  EXPECT_TRUE(heard().empty());
}

TEST_F(MobileHud, OnTheDesktopItMakesNoButtonsAndSwitchesItselfOff) {
  // Overrides the true from SetUp, because the later preset wins.
  preset("IsMobile", false);
  enter();
  EXPECT_TRUE(actorsOfType(kButtonType).empty());
  EXPECT_FALSE(hud().isEnabled());
}

}  // namespace
}  // namespace dx::testing
