// "HUD Render": the mission HUD. It keeps its own copy of every value it shows and refreshes
// it when another script shouts an update (UpdateLoad, UpdatePlayer, UpdateEnemies,
// UpdateGrenades, UseFlares, PREFS), runs the mission clock (which ends the mission when it
// runs out), builds the frame behind the texts, composes the reload hint from the bindings
// and draws twelve rows of text each frame: clock, health, deaths, enemies left and killed,
// magazines, rounds, weapon name, grenades or flares, the reload hint, the goal line and the
// control hints. Pickups read its `_SceneStart`, the tutorial its `_Load`.
// A gauge shows only once the HUD has read it in this visit of the scene: until then its
// attribute holds a default, not the hero's state, and a "0" there reads as a dying hero.
#pragma once

#include <array>
#include <string>

#include "platform/script/script.h"

namespace dx {

class Graphics;

class Design_682_682_HUDRender : public SceneScript {
 public:
  explicit Design_682_682_HUDRender(Engine& engine);
  void init() override;

  DX_ATTR(double, _ScaledHealth, "ScaledHealth", 0);
  DX_ATTR(double, _Y, "Y", 6);
  DX_ATTR(bool, _MoveToNext, "MoveToNext", false);
  DX_ATTR(double, _EnemyCounter, "EnemyCounter", 0);
  DX_ATTR(std::string, _displayseconds, "display_seconds", "");
  DX_ATTR(std::string, _displayminutes, "display_minutes", "");
  DX_ATTR(double, _MinuteCounter, "Minute Counter", 59);
  DX_ATTR(bool, _FoundGoal, "FoundGoal", false);
  DX_ATTR(std::string, _SceneName, "SceneName", "");
  DX_ATTR(double, _PlayerHealth, "PlayerHealth", 0);
  DX_ATTR(std::string, _PlayerName, "PlayerName", "");
  DX_ATTR(double, _EnemyCount, "EnemyCount", 0);
  DX_ATTR(double, _EnemyKill, "EnemyKill", 0);
  DX_ATTR(bool, _EnemyHit, "EnemyHit", false);
  DX_ATTR(std::string, _EnemyName, "EnemyName", "");
  DX_ATTR(double, _EnemyHealth, "EnemyHealth", 0);
  DX_ATTR(double, _LivesLost, "LivesLost", 0);
  DX_ATTR(ActorRef, _TargetActor, "TargetActor");
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(double, _Mags, "Mags", 0);
  DX_ATTR(double, _Load, "Load", 0);
  DX_ATTR(bool, _Restarted, "Restarted", false);
  DX_ATTR(std::string, _SceneGoal, "Scene Goal", "");
  DX_ATTR(double, _Y2, "Y2", 20);
  DX_ATTR(double, _LineSpace, "Line Space", 20);
  DX_ATTR(double, _X1, "X1", 157);
  DX_ATTR(double, _X2, "X2", 62);
  DX_ATTR(double, _X3, "X3", 260);
  DX_ATTR(double, _X4, "X4", 125);
  DX_ATTR(double, _Grenades, "Grenades", 0);
  DX_ATTR(bool, _ShowPrefsMessage, "Show Prefs Message", true);
  DX_ATTR(bool, _ShowReloadMessage, "Show Reload Message ?", true);
  DX_ATTR(bool, _UseFlares, "UseFlares ?", false);
  DX_ATTR(bool, _IsPaused, "IsPaused?", false);
  DX_ATTR(double, _timexSeconds, "timex_Seconds", 0);
  DX_ATTR(double, _timexMinutes, "timex_Minutes", 0);
  DX_ATTR(bool, _SceneStart, "SceneStart", true);
  DX_ATTR(bool, _IsMobile, "IsMobile", false);
  DX_ATTR(double, _X5, "X5", 220);
  DX_ATTR(ActorRef, _HUDBase, "HUD_Base");
  DX_ATTR(double, _WeaponArmed, "WeaponArmed", 0);
  DX_ATTR(double, _PlayerDeaths, "PlayerDeaths", 0);
  DX_ATTR(ActorRef, _FlareIcon, "FlareIcon");
  DX_ATTR(double, _Flares, "Flares", 0);
  DX_ATTR(std::string, _ControlText, "ControlText", "");
  DX_ATTR(std::string, _ReloadMessage, "ReloadMessage", "");
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(ActorRef, _HUDBase2, "HUD_Base2");
  DX_ATTR(ActorRef, _HUDBase3, "HUD_Base3");

  // The weapon name of a weapon number 1 to 8; empty for any other.
  static std::string weaponName(double weapon);

  // The values the HUD reads; each shows once it has been read in this visit. Carried is the
  // grenades or, once flares are in use, the flares.
  enum class Gauge { Health, Deaths, Enemies, Magazine, Grenades, Flares, Carried, None };
  bool hasRead(Gauge g) const;

 private:
  void readGauges();
  void readMagazine();
  void readGrenades();
  void readFlares();
  void readPlayer();
  void readEnemies();
  void findHero();
  void composeReloadHint(bool gamepad);
  void makeFrame();
  void makeFlareIcon();
  void tick();
  void drawRows(Graphics& g, int handler);
  void showTime(double elapsed);
  double elapsedSeconds() const;

  std::array<bool, static_cast<size_t>(Gauge::Carried)> read_{};
  void markRead(Gauge g) { read_[static_cast<size_t>(g)] = true; }
};

}  // namespace dx
