#include "app/game_session.h"

#include <fstream>
#include <iostream>
#include <random>
#include <system_error>

#include "app/live_replay.h"
#include "app/png_size.h"
#include "app/snapshot.h"
#include "config/asset_root.h"
#include "config/my_assets.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_image_file.h"
#include "platform/engine/engine.h"
#include "platform/text/shown_text.h"
#include "scripts/common/keys.h"

namespace dx {

namespace {

constexpr std::uintmax_t kMaxTextAssetBytes = 16u << 20;
constexpr const char* kAssetPrefix = "assets/";

}  // namespace

GameSession::GameSession(CommandLine options, std::vector<ReplayEvent> replay)
    : options_(std::move(options)), replay_(std::move(replay)) {
  if (!options_.headless) errorBox_ = std::make_unique<SdlSystem>(nullptr);
}

GameSession::~GameSession() {
  // The engine runs on the backend's interfaces, so it goes first.
  engine_.reset();
  sdl_.reset();
}

System& GameSession::system() { return errorBox_ ? *errorBox_ : static_cast<System&>(console_); }

// --- Window and loop ---------------------------------------------------------------------

void GameSession::create(std::function<void()> onReady, const WindowParams& params) {
  window_ = params;
  if (!options_.headless) {
    SdlBackendOptions o;
    o.window.title = params.title;
    o.window.scale = static_cast<int>(MyAssets::gameScale);
    o.window.fullScreen = false;  // full screen comes from the engine root, after the window exists
    o.window.vsync = (params.flags & window_flags::kVsync) != 0;
    o.framesPerSecond = params.frameRate;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      if (auto root = findAssetRoot(exe.parent_path())) o.assetRoot = root->string();
    }
    std::string error;
    sdl_ = SdlBackend::create(o, error);
    if (!sdl_) throw std::runtime_error("The game window could not be opened: " + error);
  }
  onReady();
  if (!engine_) return;
  if (options_.headless)
    runHeadless();
  else
    runWindowed();
  finish();
}

void GameSession::runHeadless() {
  // No window: the only frame anyone reads is the snapshot's.
  engine_->setFramesRead(false);
  if (options_.stdinInput) {
    LiveReplay live(*engine_, replay_, std::cin, std::cout);
    std::string error;
    if (!live.run([this](const std::function<bool()>& frameRead) { return stepHeadless(frameRead); }, &error)) {
      std::cerr << error << '\n';
      exitCode_ = kBadArgumentsExitCode;
    }
    return;
  }
  const long steps = options_.steps.value_or(1);
  for (long i = 0; i < steps && !engine_->quitRequested(); ++i)
    if (!stepHeadless([this, steps] { return engine_->stepCount() == steps; })) return;
}

bool GameSession::stepHeadless(const std::function<bool()>& frameRead) {
  queueReplay();
  engine_->stepWithoutDrawing();
  engine_->setFramesRead(frameRead() || engine_->quitRequested() || engine_->hasSceneError());
  engine_->draw();
  engine_->setFramesRead(false);
  return !sceneFailed();
}

void GameSession::startRecording() {
  if (options_.record.empty()) return;
  recordFile_.open(options_.record, std::ios::binary | std::ios::trunc);
  if (!recordFile_) {
    std::cerr << "The input could not be recorded to " << shownText(options_.record.string()) << ".\n";
    exitCode_ = 1;
    return;
  }
  // Replayed with --seed and the same scene, the session plays out as it did.
  recordFile_ << "# seed " << seed_ << "\n# recorded in a window"
              << (options_.scene.empty() ? std::string() : " from --scene " + options_.scene) << '\n';
  recorder_ = std::make_unique<InputRecorder>(
      *sdl_->backend().input, [this] { return engine_->stepCount(); }, engine_->input(), recordFile_);
}

void GameSession::runWindowed() {
  startRecording();
  Clock* clock = sdl_->backend().clock;
  uint64_t last = clock->nowMs();
  while (!engine_->quitRequested()) {
    // Replayed input lands at the first step of the frame that reaches its step.
    pollDevices();
    queueReplay();
    uint64_t now = clock->nowMs();
    engine_->frame(now - last);
    last = now;
    sceneFailed();
    if (options_.steps && engine_->stepCount() >= *options_.steps) break;
    clock->waitForNextFrame();
  }
}

void GameSession::pollDevices() {
  std::vector<DeviceEvent> events;
  InputSource& devices = recorder_ ? *recorder_ : *sdl_->backend().input;
  devices.poll(events);
  for (const DeviceEvent& e : events) engine_->queueDeviceEvent(e);
}

void GameSession::queueReplay() {
  std::vector<std::string> complaints;
  for (const DeviceEvent& e : replay_.take(engine_->stepCount(), engine_->input(), &complaints))
    engine_->queueDeviceEvent(e);
  for (const std::string& line : complaints) {
    if (!options_.trace) std::cerr << line << '\n';  // --trace prints it with the trace
    engine_->trace(line);
  }
}

bool GameSession::sceneFailed() {
  auto error = engine_->takeSceneError();
  if (!error) return false;
  std::cerr << "A scene could not be entered: " << *error << '\n';
  // A window keeps playing the scene it has; a headless run is a test and fails, with the
  // code of a first scene that cannot be entered (an error of the start-up, -1).
  if (!options_.headless) return false;
  exitCode_ = kSceneFailedExitCode;
  return true;
}

void GameSession::finish() {
  if (engine_->quitRequested() && exitCode_ == 0) exitCode_ = engine_->exitCode();
  if (recorder_) {
    recordFile_.close();
    if (!recordFile_) {
      std::cerr << "The recorded input could not be written to " << shownText(options_.record.string()) << ".\n";
      if (exitCode_ == 0) exitCode_ = 1;
    }
  }
  std::string error;
  if (!options_.dump.empty() && !writeSnapshot(*engine_, options_.dump, &error)) {
    std::cerr << error << '\n';
    if (exitCode_ == 0) exitCode_ = 1;
  }
  if (!options_.screenshot.empty() && sdl_) {
    Renderer* renderer = sdl_->backend().renderer;
    if (!renderer || !renderer->screenshot(options_.screenshot.string())) {
      std::cerr << "The screenshot could not be written to " << shownText(options_.screenshot.string()) << ".\n";
      if (exitCode_ == 0) exitCode_ = 1;
    }
  }
}

// --- The engine root ---------------------------------------------------------------------

void GameSession::callRootStatic(const std::string& name) {
  if (name == "main") startEngineRoot();
}

void GameSession::setDisplayState(StageDisplayState state) {
  fullScreen_ = state == StageDisplayState::FullScreenInteractive && !options_.headless && !options_.windowed;
  if (sdl_) sdl_->window().setFullScreen(fullScreen_);
}

void GameSession::startEngineRoot() {
  setAlign(StageAlign::TopLeft);
  setScaleMode(StageScaleMode::NoScale);
  if (MyAssets::startInFullScreen) setDisplayState(StageDisplayState::FullScreenInteractive);

  System& sys = sdl_ ? *sdl_->backend().system : static_cast<System&>(console_);
  const int screenW = sys.screenResolutionX(), screenH = sys.screenResolutionY();
  // Headless runs fit a fixed 1920 × 1080 screen, so they draw with the same set as a
  // common monitor does.
  const ImageSet imageSet =
      (sdl_ && !fullScreen_) ? MyAssets::windowImageSet() : MyAssets::chooseImageSet(screenW, screenH);

  EngineConfig config;
  config.dataDir = assetRoot_ / "data";
  config.assetDir = assetRoot_;
  config.saveDir = options_.saveDir;
  config.seed = options_.seed ? *options_.seed : (options_.headless ? 1 : std::random_device{}());
  seed_ = config.seed;
  config.scale = imageSet.scale;
  config.screenResolutionX = screenW;
  config.screenResolutionY = screenH;
  config.echoTrace = options_.trace;

  Backend backend = sdl_ ? sdl_->backend() : headless_.backend();
  if (!sdl_) backend.system = &console_;
  engine_ = std::make_unique<Engine>(registry_, backend, config);
  keepTraceFile();
  // The terminal shows what cost a save, also when it does not show the whole trace.
  if (!options_.trace) engine_->saveSlot().setFailureSink([](const std::string& line) { std::cerr << line << '\n'; });
  if (saveLock_) engine_->saveSlot().setWriteCheck([lock = saveLock_] { return lock->lost(); });

  GameStartOptions start;
  start.imageSet = imageSet.name;
  start.firstScene = options_.scene;
  // The title menu loads the game's slot on entry; a scene named on the command line is
  // entered straight away, so the start-up loads it first, or the scene's first save would
  // write a fresh career over the player's.
  if (!options_.scene.empty()) start.savedGame = game::kSaveSlot;
  start.attributes = options_.sets;
  started_ = startGame(*engine_, *this, start);
  if (missingFiles_ > 0)
    // The stand-in content ships its sprites and scenes as the art sheets of assets/art, not as
    // the single frames of the preload list; a font missing here is named on its own line.
    engine_->trace(std::to_string(missingFiles_) + " preloaded files are not in " +
                   shownText((assetRoot_ / "graphics").string()) + " (the first: " + shownText(firstMissing_) +
                   "); actors and scenes are drawn from the art sheets instead.");
}

void GameSession::keepTraceFile() {
  // The log belongs to the save folder the run holds; one that cannot be written costs the
  // log only, never the game.
  std::string problem;
  if (!traceFile_.open(engine_->saveSlot().dir(), problem)) {
    std::cerr << "The debug log is not kept: " << problem << ".\n";
    return;
  }
  engine_->log().setCopy([this](const std::string& line) {
    if (!traceFile_.write(line)) std::cerr << "The debug log stops here: " << traceFile_.writeProblem() << ".\n";
  });
}

// --- Files -------------------------------------------------------------------------------

std::filesystem::path GameSession::executablePath() { return std::filesystem::read_symlink("/proc/self/exe"); }

void GameSession::setWorkingDirectory(const std::filesystem::path& dir) { std::filesystem::current_path(dir); }

void GameSession::initializeAssets() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw std::runtime_error("The program cannot find its own path: " + ec.message());
  auto root = findAssetRoot(exe.parent_path());
  if (!root)
    throw std::runtime_error("The game's data is missing: looked in " +
                             shownText((exe.parent_path() / "assets").string()) + " and " +
                             shownText((exe.parent_path() / ".." / "share" / "durvantex" / "assets").string()) + ".");
  assetRoot_ = *root;
}

std::optional<std::filesystem::path> GameSession::assetFile(const std::string& path) {
  // Asset paths are built from ids and the image set only; still, nothing may climb out.
  if (path.rfind(kAssetPrefix, 0) != 0 || path.find("..") != std::string::npos) return std::nullopt;
  auto file = assetRoot_ / path.substr(std::string(kAssetPrefix).size());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

void GameSession::reportMissing(const std::string& path) {
  if (missingFiles_++ == 0) firstMissing_ = path;
}

std::optional<std::string> GameSession::getText(const std::string& path) {
  auto file = assetFile(path);
  std::error_code ec;
  if (!file || std::filesystem::file_size(*file, ec) > kMaxTextAssetBytes || ec) {
    reportMissing(path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    reportMissing(path);
    return std::nullopt;
  }
  return text;
}

std::shared_ptr<const BitmapData> GameSession::getBitmapData(const std::string& path, bool) {
  auto file = assetFile(path);
  // Without a window no pixel is drawn: the glyph sheets are read for their sizes only.
  auto bitmap = !file ? nullptr : options_.headless ? blankImageOfPngSize(*file) : loadRgbaImage(file->string());
  if (!bitmap) reportMissing(path);
  return bitmap;
}

}  // namespace dx
