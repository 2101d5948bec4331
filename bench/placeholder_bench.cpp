/*
 * Times one equality check between two Values that hold the same number.
 */
#include <benchmark/benchmark.h>

#include "platform/script/value.h"

static void BM_ValueEquality(benchmark::State& state) {
  dx::Value a(1.0), b(1.0);
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_ValueEquality);
