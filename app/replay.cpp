/*
 * Turns replay text into device events in two stages. Parsing splits each line into tokens, checks
 * them and builds a ReplayEvent; the first bad line throws a LineError, which parseReplay turns
 * into the result's error text. The events come out sorted by step, the order ReplayQueue relies
 * on. While the game runs, take hands over the events that are due as DeviceEvents, and add can
 * slip further ones in among those still waiting. Control names become key codes only in take,
 * from the Input passed to it.
 */
#include "app/replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/input/input.h"
#include "platform/input/key_codes.h"
#include "platform/save/durable_file.h"
#include "platform/text/shown_text.h"

namespace dx {

namespace {

constexpr size_t kMaxFileBytes = 16u << 20;
// This limit and kMaxStep are repeated in live_replay.cpp. Changing one side alone would make a
// file and standard input accept different lines.
constexpr size_t kMaxLineBytes = 4096;
constexpr long kMaxStep = 1'000'000'000;
constexpr int kMaxKeyCode = 65535;
constexpr long kMaxFinger = 1'000'000;

// Thrown by the parsing helpers below and caught in parseReplay, which adds the line number. A
// helper called from elsewhere needs a catch of its own.
struct LineError {
  std::string what;
};

// Splits at blanks; double quotes group ("0, 7"); "#" outside quotes ends the line.
std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool inToken = false, quoted = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        cur += c;
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      // Opening a quote starts a token even if nothing follows, so "" gives an empty token instead
      // of vanishing. Quotes may also sit inside a word: a"b c"d is the single token ab cd.
      quoted = inToken = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inToken) out.push_back(cur);
      cur.clear();
      inToken = false;
    } else {
      cur += c;
      inToken = true;
    }
  }
  if (quoted) throw LineError{"a quote is not closed"};
  if (inToken) out.push_back(cur);
  return out;
}

// Both bounds are inclusive. The whole text has to be consumed, so "12x" is refused, as are "+5"
// and a number too large for a long.
long wholeNumber(const std::string& text, long min, long max, const char* what) {
  long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end || v < min || v > max)
    throw LineError{std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                    std::to_string(max) + ", not " + quotedArgument(text)};
  return v;
}

double coordinate(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars also reads "inf" and "nan" as numbers, so finiteness needs its own check.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v))
    throw LineError{"a position must be a number, not " + quotedArgument(text)};
  return v;
}

bool upOrDown(const std::string& text) {
  if (text == "down") return true;
  if (text == "up") return false;
  throw LineError{"expected down or up, not " + quotedArgument(text)};
}

DeviceEvent::Type touchStage(const std::string& text) {
  if (text == "down") return DeviceEvent::Type::TouchDown;
  if (text == "move") return DeviceEvent::Type::TouchMove;
  if (text == "up") return DeviceEvent::Type::TouchUp;
  throw LineError{"expected down, move or up, not " + quotedArgument(text)};
}

void expectCount(const std::vector<std::string>& t, size_t n, const char* form) {
  if (t.size() != n) throw LineError{std::string("expected \"") + form + "\""};
}

// Needs at least one token, since t[0] is read before any count is checked; parseReplay skips
// empty lines first. The counts given to expectCount include the step and the action, and each
// check comes before the later tokens are indexed.
ReplayEvent parseLine(const std::vector<std::string>& t) {
  ReplayEvent e;
  e.step = wholeNumber(t[0], 0, kMaxStep, "the step");
  if (t.size() < 2) throw LineError{"the step has no action"};
  const std::string& action = t[1];
  if (action == "press" || action == "release") {
    expectCount(t, 3, "STEP press|release CONTROL");
    e.kind = action == "press" ? ReplayEvent::Kind::Press : ReplayEvent::Kind::Release;
    // The name is not looked up here: an unknown control still parses, and take reports it when
    // its step comes.
    e.control = t[2];
  } else if (action == "key") {
    expectCount(t, 4, "STEP key CODE down|up");
    e.kind = ReplayEvent::Kind::Key;
    e.keyCode = checkedInt(wholeNumber(t[2], 0, kMaxKeyCode, "a key code"));
    e.down = upOrDown(t[3]);
  } else if (action == "mouse") {
    expectCount(t, 5, "STEP mouse X Y down|up");
    e.kind = ReplayEvent::Kind::Mouse;
    e.x = coordinate(t[2]);
    e.y = coordinate(t[3]);
    e.down = upOrDown(t[4]);
  } else if (action == "pad") {
    expectCount(t, 4, "STEP pad \"PAD, INPUT\" down|up");
    e.kind = ReplayEvent::Kind::Pad;
    if (t[2].empty() || t[2].size() > 64) throw LineError{"a pad input must name a pad and an input, as \"0, 7\""};
    e.pad = t[2];
    e.down = upOrDown(t[3]);
  } else if (action == "touch") {
    expectCount(t, 6, "STEP touch ID X Y down|move|up");
    e.kind = ReplayEvent::Kind::Touch;
    e.finger = wholeNumber(t[2], 0, kMaxFinger, "a finger id");
    e.x = coordinate(t[3]);
    e.y = coordinate(t[4]);
    e.touch = touchStage(t[5]);
  } else {
    throw LineError{"unknown action " + quotedArgument(action) + " (press, release, key, mouse, pad, touch)"};
  }
  return e;
}

// "0, +axis 5" → axis 5 pushed to +1 (-1 for "-axis"); nothing for buttons and hats.
std::optional<std::pair<int, double>> padAxis(const std::string& pad) {
  for (const char* sign : {"+axis ", "-axis "}) {
    auto at = pad.find(sign);
    if (at == std::string::npos) continue;
    // Both signs are six characters long, so the number starts at + 6: "0, -axis 2" leaves "2" and
    // gives axis 2 with -1. Trailing text after the number gives nothing, and take then treats the
    // input as a button.
    std::string number = pad.substr(at + 6);
    int axis = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), axis);
    if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
    return std::make_pair(axis, sign[0] == '+' ? 1.0 : -1.0);
  }
  return std::nullopt;
}

void appendKey(std::vector<DeviceEvent>& out, int code, bool down) {
  DeviceEvent d;
  d.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
  d.keyCode = code;
  d.charCode = keyCharCode(code, false);
  out.push_back(d);
}

}  // namespace

ReplayParse parseReplay(const std::string& text) {
  ReplayParse result;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    try {
      if (line.size() > kMaxLineBytes)
        throw LineError{"the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
      // A NUL is no part of a text line: it would end a control's name or a number early.
      if (line.find('\0') != std::string::npos) throw LineError{"the line holds a NUL byte"};
      auto t = tokens(line);
      // Blank and comment lines are skipped after being counted, so reported numbers match the
      // text.
      if (t.empty()) continue;
      ReplayEvent e = parseLine(t);
      e.line = number;
      result.events.push_back(std::move(e));
    } catch (const LineError& err) {
      // One bad line discards the events read before it: a result has either an error or events.
      result.events.clear();
      // LiveReplay::run cuts everything up to the first ": " and puts its own line number there,
      // so this prefix must keep its form.
      result.error = "line " + std::to_string(number) + ": " + err.what;
      return result;
    }
  }
  // Lines may be written in any step order. The sort is stable, so a key's down and up on the same
  // step stay in the order written.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.step < b.step; });
  return result;
}

ReplayParse readReplayFile(const std::filesystem::path& file) {
  // Read as a whole and only as a regular file (a FIFO would wait for a writer, a folder would
  // read as an empty replay); any read error ends the run, as a replay that plays nothing
  // would pass for one that played.
  std::string error;
  std::optional<std::string> text = readSmallFile(file, kMaxFileBytes, error);
  if (!text) return {{}, shownText(file.string()) + ": cannot be read: " + error};
  ReplayParse r = parseReplay(*text);
  if (!r.error.empty()) r.error = shownText(file.string()) + ": " + r.error;
  return r;
}

void ReplayQueue::add(ReplayEvent event) {
  // Searches only the events not yet taken, which must be sorted by step. upper_bound places the
  // new one after those of equal step: with 10, 20, 20, 30 waiting, another 20 goes just before
  // 30.
  auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), event.step,
                             [](long step, const ReplayEvent& e) { return step < e.step; });
  events_.insert(at, std::move(event));
}

std::vector<DeviceEvent> ReplayQueue::take(long stepsRun, const Input& input, std::vector<std::string>* complaints) {
  std::vector<DeviceEvent> out;
  // Taken events stay in the vector and next_ moves past them, so each is delivered once. An event
  // whose step has already gone by is delivered at the next call.
  for (; next_ < events_.size() && events_[next_].step <= stepsRun; ++next_) {
    const ReplayEvent& e = events_[next_];
    switch (e.kind) {
      case ReplayEvent::Kind::Press:
      case ReplayEvent::Kind::Release: {
        List codes = input.codes(e.control);
        bool any = false;
        if (codes) {
          // A control with several keys presses or releases all of them, one event per key.
          for (const Value& v : *codes) {
            if (!v.isNumber() && !v.isText()) continue;
            int code = v.isNumber() ? checkedInt(v.number()) : parseIntOr0(v.text());
            appendKey(out, code, e.kind == ReplayEvent::Kind::Press);
            any = true;
          }
        }
        // Reached both when the control has no list and when its list holds no number or text. The
        // replay goes on either way.
        if (!any && complaints)
          complaints->push_back("Replay line " + std::to_string(e.line) + ": the control " + quotedArgument(e.control) +
                                " has no keys; the line does nothing.");
        break;
      }
      case ReplayEvent::Kind::Key:
        appendKey(out, e.keyCode, e.down);
        break;
      case ReplayEvent::Kind::Mouse: {
        DeviceEvent d;
        d.type = e.down ? DeviceEvent::Type::MouseDown : DeviceEvent::Type::MouseUp;
        d.x = e.x;
        d.y = e.y;
        out.push_back(d);
        break;
      }
      case ReplayEvent::Kind::Pad: {
        DeviceEvent d;
        if (auto axis = padAxis(e.pad)) {
          d.type = DeviceEvent::Type::PadAxis;
          d.axis = axis->first;
          // Letting go of an axis returns it to 0 whichever side it was pushed to: "0, -axis 2"
          // down gives -1, up gives 0.
          d.axisValue = e.down ? axis->second : 0;
        } else {
          d.type = e.down ? DeviceEvent::Type::PadDown : DeviceEvent::Type::PadUp;
        }
        d.pad = e.pad;
        out.push_back(d);
        break;
      }
      case ReplayEvent::Kind::Touch: {
        DeviceEvent d;
        d.type = e.touch;
        d.finger = e.finger;
        d.x = e.x;
        d.y = e.y;
        out.push_back(d);
        break;
      }
    }
  }
  return out;
}

}  // namespace dx
