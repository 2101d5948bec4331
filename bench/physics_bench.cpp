#include <benchmark/benchmark.h>

#include "bench/physics_bench_world.h"

// One physics step of a full level, with the contact records gathered.
static void BM_Box2DStep(benchmark::State& state) {
  auto bench = dx::makePhysicsBenchWorld();
  size_t contacts = 0;
  for (auto _ : state) {
    bench->world->step();
    contacts = bench->world->contacts().size();
    benchmark::DoNotOptimize(contacts);
  }
  state.counters["tiles"] = bench->tileCount;
  state.counters["terrainBoxes"] = bench->world->terrainBoxCount();
  state.counters["contacts"] = static_cast<double>(contacts);
}
BENCHMARK(BM_Box2DStep);
