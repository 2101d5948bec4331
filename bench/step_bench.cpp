#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_engine.h"
#include "bench/mission_layout.h"

namespace dx::bench {
namespace {

ScriptUse scriptUse(const std::string& cls, const std::string& name,
                    std::vector<std::pair<std::string, Value>> values = {}) {
  ScriptUse u;
  u.className = cls;
  u.name = name;
  u.values = std::move(values);
  return u;
}

bool startOrSkip(benchmark::State& state, BenchEngine& bench, const SceneData& scene) {
  std::string error;
  if (bench.start(scene, &error)) return true;
  state.SkipWithError(("the scene did not start: " + error).c_str());
  return false;
}

// One step of a scene with 300 scripts: 100 scene behaviours and 200 bodiless actors with one
// behaviour each. Every script has an update handler, a periodic timer and a change listener
// that its update handler fires.
void BM_ScriptStep(benchmark::State& state) {
  constexpr int kSceneScripts = 100, kActors = 200;
  BenchEngine bench;
  ActorType& ticker = bench.resources.types[10];
  ticker.id = 10;
  ticker.name = "Ticker";
  ticker.animations = {Animation{}};
  ticker.animations[0].name = "idle";
  ticker.defaultAnimation = "idle";
  ticker.scripts = {scriptUse("BenchActorTicker", "Ticker")};
  SceneData scene;
  scene.id = 1;
  scene.name = "Bench Scripts";
  for (int i = 0; i < kSceneScripts; ++i)
    scene.scripts.push_back(scriptUse("BenchSceneTicker", "Ticker " + std::to_string(i)));
  for (int i = 0; i < kActors; ++i) {
    PlacedActor p;
    p.id = i + 1;
    p.typeId = ticker.id;
    p.x = (i % 20) * 20.0;
    p.y = (i / 20) * 20.0;
    scene.actors.push_back(p);
  }
  if (!startOrSkip(state, bench, scene)) return;
  for (auto _ : state) bench.engine().stepWithoutDrawing(1);
  state.counters["scripts"] = kSceneScripts + kActors;
}
BENCHMARK(BM_ScriptStep)->Unit(benchmark::kMicrosecond);

// One step of the benchmark level as a running mission: the crates carry three collision
// listeners each, the bullets a launcher. The bare physics of the same level is BM_Box2DStep.
void BM_MissionStep(benchmark::State& state) {
  BenchEngine bench;
  MissionLayout m = makeMissionLayout();
  bench.game = m.game;
  m.crate.scripts = {scriptUse("BenchCrateListeners", "Listeners")};
  m.bullet.scripts = {scriptUse("BenchBulletLauncher", "Launcher")};
  bench.resources.types[m.crate.id] = m.crate;
  bench.resources.types[m.bullet.id] = m.bullet;
  int id = 1;
  for (const Placement& p : m.placements) {
    PlacedActor a;
    a.id = id++;
    a.typeId = p.typeId;
    a.x = p.left;
    a.y = p.top;
    if (p.vx != 0) a.values["Launcher"] = {{"Speed", Value(p.vx)}};
    m.scene.actors.push_back(a);
  }
  if (!startOrSkip(state, bench, m.scene)) return;
  bench.engine().stepWithoutDrawing(kWarmUpSteps);
  for (auto _ : state) bench.engine().stepWithoutDrawing(1);
  state.counters["actors"] = static_cast<double>(m.placements.size());
}
BENCHMARK(BM_MissionStep)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredSteps);

}  // namespace
}  // namespace dx::bench
