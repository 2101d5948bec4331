// One run of the game: the display layer the start-up talks to, over the engine and either
// the SDL window or no window at all. Its root "main" builds the engine and starts the game;
// its window loop runs steps (headless: with no wall clock) and, at the end, writes the
// snapshot and the screenshot the command line asked for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/console_system.h"
#include "app/input_recorder.h"
#include "app/replay.h"
#include "config/display_layer.h"
#include "config/game_start.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/trace_file.h"
#include "platform/save/save_lock.h"
#include "platform/script/class_registry.h"

namespace dx {

class Engine;
class SdlBackend;

class GameSession : public DisplayLayer, public Stage {
 public:
  GameSession(CommandLine options, std::vector<ReplayEvent> replay);
  ~GameSession() override;

  ClassRegistry& registry() { return registry_; }
  // The error box before and after the window exists.
  System& system();
  // The exit code of a headless run whose scene could not be entered, later or at the start.
  static constexpr int kSceneFailedExitCode = -1;
  // The process's exit code once the start-up returned normally: the game's own exit code,
  // kSceneFailedExitCode when a scene could not be entered, or 1 when the snapshot could not
  // be written.
  int exitCode() const { return exitCode_; }
  Engine* engine() { return engine_.get(); }
  // The lock the start-up holds on the save folder: every save first asks it whether the
  // folder is still the one locked, and writes nothing into a folder that is not.
  void watchSaveFolder(const SaveFolderLock& lock) { saveLock_ = &lock; }

  // --- DisplayLayer ------------------------------------------------------------------------
  void setPackage(const PackageRecord& record) override { package_ = record; }
  void create(std::function<void()> onReady, const WindowParams& params) override;
  Stage& currentStage() override { return *this; }
  void addChild(std::shared_ptr<DisplayObject> child) override { children_.push_back(std::move(child)); }
  void createLoaderInfo() override {}
  std::filesystem::path executablePath() override;
  void setWorkingDirectory(const std::filesystem::path& dir) override;
  void initializeAssets() override;
  std::optional<std::string> getText(const std::string& path) override;
  std::shared_ptr<const BitmapData> getBitmapData(const std::string& path, bool useCache) override;
  std::vector<std::string> rootStaticNames() override { return {"main"}; }
  void callRootStatic(const std::string& name) override;

  // --- Stage -------------------------------------------------------------------------------
  void setAlign(StageAlign) override {}
  void setScaleMode(StageScaleMode) override {}
  void setDisplayState(StageDisplayState state) override;

 private:
  // The engine root's start: full screen, screen fitting, the engine and the game's start.
  void startEngineRoot();
  // Copies the engine's trace to the log file of the save folder.
  void keepTraceFile();
  void runHeadless();
  // One headless step after its replay events; its frame is built only when it is read:
  // where `frameRead`, asked after the step's logic, says so, and where the run ends (a
  // quit, a scene that could not be entered). False when a scene could not be entered.
  bool stepHeadless(const std::function<bool()>& frameRead);
  void runWindowed();
  void queueReplay();
  void pollDevices();
  // Opens --record's file and puts the recorder between the devices and the engine.
  void startRecording();
  // Ends the run with kSceneFailedExitCode and the message when a scene could not be entered.
  bool sceneFailed();
  void finish();
  std::optional<std::filesystem::path> assetFile(const std::string& path);
  void reportMissing(const std::string& path);

  CommandLine options_;
  ReplayQueue replay_;
  ClassRegistry registry_;
  HeadlessBackend headless_;
  ConsoleSystem console_;
  std::unique_ptr<System> errorBox_;
  std::unique_ptr<SdlBackend> sdl_;
  TraceFile traceFile_;  // outlives the engine, whose trace it copies
  std::unique_ptr<Engine> engine_;
  GameStartResult started_;
  PackageRecord package_;
  WindowParams window_;
  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::filesystem::path assetRoot_;
  bool fullScreen_ = false;
  size_t missingFiles_ = 0;
  std::string firstMissing_;
  int exitCode_ = 0;
  uint64_t seed_ = 0;  // the random source's seed, which a recording names
  std::ofstream recordFile_;
  std::unique_ptr<InputRecorder> recorder_;
  const SaveFolderLock* saveLock_ = nullptr;
};

}  // namespace dx
