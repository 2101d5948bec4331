/*
 * Times single steps of one physics world that is built and warmed up outside the timed loop, so
 * each measured step continues from the last.
 */
#include <benchmark/benchmark.h>

#include "bench/physics_bench_world.h"

// One physics step of the benchmark level, with the contact records gathered.
static void BM_Box2DStep(benchmark::State& state) {
  auto bench = dx::bench::makePhysicsBenchWorld();
  for (int i = 0; i < dx::bench::kWarmUpSteps; ++i) bench->world->step();
  size_t contacts = 0;
  for (auto _ : state) {
    bench->world->step();
    contacts = bench->world->contacts().size();
    benchmark::DoNotOptimize(contacts);
  }
  state.counters["tiles"] = bench->layout.tileCount;
  state.counters["terrainBoxes"] = bench->world->terrainBoxCount();
  // The count after the last step, not a sum or an average.
  state.counters["contacts"] = static_cast<double>(contacts);
}
// The fixed count stops the library from choosing its own, which would measure another stretch of
// the level's life.
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond)->Iterations(dx::bench::kMeasuredSteps);
