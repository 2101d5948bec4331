// Reading a scene file: a generated scene with many actors, each with its own values, read
// from disk the way a scene switch reads it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/content_json.h"
#include "platform/content/content_loader.h"

namespace {

// Builds the scene text by hand, so a file of any size comes from one number: the actors differ
// only in id and x.
std::string largeScene(int actors) {
  std::string text = R"({"id": 7, "name": "Crowd", "size": [100000, 2000], "actors": [)";
  for (int i = 0; i < actors; ++i) {
    // The comma goes before every actor but the first, because JSON allows none after the last.
    text += i ? "," : "";
    // The remainder keeps x inside the scene's width of 100000; the largest run ends at x 99999,
    // just short of wrapping.
    text += R"({"id": )" + std::to_string(i) + R"(, "type": 1181, "x": )" + std::to_string(i % 100000) +
            R"(, "y": 256, "layer": "MIDDLE", "values": {"Walking": {"Max Walking Speed": 20, "Statuses": ["a", 1]}}})";
  }
  return text + R"(], "scripts": [{"class": "SceneEvents_7"}]})";
}

void BM_ReadLargeScene(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("dx-bench-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string text = largeScene(static_cast<int>(state.range(0)));
  // The unnamed stream closes at the end of this statement, so the whole file is written before
  // the loader opens it.
  std::ofstream(dir / dx::ContentLoader::sceneFileName(7), std::ios::binary) << text;
  dx::ContentLoader loader(dir);
  for (auto _ : state) {
    // A fresh scene each time, so no iteration starts with the actors of the one before; freeing
    // it is timed too.
    dx::SceneData scene;
    auto error = loader.loadScene(7, scene);
    if (error) state.SkipWithError(error->message().c_str());
    benchmark::DoNotOptimize(scene.actors.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadLargeScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The JSON step alone, from text in memory.
void BM_ParseLargeScene(benchmark::State& state) {
  const std::string text = largeScene(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dx::parseContentText(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseLargeScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
