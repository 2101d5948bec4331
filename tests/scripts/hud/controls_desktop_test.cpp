// The default bindings: installed and saved while the player has rebound nothing, left alone
// (and brought back from the save) once they have, with the labels each action shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "hud_fixture.h"
#include "scripts/common/CustomControls.h"
#include "scripts/hud/Design_854_854_ControlsDesktop.h"

namespace dx::testing {
namespace {

using Desktop = Design_854_854_ControlsDesktop;

class DefaultBindings : public HudFixture {
 protected:
  // This starts the game, so every preset a test needs must be made before calling it. By default
  // no saved slot is loaded. The script under test is added after any extra scripts.
  Desktop& startScene(std::vector<ScriptUse> extra = {}, bool loadSave = false) {
    extra.push_back(scriptUse("Design_854_854_ControlsDesktop", "Controls Desktop"));
    mission("05", std::move(extra), false);
    begin(39, loadSave);
    return behaviour<Desktop>("Controls Desktop");
  }
  // An unknown control and one without keys both give an empty result. A test that must tell them
  // apart asks for codes() and compares it with nullptr.
  std::vector<double> keys(const std::string& control) {
    std::vector<double> out;
    if (List l = engine().input().codes(control))
      for (const Value& v : *l) out.push_back(asNumber(v));
    return out;
  }
  // Looks for the file on disk, so it reports a finished write and not just a request to save.
  bool saved() { return std::filesystem::exists(saveDir() / "mySave.json"); }
  using Keys = std::vector<double>;
};

TEST_F(DefaultBindings, AFirstStartInstallsTheDefaultKeysAndPadInputs) {
  Desktop& d = startScene();
  const std::pair<const char*, Keys> keyTable[] = {
      {"Fire", {88}},  {"Grenades", {67}}, {"Jump", {90}}, {"Reload", {82}}, {"Recon", {66}},
      {"Climb", {38}}, {"Duck", {40}},     {"Left", {37}}, {"Right", {39}},  {"ESC", {27}},
  };
  for (const auto& [control, codes] : keyTable) EXPECT_EQ(keys(control), codes) << control;
  const std::pair<const char*, const char*> padTable[] = {
      {"0, +axis 5", "Fire"},  {"0, +axis 2", "Grenades"}, {"0, 3", "Jump"},
      {"0, 0", "Recon"},       {"0, 2", "Reload"},         {"0, up hat", "Climb"},
      {"0, down hat", "Duck"}, {"0, left hat", "Left"},    {"0, right hat", "Right"},
  };
  for (const auto& [pad, control] : padTable) EXPECT_EQ(engine().input().padControl(pad), control) << pad;
  // The labels are joined in the order Fire, Grenades, Jump, Recon, Reload, and match the key
  // codes above: 88 is X, 67 C, 90 Z, 66 B and 82 R.
  EXPECT_EQ(d._tFire.get() + d._tGrenades.get() + d._tJump.get() + d._tRecon.get() + d._tReload.get(), "XCZBR");
  EXPECT_EQ(d._tClimb.get(), "UP_ARW");
  EXPECT_EQ(d._tPause.get(), "ESC");
  EXPECT_EQ(d._pFire.get(), "RT_TRIG");
  EXPECT_EQ(d._pRight.get(), "DP_RT");
  // The pad file is there before any step has run, whereas the save slot follows only after 200
  // ms.
  EXPECT_TRUE(std::filesystem::exists(saveDir() / "ZUB_GAMEPAD.pad.json"));

  const Value controls = game("controls");
  ASSERT_TRUE(controls.isList());
  EXPECT_EQ(controls.list().size(), engine().input().controlNames().size()) << "every control, not only the nine";
  // Each entry is the control's name, a semicolon and its key codes.
  EXPECT_NE(std::find(controls.list().begin(), controls.list().end(), Value("Fire;88")), controls.list().end());
  // Nineteen steps of 10 ms stop just short of the save and the twentieth reaches it.
  step(19);
  EXPECT_FALSE(saved());
  step(1);
  EXPECT_TRUE(saved()) << "the slot is saved 200 ms after the start";
}

TEST_F(DefaultBindings, ReboundControlsAreLeftAloneAndTheirLabelsCopied) {
  // This flag makes the script treat the bindings as the player's own and install no defaults.
  preset("Changed Controls", true);
  preset("controls", makeList({"Fire;70"}));
  // Labels go by position: Fire, Grenades, Jump, Recon, Reload, Climb, Duck, Left, Right. So "N"
  // belongs to Recon and "T" to Reload.
  preset("Keyboard_List", makeList({"F", "C", "Z", "N", "T", "UP", "DN", "LT", "RT"}));
  preset("Gamepad_List", makeList({"RT", "LT", "Y", "A", "B", "UP", "DN", "LT", "RT"}));
  Desktop& d = startScene();
  EXPECT_EQ(keys("Fire"), Keys{70}) << "the saved binding";
  EXPECT_EQ(keys("Jump"), Keys{186}) << "nothing installed: the start-up key stays";
  EXPECT_TRUE(engine().input().padControl("0, 3").empty()) << "no default pad input installed";
  // No "Gamepad_Controls" was preset, so the pad side has no list to read and says so in the log.
  EXPECT_TRUE(traced("Saved pad bindings are not a list"));
  EXPECT_EQ(d._pReload.get(), "B");
  EXPECT_EQ(d._tRecon.get(), "B") << "the key labels come 100 ms later";
  step(10);
  EXPECT_EQ(d._tRecon.get(), "N");
  EXPECT_EQ(d._tReload.get(), "T");
  // Pause is not among the nine listed labels, and in this branch it stays empty.
  EXPECT_EQ(d._tPause.get(), "");
  step(20);
  EXPECT_FALSE(saved()) << "nothing to save";
}

TEST_F(DefaultBindings, ShortOrDamagedLabelListsShowTheDefaults) {
  preset("Changed Controls", true);
  preset("Keyboard_List", makeList({"F"}));
  preset("Gamepad_List", Value("not a list"));
  Desktop& d = startScene();
  step(10);
  // The default label for Fire is "X", so "F" shows that a short list is still used as far as it
  // goes; Reload lies past its end and falls back to "R".
  EXPECT_EQ(d._tFire.get(), "F");
  EXPECT_EQ(d._tReload.get(), "R");
  EXPECT_EQ(d._pReload.get(), "X");
  EXPECT_TRUE(traced("Keyboard_List holds fewer than nine labels"));
}

TEST_F(DefaultBindings, TouchBuildsBindAndSaveNothing) {
  preset("IsMobile", true);
  Desktop& d = startScene();
  EXPECT_EQ(keys("Fire"), Keys{219});
  // The script is already off right after the start, before any step.
  EXPECT_FALSE(d.isEnabled());
  padTap("0, 3");
  // Thirty steps go well past the 200 ms at which a desktop start would have saved.
  step(30);
  EXPECT_FALSE(saved());
  EXPECT_FALSE(d._recalc);
}

TEST_F(DefaultBindings, APadButtonMarksThePadInUseWhenTheSensorSaysSo) {
  Desktop& d = startScene({scriptUse("Design_839_839_GamepadSensor", "Gamepad Sensor")});
  // This button is not among the default pad bindings, so no bound action can be what marks the
  // pad as in use. The mark comes with a later step and not with the press.
  padTap("0, 1");
  EXPECT_FALSE(d._Gamepad);
  step(10);
  EXPECT_TRUE(d._Gamepad);
  EXPECT_TRUE(d._recalc);
}

TEST_F(DefaultBindings, RebindingsSurviveARestartAndHostileSavedTextsBindNothing) {
  {
    Desktop& d = startScene();
    step(20);
    // What the settings page does when the player picks a new key for "Fire".
    CustomControls::setControl(d, "Fire", 70);
    // Without this flag the next start would count as untouched and put the default keys back over
    // the new one.
    setGame("Changed Controls", true);
    setGame("controls", CustomControls::getControlConfig(d));
    setGame("Gamepad_Controls", makeList({"0, 1", "0, +axis 2", "0, 3", "0, 0", "0, 2", "0, up hat", "0, down hat",
                                          "0, left hat", "0, right hat"}));
    engine().saveGame("mySave", {});
  }
  // The inner block has ended, so the reference to the first run's script can no longer be used
  // once the game starts anew.
  begin(39, true);  // the game starts again and loads the slot
  EXPECT_EQ(keys("Fire"), Keys{70});
  EXPECT_EQ(keys("Jump"), Keys{90}) << "the defaults installed before were saved too";
  EXPECT_EQ(engine().input().padControl("0, 1"), "Fire");

  // A damaged or hostile slot: nothing wrong is bound, and each refusal is logged.
  setGame("controls", makeList({"Fire;0", "ESC;", "Madeup;65", "Jump;99999", Value(3)}));
  // The position picks the action here too: the first text is meant for Fire, the number for
  // Grenades, "0, 7" for Jump and "0, 6" for Recon. The five actions after them have no entry.
  setGame("Gamepad_Controls", makeList({"rm -rf /", Value(7), "0, 7", "0, 6"}));
  engine().saveGame("mySave", {});
  begin(39, true);
  EXPECT_EQ(keys("Fire"), Keys{219}) << "start-up key kept";
  EXPECT_EQ(keys("ESC"), Keys{27}) << "ESC is never left without a key";
  EXPECT_EQ(engine().input().codes("Madeup"), nullptr);
  // The code 99999 is refused, and each start begins from the start-up keys, so Jump returns to
  // 186 and not to the 90 of the run before.
  EXPECT_EQ(keys("Jump"), Keys{186});
  EXPECT_TRUE(engine().input().padControl("rm -rf /").empty());
  EXPECT_TRUE(traced("Refused the saved control \"Madeup;65\""));
  EXPECT_TRUE(traced("Refused a saved pad binding for Fire"));
  EXPECT_TRUE(traced("Refused a saved pad binding for Right")) << "a short list leaves the rest alone";
  // Start pauses and back opens the settings: a slot that hands them to an action is not followed.
  EXPECT_TRUE(engine().input().padControl("0, 7").empty());
  EXPECT_TRUE(engine().input().padControl("0, 6").empty());
  EXPECT_TRUE(traced("Refused a saved pad binding for Jump"));
  EXPECT_TRUE(traced("Refused a saved pad binding for Recon"));
}

}  // namespace
}  // namespace dx::testing
