// A headless engine for the step benchmarks: the bench scripts registered, a throw-away save
// folder, and the content handed in from code.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_scripts.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"

namespace dx::bench {

class BenchEngine {
 public:
  BenchEngine() : saveDir_(std::filesystem::temp_directory_path() / ("dx-bench-" + std::to_string(::getpid()))) {
    registerBenchScripts(registry);
  }
  ~BenchEngine() {
    engine_.reset();
    std::filesystem::remove_all(saveDir_);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  // Starts the scene; false when the engine refuses it.
  bool start(const SceneData& scene, std::string* error) {
    EngineConfig config;
    config.saveDir = saveDir_;
    engine_ = std::make_unique<Engine>(registry, headless.backend(), config);
    engine_->setContent(game, resources);
    engine_->addSceneData(scene);
    return engine_->start(scene.id, {}, error);
  }
  Engine& engine() { return *engine_; }

  ClassRegistry registry;
  GameData game;
  Resources resources;
  HeadlessBackend headless;

 private:
  std::filesystem::path saveDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace dx::bench
