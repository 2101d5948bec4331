// The SETTINGS tab: the five switches' first state and their toggles by mouse and pad, what
// each one switches, the page turns, the pad's focus and the labels.
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/packs/prefs_pack.h"

namespace dx::testing {
namespace {

// A preferences scene with the SETTINGS tab, the second, already open. The first list sets
// attributes of the game, the second those of the page's own behaviour, such as "SettingsIndex"
// for the page to start on.
struct SettingsScene : PrefsScene {
  explicit SettingsScene(std::vector<std::pair<std::string, Value>> attributes = {},
                         std::vector<std::pair<std::string, Value>> values = {}) {
    for (auto& [n, v] : attributes) attribute(n, v);
    pages({scriptUse("Design_798_798_PrefsSettings", "PrefsSettings", std::move(values))});
    start();
    step(prefs::kPageOpen);
    openTab();
  }
  void openTab() {
    click(tab(2));
    step(20);  // the page reads its flag, then lays out its page
  }
  Script& page() { return behaviour("PrefsSettings"); }
  ActorRef actor(const char* name) { return page().findAttribute(name)->toValue().actor(); }
  double number(const char* name) { return asNumber(page().findAttribute(name)->toValue()); }
  // Hidden actors are parked at a negative x, so only the left side is looked at.
  bool onScreen(const char* name) { return actor(name)->getX() >= 0; }
};

TEST(PrefsSettings, EachSwitchFirstShowsItsSettingTheWayAToggleReadsIt) {
  struct Case {
    const char* name;
    Value value;
    const char* look;
  };
  // Animation "15" is the switch turned on and "14" turned off. The number 1 counts as on, while a
  // missing value and the text "yes" count as off, so not every value that is present is true.
  const Case cases[] = {
      {"on", true, "15"},          {"off", false, "14"},    {"missing", Value(), "14"},
      {"the number 1", 1.0, "15"}, {"a text", "yes", "14"},
  };
  const std::pair<const char*, const char*> switches[] = {{"PlayMusic", "s_Music"},
                                                          {"PlaySFX", "s_SoundEffects"},
                                                          {"DifficultyEasy", "s_Difficulty"},
                                                          {"FilmGrain", "s_FilmGrain"},
                                                          {"Scanlines", "s_Scanlines"}};
  for (const Case& c : cases)
    for (auto [setting, actor] : switches) {
      SCOPED_TRACE(std::string(c.name) + " " + setting);
      SettingsScene w({{setting, c.value}});
      EXPECT_EQ(w.actor(actor)->getAnimation(), c.look);
    }
}

TEST(PrefsSettings, AMouseToggleWritesTheSettingAndTheSoundSwitchesTurnTheirBehaviours) {
  struct Case {
    const char* name;
    const char* setting;
    const char* actor;
    int page;
    const char* behaviour;
    bool before;
    bool clicked;           // the effects switch is still on when the click is decided
    // Null means that "before" is used as it stands, so a case cannot use this field to start from
    // a missing setting.
    Value start = Value();  // the setting's value when it is not the plain before
  };
  const Case cases[] = {
      {"music off", "PlayMusic", "s_Music", 1, "PlayMusic", true, true},
      {"music on", "PlayMusic", "s_Music", 1, "PlayMusic", false, true},
      {"effects off, heard", "PlaySFX", "s_SoundEffects", 1, "PlaySFX", true, true},
      {"effects on, silent", "PlaySFX", "s_SoundEffects", 1, "PlaySFX", false, false},
      {"hard", "DifficultyEasy", "s_Difficulty", 2, nullptr, true, true},
      {"film grain", "FilmGrain", "s_FilmGrain", 3, nullptr, false, true},
      {"scanlines", "Scanlines", "s_Scanlines", 3, nullptr, true, true},
      {"a number 1 counts as on", "Scanlines", "s_Scanlines", 3, nullptr, true, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsScene w({{c.setting, c.start.isNull() ? Value(c.before) : c.start}},
                    {{"SettingsIndex", static_cast<double>(c.page)}});
    if (c.behaviour) {
      EXPECT_EQ(w.switchOn(c.behaviour), c.before);
    }
    const int before = w.clicks(prefs::kMenuClick);
    w.click(w.actor(c.actor));
    // The new value must be a real boolean, whatever the old one was: the case that starts from
    // the number 1.0 has to end as false, not as 0.
    EXPECT_TRUE(isStrictTrue(w.game(c.setting)) == !c.before && w.game(c.setting).isBool());
    EXPECT_EQ(w.actor(c.actor)->getAnimation(), c.before ? "14" : "15");
    if (c.behaviour) {
      // For sound settings the behaviour of the same name must follow at once, not only the stored
      // value.
      EXPECT_EQ(w.switchOn(c.behaviour), !c.before);
    }
    // The click sound is decided before the setting changes. Turning the effects off is therefore
    // still heard, and turning them on from silence is not.
    EXPECT_EQ(w.clicks(prefs::kMenuClick) - before, c.clicked ? 1 : 0);
  }
}

TEST(PrefsSettings, TheArrowsTurnThePagesRoundWithOrWithoutTheScreenEffectsPage) {
  struct Case {
    bool shaders;
    double from;
    bool forward;
    double to;
  };
  // With the screen effects page the turns run through 1, 2 and 3 and wrap at both ends; without
  // it they run through 1 and 2. The last two cases start on page 3 although it is hidden: forward
  // leads to 1 and back to 2, so a page left over from before does not trap the player.
  const Case cases[] = {
      {true, 1, false, 3},  {true, 3, true, 1},  {true, 1, true, 2},  {true, 2, false, 1},
      {false, 1, false, 2}, {false, 2, true, 1}, {false, 3, true, 1}, {false, 3, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shaders " << c.shaders << " from " << c.from
                                      << (c.forward ? " forward" : " back"));
    SettingsScene w({}, {{"SettingsIndex", c.from}, {"ShowShaders", c.shaders}});
    w.click(w.actor(c.forward ? "forward" : "back"));
    EXPECT_DOUBLE_EQ(w.number("SettingsIndex"), c.to);
    // The header's animations are named after the page number, so page 2 shows animation "2".
    EXPECT_EQ(w.actor("HeaderText")->getAnimation(), numberToText(c.to));
    EXPECT_EQ(w.clicks(prefs::kMenuClick), 0) << "a mouse page turn is silent";
  }
}

TEST(PrefsSettings, EachPageShowsItsOwnSwitchesAndLabels) {
  // One scene walks through the pages in order, from 1 to 3, so the later checks depend on the
  // clicks before them. The single switch on page 2 starts at EASY and changes its label to HARD
  // when clicked.
  SettingsScene w;
  EXPECT_TRUE(w.onScreen("s_Music"));
  EXPECT_TRUE(w.onScreen("s_SoundEffects"));
  EXPECT_FALSE(w.onScreen("s_Difficulty"));
  EXPECT_DOUBLE_EQ(w.actor("s_Music")->getY(), 70);
  EXPECT_DOUBLE_EQ(w.actor("s_SoundEffects")->getY(), 130);
  EXPECT_TRUE(w.drew("MUSIC"));
  EXPECT_TRUE(w.drew("SOUND EFFECTS"));
  w.click(w.actor("forward"));
  EXPECT_TRUE(w.onScreen("s_Difficulty"));
  EXPECT_FALSE(w.onScreen("s_Music"));
  EXPECT_TRUE(w.drew("EASY"));
  w.click(w.actor("s_Difficulty"));
  EXPECT_TRUE(w.drew("HARD"));
  w.click(w.actor("forward"));
  EXPECT_TRUE(w.drew("FILM GRAIN"));
  EXPECT_TRUE(w.onScreen("s_Scanlines"));
}

TEST(PrefsSettings, LeavingTheTabParksEverythingAndComingBackShowsThePageLeft) {
  // Starts on page 2, not the default, so that coming back to the tab and falling back to the
  // first page would be noticed.
  SettingsScene w({}, {{"SettingsIndex", 2.0}});
  w.click(w.tab(4));
  w.step(20);
  for (const char* a : {"s_Difficulty", "back", "forward", "HeaderText"}) EXPECT_FALSE(w.onScreen(a)) << a;
  EXPECT_FALSE(w.drew("EASY"));
  w.openTab();
  EXPECT_TRUE(w.onScreen("s_Difficulty"));
  EXPECT_TRUE(w.drew("EASY"));
}

TEST(PrefsSettings, ATabLeftAgainWithinATenthOfASecondLeavesNoSwitchOverTheNextPage) {
  SettingsScene w;
  w.click(w.tab(4));
  w.step(20);
  w.click(w.tab(2));
  // Stops between the two stages of opening, with the layout already due. If leaving the tab did
  // not hold it back, it would put the switches on screen after the tab had closed; the 30 steps
  // further down give it time to do so.
  w.step(8);  // the flag reads true; its layout is still to come
  w.click(w.tab(4));
  w.step(30);
  for (const char* a : {"s_Music", "s_SoundEffects", "HeaderText"}) EXPECT_FALSE(w.onScreen(a)) << a;
}

TEST(PrefsSettings, ThePadMovesTheFocusTogglesWithStartAndTurnsPagesWithTheShoulders) {
  // The steps below build on one another: both sound switches are turned off on page 1 before the
  // page is turned.
  SettingsScene w({{"Gamepad", true}, {"PlaySFX", true}});
  w.pad("0, 0");
  EXPECT_DOUBLE_EQ(w.number("GamepadIndex"), 2);
  EXPECT_DOUBLE_EQ(w.actor("s_Music")->getAlpha(), 0.5);
  EXPECT_DOUBLE_EQ(w.actor("s_SoundEffects")->getAlpha(), 1);
  w.pad("0, 7");
  EXPECT_FALSE(isTrue(w.game("PlaySFX")));
  EXPECT_FALSE(w.switchOn("PlaySFX"));
  w.pad("0, 3");
  // "0, 8" toggles just as "0, 7" does. The focus went back to the first switch in the line
  // before, so this one turns the music off.
  w.pad("0, 8");
  EXPECT_FALSE(isTrue(w.game("PlayMusic")));

  // Moves the focus down to 2 first; otherwise a page turn that failed to reset it to 1 could not
  // be told from one that did.
  w.pad("0, 0");
  // Clears the sounds of the toggles, so that the silence checked below is that of the page turn
  // alone.
  w.clearSounds();
  w.pad("0, 5");
  EXPECT_DOUBLE_EQ(w.number("SettingsIndex"), 2);
  EXPECT_DOUBLE_EQ(w.number("GamepadIndex"), 1) << "a pad page turn starts at the top";
  EXPECT_TRUE(w.played().empty()) << "silent: the effects were switched off";
  w.pad("0, 0");
  w.pad("0, 7");
  EXPECT_FALSE(isTrue(w.game("DifficultyEasy"))) << "the one switch, whatever the focus";
  // The focus was moved on a page with a single switch, which must stay fully lit and not dim as
  // if another had been chosen.
  EXPECT_DOUBLE_EQ(w.actor("s_Difficulty")->getAlpha(), 1);
  w.pad("0, +axis 2");
  w.pad("0, +axis 2");
  EXPECT_DOUBLE_EQ(w.number("SettingsIndex"), 3);
}

TEST(PrefsSettings, APadPageTurnClicksOnTheMenuChannel) {
  SettingsScene w({{"Gamepad", true}});
  w.clearSounds();
  w.pad("0, 4");
  // Back from page 1 wraps to 3, since the screen effects page is there by default.
  EXPECT_DOUBLE_EQ(w.number("SettingsIndex"), 3);
  // Other sounds may be recorded as well; it is enough that one record is a play of the menu click
  // on channel 2.
  bool onChannelTwo = false;
  for (const SoundRecord& r : w.sounds())
    onChannelTwo |= r.op == "play" && r.sound == prefs::kMenuClick && r.channel == 2;
  EXPECT_TRUE(onChannelTwo);
}

TEST(PrefsSettings, WithoutAPadInUseThePadTurnsNoPageButStillToggles) {
  SettingsScene w;
  // The shoulder is ignored without a pad in use, but the confirming press still toggles the
  // switch in focus, which at the start is the music.
  w.pad("0, 5");
  EXPECT_DOUBLE_EQ(w.number("SettingsIndex"), 1);
  w.pad("0, 7");
  EXPECT_FALSE(isTrue(w.game("PlayMusic")));
}

}  // namespace
}  // namespace dx::testing

namespace dx::testing {
namespace {

// Runs the volume script beside the settings page to check the whole way from a click to the
// mixer. The volumes are given in percent, so 75 becomes 0.75 on channel 0 for music and 85
// becomes 0.85 on channel 1 for effects.
TEST(PrefsSettings, TheSoundSwitchesReachTheChannelVolumesWithinAFifthOfASecond) {
  PrefsScene w;
  w.pages({scriptUse("Design_682_682_SceneVolumes", "SceneVolumes", {{"Music Volume", 75.0}, {"SFX Volume", 85.0}}),
           scriptUse("Design_798_798_PrefsSettings", "PrefsSettings")});
  w.start();
  w.step(prefs::kPageOpen);
  w.click(w.tab(2));
  w.step(20);
  Script& page = w.behaviour("PrefsSettings");
  EXPECT_DOUBLE_EQ(w.engine().mixer().volumeForChannel(0), 0.75);
  w.click(page.findAttribute("s_Music")->toValue().actor());
  // The mixer follows within these 20 steps, not at the click, so a check made directly after it
  // could still read the old volume.
  w.step(20);
  EXPECT_DOUBLE_EQ(w.engine().mixer().volumeForChannel(0), 0);
  // Turning the music off must leave the effects channel at its own volume.
  EXPECT_DOUBLE_EQ(w.engine().mixer().volumeForChannel(1), 0.85);
  w.click(page.findAttribute("s_SoundEffects")->toValue().actor());
  w.step(20);
  EXPECT_DOUBLE_EQ(w.engine().mixer().volumeForChannel(1), 0);
  w.click(page.findAttribute("s_Music")->toValue().actor());
  w.step(20);
  // The music comes back at its configured 0.75, not at full volume, and does so while the effects
  // stay switched off.
  EXPECT_DOUBLE_EQ(w.engine().mixer().volumeForChannel(0), 0.75);
}

}  // namespace
}  // namespace dx::testing
