#include "scripts/common/CustomControls.h"

#include <cctype>
#include <vector>

namespace dx {

namespace {

// Key codes are the display layer's keyboard codes, all below 256; 0 is no key.
constexpr int kLowestKey = 1, kHighestKey = 255;
constexpr size_t kShownLength = 40;

std::string codesText(const List& codes) {
  std::string out;
  if (!codes) return out;
  for (size_t i = 0; i < codes->size(); ++i) {
    if (i) out += ",";
    out += toText((*codes)[i]);
  }
  return out;
}

// A saved text as it may appear in the log: printable, and short.
std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (out.size() >= kShownLength) return out + "...";
    out += std::isprint(c) ? static_cast<char>(c) : '?';
  }
  return out;
}

std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (char c : text)
    if (c == at)
      parts.emplace_back();
    else
      parts.back() += c;
  return parts;
}

// A key piece of a saved entry: plain decimal digits naming a key, or -1.
int keyPiece(const std::string& piece) {
  if (piece.empty() || piece.size() > 3) return -1;
  for (char c : piece)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  const int code = std::stoi(piece);
  return code >= kLowestKey && code <= kHighestKey ? code : -1;
}

void applyEntry(Script& s, const Value& entry) {
  if (!entry.isText()) {
    s.trace("Refused a saved control that is not a text: " + shown(toText(entry)) + ".");
    return;
  }
  const std::vector<std::string> parts = split(entry.text(), ';');
  const std::string& control = parts[0];
  // A saved text may only rebind a control the game defines: a made-up name would bind
  // nothing a player can use.
  if (parts.size() < 2 || !s.getControlKeys(control)) {
    s.trace("Refused the saved control \"" + shown(entry.text()) + "\": it names no control of the game.");
    return;
  }
  List codes = makeList();
  std::vector<std::string> dropped;
  for (const std::string& piece : split(parts[1], ',')) {
    const int code = keyPiece(piece);
    if (code < 0 || codes->size() >= CustomControls::kMaxKeysPerControl)
      dropped.push_back(piece);
    else
      codes->push_back(code);
  }
  if (!dropped.empty())
    s.trace("Dropped " + std::to_string(dropped.size()) + " key(s) from the saved control \"" + shown(entry.text()) +
            "\" that name no key.");
  // A control left without a key could not be used at all (ESC would never open the
  // settings): it keeps its keys instead.
  if (codes->empty()) {
    s.trace("Refused the saved control \"" + shown(entry.text()) + "\": it names no key; " + control + " keeps [" +
            codesText(s.getControlKeys(control)) + "].");
    return;
  }
  s.defineControl(control, codes);
  s.trace("Set control " + control + " to keys [" + codesText(codes) + "].");
}

}  // namespace

void CustomControls::setControl(Script& s, const std::string& control, int keyCode) {
  s.trace("Set control " + control + " to key code " + std::to_string(keyCode) + ".");
  s.defineControl(control, makeList({keyCode}));
}

void CustomControls::setControlByName(Script& s, const std::string& control, const std::string& keyName) {
  s.trace("Set control " + control + " to key " + keyName + ".");
  const int code = Script::keyCodeForName(keyName);
  if (code < 0) {
    s.trace("Failed to set control " + control + " to unknown key " + keyName + ".");
    return;
  }
  s.defineControl(control, makeList({code}));
}

void CustomControls::addKeyToControl(Script& s, const std::string& control, int keyCode) {
  s.trace("Add key code " + std::to_string(keyCode) + " to control " + control + ".");
  List codes = s.getControlKeys(control);
  // A control never defined gets its first key rather than failing.
  if (!codes) codes = makeList();
  for (auto it = codes->begin(); it != codes->end(); ++it)
    if (*it == Value(keyCode)) {
      codes->erase(it);
      break;
    }
  codes->push_back(keyCode);
  s.defineControl(control, codes);
}

void CustomControls::addKeyToControlByName(Script& s, const std::string& control, const std::string& keyName) {
  s.trace("Add key " + keyName + " to control " + control + ".");
  const int code = Script::keyCodeForName(keyName);
  if (code < 0) {
    s.trace("Failed to add unknown key " + keyName + " to control " + control + ".");
    return;
  }
  addKeyToControl(s, control, code);
}

List CustomControls::getControlConfig(Script& s) {
  List config = makeList();
  for (const std::string& control : s.getControlNames()) {
    config->push_back(control + ";" + codesText(s.getControlKeys(control)));
    s.trace(config->back().text());
  }
  return config;
}

void CustomControls::applyControlConfig(Script& s, const Value& config) {
  if (!config.isList()) {
    // No saved bindings yet (or a damaged slot): the controls keep what they hold.
    if (!config.isNull()) s.trace("Refused saved controls that are not a list: " + shown(toText(config)) + ".");
    return;
  }
  // Read the length once: an entry may not grow the list under the loop.
  const ValueVector entries = config.list();
  if (entries.size() > kMaxEntries)
    s.trace("Saved controls hold " + std::to_string(entries.size()) + " entries; only the first " +
            std::to_string(kMaxEntries) + " are read.");
  for (size_t i = 0; i < entries.size() && i < kMaxEntries; ++i) applyEntry(s, entries[i]);
}

}  // namespace dx
