#include "app/command_line.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "platform/content/content_json.h"

namespace dx {

namespace {

// Steps are 10 ms each; a billion of them is more than three months of play.
constexpr long kMaxSteps = 1'000'000'000;

template <class T>
std::optional<T> parseWhole(const std::string& text, T min, T max) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

std::filesystem::path absolutePath(const std::string& text) {
  std::error_code ec;
  auto p = std::filesystem::absolute(text, ec);
  return ec ? std::filesystem::path(text) : p;
}

// NAME=JSON: the JSON value as a game attribute (null, boolean, number, text, list).
std::optional<std::pair<std::string, Value>> parseSet(const std::string& text, std::string& error) {
  auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "--set wants NAME=JSON, got \"" + text + "\"";
    return std::nullopt;
  }
  std::string name = text.substr(0, eq);
  try {
    Json json = parseContentText(text.substr(eq + 1));
    return std::make_pair(name, JsonCursor(json, "").value());
  } catch (const ContentFault& f) {
    error = "--set " + name + ": the value is not usable JSON (" + (f.path.empty() ? "" : f.path + ": ") + "expected " +
            f.expected + ")";
  }
  return std::nullopt;
}

std::string readablePath(const char* flag, const std::filesystem::path& p) {
  std::error_code ec;
  auto status = std::filesystem::status(p, ec);
  if (!std::filesystem::exists(status))
    return std::string(flag) + " " + p.string() + " cannot be read: there is no such file";
  if (!std::filesystem::is_regular_file(status))
    return std::string(flag) + " " + p.string() + " cannot be read: it is not a regular file";
  return "";
}

std::string writablePath(const char* flag, const std::filesystem::path& p) {
  std::error_code ec;
  auto status = std::filesystem::status(p, ec);
  if (std::filesystem::exists(status)) {
    if (!std::filesystem::is_regular_file(status))
      return std::string(flag) + " " + p.string() + " cannot be written: it is not a regular file";
    return "";
  }
  if (!std::filesystem::is_directory(p.parent_path(), ec))
    return std::string(flag) + " " + p.string() + " cannot be written: its folder " + p.parent_path().string() +
           " does not exist";
  return "";
}

std::string saveFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (std::filesystem::is_directory(dir, ec)) return "";
  return "the save folder " + dir.string() + " cannot be created" + (ec ? ": " + ec.message() : ": it is not a folder");
}

}  // namespace

std::string prepareCommandLinePaths(const CommandLine& cl, const std::filesystem::path& defaultSaveDir,
                                    std::string& warning) {
  std::string problem;
  if (!cl.input.empty()) problem = readablePath("--input", cl.input);
  if (problem.empty() && !cl.dump.empty()) problem = writablePath("--dump", cl.dump);
  if (problem.empty() && !cl.screenshot.empty()) problem = writablePath("--screenshot", cl.screenshot);
  if (problem.empty() && !cl.record.empty()) problem = writablePath("--record", cl.record);
  if (!problem.empty()) return problem;
  if (!cl.saveDir.empty()) return saveFolder(cl.saveDir);
  problem = saveFolder(defaultSaveDir);
  if (problem.empty() || cl.headless) return problem;
  warning = problem + "; the game will not be saved";
  return "";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  CommandLineResult result;
  auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (flag == "--help" || flag == "-h") {
      cl.help = true;
    } else if (flag == "--headless") {
      cl.headless = true;
    } else if (flag == "--windowed") {
      cl.windowed = true;
    } else if (flag == "--scene" || flag == "--steps" || flag == "--set" || flag == "--input" || flag == "--dump" ||
               flag == "--seed" || flag == "--save-dir" || flag == "--screenshot" || flag == "--record") {
      if (!value(v)) return fail(flag + " needs a value");
      if (flag == "--scene") {
        if (v.empty()) return fail("--scene needs a scene name or id");
        cl.scene = v;
      } else if (flag == "--steps") {
        auto n = parseWhole<long>(v, 0, kMaxSteps);
        if (!n)
          return fail("--steps wants a whole number from 0 to " + std::to_string(kMaxSteps) + ", got \"" + v + "\"");
        cl.steps = *n;
      } else if (flag == "--set") {
        std::string error;
        auto set = parseSet(v, error);
        if (!set) return fail(error);
        cl.sets.push_back(std::move(*set));
      } else if (flag == "--seed") {
        auto n = parseWhole<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max());
        if (!n) return fail("--seed wants a whole number of at least 0, got \"" + v + "\"");
        cl.seed = *n;
      } else if (v.empty()) {
        return fail(flag + " needs a path");
      } else if (flag == "--input") {
        cl.input = absolutePath(v);
      } else if (flag == "--dump") {
        cl.dump = absolutePath(v);
      } else if (flag == "--save-dir") {
        cl.saveDir = absolutePath(v);
      } else if (flag == "--record") {
        cl.record = absolutePath(v);
      } else {
        cl.screenshot = absolutePath(v);
      }
    } else {
      return fail("unknown argument \"" + flag + "\"");
    }
  }
  if (cl.headless && cl.windowed) return fail("--headless and --windowed exclude each other");
  if (cl.headless && !cl.screenshot.empty()) return fail("--screenshot needs a window; leave out --headless");
  if (cl.headless && !cl.record.empty()) return fail("--record needs a window; leave out --headless");
  result.options = std::move(cl);
  return result;
}

std::string usageText() {
  return "Usage: durvantex [options]\n"
         "  (no options)          play in full screen, starting at the title menu\n"
         "  --windowed            play in a window instead of full screen\n"
         "  --headless            no window, no sound device, no wall clock\n"
         "  --scene NAME|ID       enter this scene first (a name wins: \"01\" is mission 01)\n"
         "  --steps N             run N steps of 10 ms, then exit (headless default 1)\n"
         "  --set NAME=JSON       set a game attribute before the first scene (repeatable)\n"
         "  --input FILE          replay timed input: lines of STEP ACTION ARG...\n"
         "  --dump FILE           at exit write a JSON snapshot of the game\n"
         "  --seed N              seed the random source\n"
         "  --save-dir DIR        where the save slot lives\n"
         "  --screenshot FILE     at exit write the last frame as PNG (window only)\n"
         "  --record FILE         write the input played as a replay for --input (window only)\n"
         "  --help                show this text\n";
}

}  // namespace dx
