#include "app/live_replay.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/replay.h"
#include "app/snapshot.h"
#include "platform/engine/engine.h"

namespace dx {

namespace {

constexpr size_t kMaxLineBytes = 4096;  // as in a replay file
constexpr long kMaxStep = 1'000'000'000;

// One line without its end; nothing at the end of input. A longer line is cut there and
// flagged, so a hostile stream cannot fill the memory.
std::optional<std::string> readLine(std::istream& in, bool& tooLong) {
  std::string line;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return line;
    if (line.size() >= kMaxLineBytes) {
      tooLong = true;
      return line;
    }
    line += static_cast<char>(c);
  }
  if (line.empty()) return std::nullopt;
  return line;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::optional<long> stepNumber(const std::string& text) {
  long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end || v < 0 || v > kMaxStep) return std::nullopt;
  return v;
}

}  // namespace

std::string LiveReplay::answer(const std::string& line) {
  errno = 0;
  out_ << line << '\n';
  out_.flush();
  if (out_) return "";
  // A closed stream or a reader that went away (the process ignores SIGPIPE for this).
  return errno != 0 ? std::strerror(errno) : "the stream refused it";
}

bool LiveReplay::playTo(long target, bool toSwitch, const Step& step) {
  const size_t switchesBefore = engine_.switchCount();
  auto switched = [&] { return engine_.switchCount() > switchesBefore; };
  // Every place the run stops at has its frame built, for the snapshot that may be asked there.
  auto frameRead = [&] { return engine_.stepCount() == target || (toSwitch && switched()); };
  while (engine_.stepCount() < target && !engine_.quitRequested() && !(toSwitch && switched()))
    if (!step(frameRead)) return false;
  return true;
}

bool LiveReplay::run(const Step& step, std::string* error) {
  int number = 0;
  auto refuse = [&](const std::string& why) {
    if (error) *error = "standard input, line " + std::to_string(number) + ": " + why;
    return false;
  };
  auto played = [&](long at) {
    return refuse("step " + std::to_string(at) + " has been played: the run stands at step " +
                  std::to_string(engine_.stepCount()));
  };
  bool tooLong = false;
  while (auto line = readLine(in_, tooLong)) {
    ++number;
    if (tooLong) return refuse("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
    const std::vector<std::string> w = words(line->substr(0, line->find('#')));
    if (w.empty()) continue;
    if (w[0] == "snapshot" || w[0] == "switch") {
      std::optional<long> target = w.size() == 2 ? stepNumber(w[1]) : std::nullopt;
      if (!target)
        return refuse("expected \"" + w[0] + " STEP\" with a whole number from 0 to " + std::to_string(kMaxStep));
      if (*target < engine_.stepCount()) return played(*target);
      const size_t switchesBefore = engine_.switchCount();
      if (!playTo(*target, w[0] == "switch", step)) return true;
      std::string failed;
      if (w[0] == "snapshot") {
        failed = answer(makeSnapshot(engine_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      } else {
        nlohmann::ordered_json made = nlohmann::ordered_json::array();
        // Counted over the whole run: the record may have dropped older switches meanwhile.
        for (size_t i = std::max(switchesBefore, engine_.switchesDropped()); i < engine_.switchCount(); ++i) {
          const Engine::SwitchRecord& s = engine_.switches()[i - engine_.switchesDropped()];
          made.push_back({{"step", s.step}, {"from", s.from}, {"to", s.to}});
        }
        failed = answer(nlohmann::ordered_json{{"step", engine_.stepCount()}, {"switches", made}}.dump());
      }
      // An answer nobody can read is a run whose driver cannot see it: it ends here.
      if (!failed.empty()) {
        if (error)
          *error = "standard output: the answer to line " + std::to_string(number) + " could not be written: " + failed;
        return false;
      }
      continue;
    }
    ReplayParse read = parseReplay(*line);
    if (!read.error.empty()) return refuse(read.error.substr(read.error.find(": ") + 2));
    for (ReplayEvent& e : read.events) {
      if (e.step < engine_.stepCount()) return played(e.step);
      e.line = number;
      queue_.add(std::move(e));
    }
  }
  return true;
}

}  // namespace dx
