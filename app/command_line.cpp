#include "app/command_line.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <system_error>

#include "app/device_folder.h"
#include "app/output_paths.h"
#include "config/scene_table.h"
#include "platform/content/content_json.h"
#include "platform/text/shown_text.h"

namespace dx {

namespace {

namespace fs = std::filesystem;

// Steps are 10 ms each; a billion of them is more than three months of play.
constexpr long kMaxSteps = 1'000'000'000;
// The kernel's own file systems: a "file" there is a switch or a report, never a place for a
// snapshot or a picture, and as root many of them accept a write.
constexpr unsigned long kKernelFileSystems[] = {
    PROC_SUPER_MAGIC, SYSFS_MAGIC,      CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, DEBUGFS_MAGIC,
    TRACEFS_MAGIC,    SECURITYFS_MAGIC, BPF_FS_MAGIC,       EFIVARFS_MAGIC,      PSTOREFS_MAGIC,
};

// The scene a --scene argument names, from the same table the game starts with.
bool knownScene(const std::string& text) {
  std::map<int, std::string> table;
  for (const SceneRow& row : sceneTable()) table[row.id] = row.name;
  return resolveSceneName(table, text).has_value();
}

std::string shown(const fs::path& p) { return shownText(p.string()); }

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
    error = "--set wants NAME=JSON, got " + quotedArgument(text);
    return std::nullopt;
  }
  std::string name = text.substr(0, eq);
  try {
    Json json = parseContentText(text.substr(eq + 1));
    return std::make_pair(name, JsonCursor(json, "").value());
  } catch (const ContentFault& f) {
    error = "--set " + quotedArgument(name) + ": the value is not usable JSON (" +
            (f.path.empty() ? "" : shownText(f.path) + ": ") + "expected " + f.expected + ")";
  }
  return std::nullopt;
}

std::string readablePath(const char* flag, const fs::path& p) {
  std::error_code ec;
  auto status = fs::status(p, ec);
  if (!fs::exists(status)) return std::string(flag) + " " + shown(p) + " cannot be read: there is no such file";
  if (!fs::is_regular_file(status))
    return std::string(flag) + " " + shown(p) + " cannot be read: it is not a regular file";
  return "";
}

bool onKernelFileSystem(const fs::path& p) {
  struct statfs fsInfo {};
  if (::statfs(p.c_str(), &fsInfo) != 0) return false;
  const auto type = static_cast<unsigned long>(fsInfo.f_type);
  return std::find(std::begin(kKernelFileSystems), std::end(kKernelFileSystems), type) != std::end(kKernelFileSystems);
}

// Whether the file the run writes at its end can be written, tried now so that a run never
// plays every step only to fail at the last: an existing file is opened for writing but not
// truncated, so a run stopped before its end leaves it as it was; a new one is created and
// removed again, so nothing is left behind.
std::string writablePath(const char* flag, const fs::path& p) {
  const std::string named = std::string(flag) + " " + shown(p) + " cannot be written: ";
  std::error_code ec;
  auto status = fs::status(p, ec);
  if (!fs::exists(status) && fs::is_symlink(fs::symlink_status(p, ec))) {
    auto target = fs::read_symlink(p, ec);
    return named + "it is a link to " + shown(target) + ", which does not exist";
  }
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return named + "it is not a regular file";
    if (onKernelFileSystem(p))
      return named + "it is a file of the kernel's own (as in /proc or /sys), not one to write to";
    int fd = ::open(p.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return named + std::strerror(errno);
    ::close(fd);
    return "";
  }
  if (!fs::is_directory(p.parent_path(), ec)) return named + "its folder " + shown(p.parent_path()) + " does not exist";
  if (onKernelFileSystem(p.parent_path())) return named + "its folder is one of the kernel's own (as /proc or /sys)";
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return named + std::strerror(errno);
  ::close(fd);
  ::unlink(p.c_str());
  return "";
}

// The folder itself, or the nearest of its parents that exists.
fs::path nearestExisting(fs::path p) {
  std::error_code ec;
  while (!fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
  return p;
}

std::string saveFolder(const fs::path& dir) {
  // Every save would fail there, or, as root, write into the kernel's switches.
  const fs::path existing = nearestExisting(dir);
  if (onKernelFileSystem(existing))
    return "the save folder " + shown(dir) +
           " is one of the kernel's own (as in /proc or /sys), not a place to save in";
  // Left there, the lock and the slot would sit among the system's devices.
  if (inDeviceFolder(existing))
    return "the save folder " + shown(dir) + " is a folder of the system's devices (as /dev), not a place to save in";
  // The reason is the one the creation gave; asking afterwards whether a folder is there
  // would only say that it is not.
  std::error_code made, looked;
  fs::create_directories(dir, made);
  if (fs::is_directory(dir, looked)) return "";
  const std::error_code& why = made ? made : looked;
  return "the save folder " + shown(dir) + " cannot be created" + (why ? ": " + why.message() : ": it is not a folder");
}

}  // namespace

std::string prepareCommandLinePaths(const CommandLine& cl, const std::filesystem::path& defaultSaveDir,
                                    std::string& warning) {
  std::string problem;
  if (!cl.input.empty()) problem = readablePath("--input", cl.input);
  const fs::path& saveDir = cl.saveDir.empty() ? defaultSaveDir : cl.saveDir;
  // Before the outputs are tried: a trial file among the game's own would be a write there already.
  if (problem.empty()) problem = outputClash(cl, runningGameFiles(saveDir));
  if (problem.empty() && !cl.dump.empty()) problem = writablePath("--dump", cl.dump);
  if (problem.empty() && !cl.screenshot.empty()) problem = writablePath("--screenshot", cl.screenshot);
  if (problem.empty() && !cl.record.empty()) problem = writablePath("--record", cl.record);
  if (!problem.empty()) return problem;
  problem = saveFolder(saveDir);
  if (!problem.empty()) {
    if (!cl.saveDir.empty() || cl.headless) return problem;
    warning = problem + "; the game will not be saved";
  }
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
    } else if (flag == "--stdin") {
      cl.stdinInput = true;
    } else if (flag == "--trace") {
      cl.trace = true;
    } else if (flag == "--scene" || flag == "--steps" || flag == "--set" || flag == "--input" || flag == "--dump" ||
               flag == "--seed" || flag == "--save-dir" || flag == "--screenshot" || flag == "--record") {
      if (!value(v)) return fail(flag + " needs a value");
      if (flag == "--scene") {
        if (v.empty()) return fail("--scene needs a scene name or id");
        if (!knownScene(v)) return fail("--scene: there is no scene named or numbered " + quotedArgument(v));
        cl.scene = v;
      } else if (flag == "--steps") {
        auto n = parseWhole<long>(v, 0, kMaxSteps);
        if (!n)
          return fail("--steps wants a whole number from 0 to " + std::to_string(kMaxSteps) + ", got " +
                      quotedArgument(v));
        cl.steps = *n;
      } else if (flag == "--set") {
        std::string error;
        auto set = parseSet(v, error);
        if (!set) return fail(error);
        cl.sets.push_back(std::move(*set));
      } else if (flag == "--seed") {
        auto n = parseWhole<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max());
        if (!n) return fail("--seed wants a whole number of at least 0, got " + quotedArgument(v));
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
      return fail("unknown argument " + quotedArgument(flag));
    }
  }
  if (cl.headless && cl.windowed) return fail("--headless and --windowed exclude each other");
  if (cl.headless && !cl.screenshot.empty()) return fail("--screenshot needs a window; leave out --headless");
  if (cl.headless && !cl.record.empty()) return fail("--record needs a window; leave out --headless");
  if (cl.stdinInput && !cl.headless) return fail("--stdin needs --headless");
  if (cl.stdinInput && (!cl.input.empty() || cl.steps))
    return fail("--stdin reads the input and the steps from standard input; leave out --input and --steps");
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
         "  --stdin               headless: read replay lines and \"snapshot N\" or \"switch N\"\n"
         "                        requests from standard input, answered on standard output\n"
         "  --dump FILE           at exit write a JSON snapshot of the game\n"
         "  --seed N              seed the random source\n"
         "  --save-dir DIR        where the save slot and the log file durvantex.log live\n"
         "  --screenshot FILE     at exit write the last frame as PNG (window only)\n"
         "  --record FILE         write the input played as a replay for --input (window only)\n"
         "  --trace               print the debug trace on standard error too\n"
         "  --help                show this text\n";
}

}  // namespace dx
