// The built program replaying a recorded mission headless, timed from its start to its exit
// as a test or a bug report runs it: mission "01"'s recorded win, 6000 steps (a minute of
// play), reported as a multiple of real time, and a start to exit after one step.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace dx::bench {
namespace {

constexpr long kReplaySteps = 6000;
constexpr double kStepSeconds = 0.01;

// The program, its output thrown away, with a save folder of its own; false when it failed.
bool runProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string binary = DX_BINARY_PATH;
  argv.push_back(binary.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  bool started = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  if (started) waitpid(pid, &status, 0);
  return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the mission headless for `steps` steps in every iteration; the wall-clock seconds of all.
double headless(benchmark::State& state, long steps, const std::string& input) {
  const std::string save =
      (std::filesystem::temp_directory_path() / ("dx-bench-replay-" + std::to_string(::getpid()))).string();
  std::vector<std::string> args = {"--headless", "--scene", "01", "--steps", std::to_string(steps), "--save-dir", save};
  if (!input.empty()) args.insert(args.end(), {"--input", input});
  double seconds = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(save);  // every run starts the mission afresh
    auto start = std::chrono::steady_clock::now();
    bool ran = runProgram(args);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ran) {
      state.SkipWithError(("the program failed: " + std::string(DX_BINARY_PATH)).c_str());
      break;
    }
  }
  std::filesystem::remove_all(save);
  return seconds;
}

// Game time per wall-clock time: "x_realtime" 300 means a minute of play replays in 0.2 s.
void BM_HeadlessMissionReplay(benchmark::State& state) {
  double seconds = headless(state, kReplaySteps, std::string(DX_SOURCE_DIR) + "/tests/smoke/input/mission_01.txt");
  if (seconds > 0) state.counters["x_realtime"] = kReplaySteps * kStepSeconds * state.iterations() / seconds;
}
BENCHMARK(BM_HeadlessMissionReplay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The start-up, one step and the exit.
void BM_HeadlessStartToExit(benchmark::State& state) { headless(state, 1, ""); }
BENCHMARK(BM_HeadlessStartToExit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace dx::bench
