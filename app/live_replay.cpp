#include "app/live_replay.h"

#include <charconv>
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

void LiveReplay::answer(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

bool LiveReplay::playTo(long target, bool toSwitch, const Step& step) {
  const size_t switchesBefore = engine_.switches().size();
  auto switched = [&] { return engine_.switches().size() > switchesBefore; };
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
      const size_t switchesBefore = engine_.switches().size();
      if (!playTo(*target, w[0] == "switch", step)) return true;
      if (w[0] == "snapshot") {
        answer(makeSnapshot(engine_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        continue;
      }
      nlohmann::ordered_json made = nlohmann::ordered_json::array();
      for (size_t i = switchesBefore; i < engine_.switches().size(); ++i) {
        const Engine::SwitchRecord& s = engine_.switches()[i];
        made.push_back({{"step", s.step}, {"from", s.from}, {"to", s.to}});
      }
      answer(nlohmann::ordered_json{{"step", engine_.stepCount()}, {"switches", made}}.dump());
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
