// The game's scenes for the scripts that switch to one or ask which one is on: each id named
// after its scene ("PreOps" is kPreOps, mission "01" kMission01), and nameOf() for the name
// a scene goes by. Written by tools/content/build.py from config/scene_table.inc: change the
// table and run it again, never this file.
#pragma once

namespace dx::game::scene {

// clang-format off
inline constexpr int kStory = 128;
// The five endings run from 129 to 133 without a gap, but the id does not follow the number in the
// name: End05 is 130, End10 is 131.
inline constexpr int kEnd00 = 129;
inline constexpr int kEnd05 = 130;
inline constexpr int kEnd10 = 131;
inline constexpr int kEnd20 = 132;
inline constexpr int kEndAll = 133;
// Mission 21 is id 8, while 20 is 105 and 22 is 102, so no fixed offset turns a mission number
// into its id.
inline constexpr int kMission21 = 8;
inline constexpr int kCredits = 137;
inline constexpr int kButtonTest = 138;
inline constexpr int kMusicTests = 139;
inline constexpr int kLoading = 140;
inline constexpr int kFPS01 = 141;
inline constexpr int kFPS02 = 142;
inline constexpr int kFPS03 = 143;
// FPS05 comes before FPS04 in both id and order, so counting up from kFPS01 gives 144 for the
// fourth, which is FPS05.
inline constexpr int kFPS05 = 144;
inline constexpr int kFPS04 = 145;
inline constexpr int kMission31 = 147;
inline constexpr int kSpeedtester = 20;
inline constexpr int kPostTutorial = 148;
inline constexpr int kSoundTest = 149;
inline constexpr int kTutorial = 150;
inline constexpr int kPreTutorial = 151;
inline constexpr int kSteamVote = 153;
inline constexpr int kVote = 154;
inline constexpr int kZClearGame = 155;
inline constexpr int kReviews = 156;
inline constexpr int kSwitcher = 157;
inline constexpr int kTestReturn = 158;
inline constexpr int kCrashingLevel = 159;
// A range test from here to kMission07 (125) would also take in kMainMenu (76), kOps (121) and
// kPrefs (122), and would miss kMission21 (8) and kMission31 (147).
inline constexpr int kMission01 = 39;
inline constexpr int kMission02 = 40;
// Adding 1 to mission 02's id, 40, leads here to mission 04; mission 03 is 43. The next mission
// has to be chosen by its constant.
inline constexpr int kMission04 = 41;
inline constexpr int kMission06 = 42;
inline constexpr int kMission03 = 43;
inline constexpr int kMission05 = 44;
inline constexpr int kMission08 = 46;
inline constexpr int kMission09 = 47;
inline constexpr int kMission10 = 48;
inline constexpr int kSpeedtester3 = 72;
inline constexpr int kPostScene = 75;
inline constexpr int kMainMenu = 76;
inline constexpr int kKeyboardScene = 77;
inline constexpr int kMission23 = 98;
inline constexpr int kMission24 = 99;
inline constexpr int kMission25 = 100;
inline constexpr int kMission26 = 101;
inline constexpr int kMission22 = 102;
inline constexpr int kMission28 = 103;
inline constexpr int kMission19 = 104;
inline constexpr int kMission20 = 105;
inline constexpr int kMission11 = 106;
inline constexpr int kMission18 = 107;
inline constexpr int kMission13 = 108;
inline constexpr int kMission16 = 109;
inline constexpr int kMission15 = 110;
inline constexpr int kMission12 = 111;
inline constexpr int kMission17 = 112;
inline constexpr int kMission14 = 113;
// Ids rise here while mission numbers fall: 30 is 114, 29 is 115 and 27 is 116.
inline constexpr int kMission30 = 114;
inline constexpr int kMission29 = 115;
inline constexpr int kMission27 = 116;
inline constexpr int kUnlock = 120;
inline constexpr int kOps = 121;
inline constexpr int kPrefs = 122;
inline constexpr int kPreOps = 124;
// Mission 07 stands apart from its neighbours, 06 at 42 and 08 at 46.
inline constexpr int kMission07 = 125;
inline constexpr int kPreMain = 126;
inline constexpr int kWaterTest = 127;

// Pairs an id with the scene's name as text, since a name can hold what an identifier cannot:
// "Button Test" has a space and "01" starts with a digit.
struct Row {
  int id;
  // Points to a string literal, which lives as long as the program, so a caller may keep the
  // pointer nameOf() returns.
  const char* name;
};

// Every scene, in the order the game registers them.
inline constexpr Row kRows[] = {
    {kStory, "Story"},
    {kEnd00, "End00"},
    {kEnd05, "End05"},
    {kEnd10, "End10"},
    {kEnd20, "End20"},
    {kEndAll, "EndAll"},
    {kMission21, "21"},
    {kCredits, "Credits"},
    {kButtonTest, "Button Test"},
    {kMusicTests, "Music Tests"},
    {kLoading, "Loading"},
    {kFPS01, "FPS01"},
    {kFPS02, "FPS02"},
    {kFPS03, "FPS03"},
    {kFPS05, "FPS05"},
    {kFPS04, "FPS04"},
    {kMission31, "31"},
    {kSpeedtester, "speedtester"},
    {kPostTutorial, "PostTutorial"},
    {kSoundTest, "SoundTest"},
    {kTutorial, "Tutorial"},
    {kPreTutorial, "PreTutorial"},
    {kSteamVote, "SteamVote"},
    {kVote, "Vote"},
    {kZClearGame, "z_ClearGame"},
    {kReviews, "Reviews"},
    {kSwitcher, "Switcher"},
    {kTestReturn, "TestReturn"},
    {kCrashingLevel, "CrashingLevel"},
    {kMission01, "01"},
    {kMission02, "02"},
    {kMission04, "04"},
    {kMission06, "06"},
    {kMission03, "03"},
    {kMission05, "05"},
    {kMission08, "08"},
    {kMission09, "09"},
    {kMission10, "10"},
    {kSpeedtester3, "speedtester 3"},
    {kPostScene, "PostScene"},
    {kMainMenu, "MainMenu"},
    {kKeyboardScene, "KeyboardScene"},
    {kMission23, "23"},
    {kMission24, "24"},
    {kMission25, "25"},
    {kMission26, "26"},
    {kMission22, "22"},
    {kMission28, "28"},
    {kMission19, "19"},
    {kMission20, "20"},
    {kMission11, "11"},
    {kMission18, "18"},
    {kMission13, "13"},
    {kMission16, "16"},
    {kMission15, "15"},
    {kMission12, "12"},
    {kMission17, "17"},
    {kMission14, "14"},
    {kMission30, "30"},
    {kMission29, "29"},
    {kMission27, "27"},
    {kUnlock, "Unlock"},
    {kOps, "Ops"},
    {kPrefs, "Prefs"},
    {kPreOps, "PreOps"},
    {kMission07, "07"},
    {kPreMain, "PreMain"},
    {kWaterTest, "WaterTest"},
};
// clang-format on

// The name the scene of this id goes by; an id the table does not hold does not compile.
consteval const char* nameOf(int id) {
  // Scans from the top and stops at the first match, so if an id stood in two rows the earlier
  // name would win. The search runs during compilation and costs nothing in play, but the id must
  // be a constant; one known only at run time cannot be passed.
  for (const Row& row : kRows)
    if (row.id == id) return row.name;
  // Reached only when no row matched. A throw cannot be part of a constant expression, so
  // nameOf(45), an id no row holds, stops the build here.
  throw "not a scene of config/scene_table.inc";
}

}  // namespace dx::game::scene
