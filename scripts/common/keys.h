// The names that scripts of several areas share: actor values, game attributes, custom
// events and behaviour names. Each is written here once, so a reader and a writer in two
// areas cannot drift apart by a letter. A name that only one script uses stays in that script.
#pragma once

namespace dx::game {

// The one save slot, which holds the whole game-attribute store.
inline constexpr const char* kSaveSlot = "mySave";

// The number of the touch walker's on-screen joystick, which several screens take down on leaving.
inline constexpr int kHeroJoystick = 1;

// Actor values: per-actor keyed values; one never written reads as false.
namespace av {
// The hero's movement flags, each written by one movement behaviour (or its touch twin).
inline constexpr const char* kOnGround = "On Ground?";
inline constexpr const char* kFacingRight = "Facing Right?";
inline constexpr const char* kIsJumping = "Is Jumping?";
inline constexpr const char* kIsFalling = "Is Falling?";
inline constexpr const char* kIsDucking = "Is Ducking?";
inline constexpr const char* kIsRunning = "Is Running?";
inline constexpr const char* kIsGroundPounding = "Is Ground Pounding?";
// The gun aims low while the hero crouches, and the walk stands him up again.
inline constexpr const char* kDuck = "duck";
// The gun's reload in progress, its magazines and the rounds in the current one.
inline constexpr const char* kReload = "RELOAD";
inline constexpr const char* kMags = "MAGS";
inline constexpr const char* kLoad = "LOAD";
}  // namespace av

// Game attributes: the global store that survives scene changes and is saved as one slot.
namespace ga {
// Kept as the game data gives them; the code never sets them.
inline constexpr const char* kIsMobile = "IsMobile";
inline constexpr const char* kDebug = "Debug";
inline constexpr const char* kAppVersion = "AppVersion";
// The touch build's on-screen joystick: chosen as the control scheme, on the left-hand side,
// and whether the hero's walking has put it on the screen.
inline constexpr const char* kJoystick = "Joystick";
inline constexpr const char* kJoystickLeft = "Left";
inline constexpr const char* kCreatedJoystick = "CreatedJoystick";
// The touch buttons' slots (1, 2 or 3 along the bottom) chosen on the touch layout page.
inline constexpr const char* kFireSlot = "Fire";
inline constexpr const char* kGrenadeSlot = "Grenade";
inline constexpr const char* kJumpSlot = "Jump";
// The hero.
inline constexpr const char* kPlayerHealth = "PlayerHealth";
inline constexpr const char* kLivesLost = "LivesLost";
inline constexpr const char* kCheckpoint = "Checkpoint";
inline constexpr const char* kPlayerX = "Player X";
inline constexpr const char* kPlayerY = "Player Y";
inline constexpr const char* kAmmunition = "Ammunition";
inline constexpr const char* kGrenades = "Grenades";
inline constexpr const char* kFlares = "Flares";
// The enemies and pickups: kills and the mission's lists of what stays gone on a reload.
inline constexpr const char* kEnemyKill = "EnemyKill";
inline constexpr const char* kEnemyCount = "EnemyCount";
inline constexpr const char* kEnemyList = "EnemyList";
inline constexpr const char* kPickupList = "PickupList";
// The HUD and input.
inline constexpr const char* kIsPaused = "IsPaused";
inline constexpr const char* kGamepad = "Gamepad";
inline constexpr const char* kSceneSeconds = "SceneSeconds";
// The game flow between missions.
inline constexpr const char* kSceneScore = "SceneScore";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kLevelUnlock = "LevelUnlock";
inline constexpr const char* kWeaponUnlock = "WeaponUnlock";
inline constexpr const char* kTotalKills = "TotalKills";
inline constexpr const char* kTotalMisses = "TotalMisses";
inline constexpr const char* kTotalDeaths = "TotalDeaths";
inline constexpr const char* kMap00 = "Map00";
inline constexpr const char* kMap05 = "Map05";
inline constexpr const char* kMap10 = "Map10";
inline constexpr const char* kMap20 = "Map20";
inline constexpr const char* kMapOver = "MapOver";
inline constexpr const char* kCentralStationReferrer = "CentralStationReferrer";
inline constexpr const char* kCompleteLevel = "CompleteLevel";
inline constexpr const char* kDidUnlockWeapon = "DidUnlockWeapon";
inline constexpr const char* kTimer = "Timer";
// The prompts: whether to ask for a vote or a review on the way back to the hub.
inline constexpr const char* kCanVote = "CanVote";
inline constexpr const char* kCanReview = "canReview";
// The Ops hub.
inline constexpr const char* kWeaponArmed = "WeaponArmed";
inline constexpr const char* kPlayerAvatar = "PlayerAvatar";
inline constexpr const char* kPlayerRank = "PlayerRank";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kSceneName = "SceneName";
inline constexpr const char* kSceneIndex = "SceneIndex";
// The store's doublers: hit power and body armour.
inline constexpr const char* kHitX = "HitX";
inline constexpr const char* kVestX = "VestX";
// The preferences.
inline constexpr const char* kPlayMusic = "PlayMusic";
inline constexpr const char* kPlaySfx = "PlaySFX";
inline constexpr const char* kDifficultyEasy = "DifficultyEasy";
inline constexpr const char* kFilmGrain = "FilmGrain";
inline constexpr const char* kScanlines = "Scanlines";
inline constexpr const char* kChangedControls = "Changed Controls";
inline constexpr const char* kKeyboardList = "Keyboard_List";
inline constexpr const char* kGamepadList = "Gamepad_List";
// The pad input bound to each action, and the keyboard bindings as the control map's texts.
inline constexpr const char* kGamepadControls = "Gamepad_Controls";
inline constexpr const char* kControls = "controls";
// The tutorial's current step.
inline constexpr const char* kTutorialIndex = "TutorialIndex";
}  // namespace ga

// Custom events that one area sends and another receives.
namespace ev {
inline constexpr const char* kHealthDepleted = "_customEvent_healthDepleted";
inline constexpr const char* kDamaged = "_customEvent_Damaged";
inline constexpr const char* kFoundGoal = "_customEvent_FoundGoal";
inline constexpr const char* kPrefs = "_customEvent_PREFS";
inline constexpr const char* kOpsTab = "_customEvent_OPSTAB";
// Shouted by the hub's store after a purchase; the statistics tab redraws the upgrades.
inline constexpr const char* kBuyStuff = "_customEvent_BUYSTUFF";
// The preferences' tab bar has opened a tab: each page re-reads its flag.
inline constexpr const char* kPrefsTab = "_customEvent_PREFSTAB";
// For the HUD: redraw a part of it.
inline constexpr const char* kUpdateLoad = "_customEvent_UpdateLoad";
inline constexpr const char* kUpdatePlayer = "_customEvent_UpdatePlayer";
inline constexpr const char* kUpdateGrenades = "_customEvent_UpdateGrenades";
inline constexpr const char* kUpdateEnemies = "_customEvent_UpdateEnemies";
// Told to the hero by pickups, enemies and hazards.
inline constexpr const char* kGrenadePickup = "_customEvent_GRENADEPICKUP";
inline constexpr const char* kAmmoPickup = "_customEvent_AmmoPickup";
inline constexpr const char* kSpiderAttack = "_customEvent_SpiderAttack";
inline constexpr const char* kElevatorKill = "_customEvent_ElevatorKill";
inline constexpr const char* kLadder = "_customEvent_LADDER";
// The hero's recon mode, heard by the camera.
inline constexpr const char* kReconOn = "_customEvent_ReconON";
inline constexpr const char* kReconOff = "_customEvent_ReconOFF";
// The touch HUD's buttons, heard by the hero.
inline constexpr const char* kFireOn = "_customEvent_FIREON";
inline constexpr const char* kFireOff = "_customEvent_FIREOFF";
inline constexpr const char* kJumpOn = "_customEvent_JUMPON";
inline constexpr const char* kJumpOff = "_customEvent_JUMPOFF";
inline constexpr const char* kReloader = "_customEvent_RELOADER";
inline constexpr const char* kGrenade = "_customEvent_GRENADE";
inline constexpr const char* kUseFlares = "_customEvent_UseFlares";
// Shouted to an enemy by its own behaviours, heard by its voice: on screen and near, or not;
// a blocked hit; the beast's scream.
inline constexpr const char* kFollow = "_customEvent_Follow";
inline constexpr const char* kStatic = "_customEvent_Static";
inline constexpr const char* kShield = "_customEvent_Shield";
inline constexpr const char* kScreamSound = "_customEvent_ScreamSound";
// The boss sensor's: a boss came within range, a boss died (to the scene and to the boss).
inline constexpr const char* kBossRange = "_customEvent_BossRange";
inline constexpr const char* kBossDeath = "_customEvent_BossDeath";
}  // namespace ev

// Behaviour names, used as addresses of events and blocks and as switches.
namespace bh {
inline constexpr const char* kSceneLogic = "Scene Logic";
inline constexpr const char* kHudRender = "HUD Render";
inline constexpr const char* kAnimationManager = "Animation Manager";
inline constexpr const char* kGamepadSensor = "Gamepad Sensor";
inline constexpr const char* kPrefsMatrix = "PrefsMatrix";
inline constexpr const char* kOpsMatrix = "OpsMatrix";
// The hub's weapons tab, whose selector the other tabs arm.
inline constexpr const char* kOpsWeapons = "OpsWeapons";
inline constexpr const char* kTutorialMain = "Tutorial_Main";
// Sound effects play only while this scene behaviour is enabled, music only while the other is.
inline constexpr const char* kPlaySfx = "PlaySFX";
inline constexpr const char* kPlayMusic = "PlayMusic";
inline constexpr const char* kWalking = "Walking";
inline constexpr const char* kWalkingMobile = "Walking_Mobile";
inline constexpr const char* kJumping = "Jumping";
inline constexpr const char* kJumpingMobile = "Jumping_Mobile";
inline constexpr const char* kRecon = "Recon";
inline constexpr const char* kHealthManagerHero = "HealthManager_Hero";
inline constexpr const char* kHealthManagerEnemy = "HealthManager_Enemy";
}  // namespace bh

// Collision groups that several areas test against.
inline constexpr int kHeroGroup = 0;

}  // namespace dx::game
