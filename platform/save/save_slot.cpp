#include "platform/save/save_slot.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/save/durable_file.h"
#include "platform/save/saved_value.h"
#include "platform/text/shown_text.h"

namespace dx {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const char* const kPrefix = "Save slot: ";

fs::path slotPath(const fs::path& dir, const std::string& slot) { return dir / (slot + ".json"); }
fs::path withSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

// Clears away a half-done step; a file that is already gone is fine.
void discard(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
}

// One slot file as found on disk. Only a good file is ever used or kept as a backup. A file
// that is not there is a first start; one whose folder cannot even be looked into is not.
struct SlotFile {
  enum class State { Missing, Unreachable, Damaged, Good } state = State::Missing;
  std::string bytes;
  Json doc;
  std::string problem;
};

SlotFile readSlotFile(const fs::path& path) {
  SlotFile file;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    file.state = SlotFile::State::Unreachable;
    file.problem = shownText(path.string()) + " cannot be looked at: " + ec.message();
    return file;
  }
  if (!fs::exists(status)) return file;
  file.state = SlotFile::State::Damaged;
  std::optional<std::string> bytes = readSmallFile(path, SaveSlot::kMaxFileBytes, file.problem);
  if (!bytes) return file;
  // The parser stops at a NUL as if the text ended there, so a good slot followed by a torn
  // write's zeros or by garbage behind a NUL would pass. JSON text holds no NUL anywhere.
  if (std::size_t nul = bytes->find('\0'); nul != std::string::npos) {
    file.problem = shownText(path.string()) + " holds a NUL byte at offset " + std::to_string(nul) +
                   ": a slot is JSON text with nothing but white space after it";
    return file;
  }
  try {
    file.doc = Json::parse(*bytes);
  } catch (const Json::exception& e) {
    // Also NaN, Infinity, numbers too large for a double (1e999) and anything but white
    // space after the document.
    file.problem = shownText(path.string()) + " is not valid JSON: " + shownParserMessage(e.what());
    return file;
  }
  const Json& doc = file.doc;
  if (!doc.is_object() || !doc.contains("format") || !doc["format"].is_number_integer() ||
      doc["format"].get<long long>() != SaveSlot::kFormat) {
    file.problem = shownText(path.string()) + " is not a format " + std::to_string(SaveSlot::kFormat) + " save";
    return file;
  }
  if (!doc.contains("attributes") || !doc["attributes"].is_object()) {
    file.problem = shownText(path.string()) + " has no \"attributes\" object";
    return file;
  }
  file.bytes = std::move(*bytes);
  file.state = SlotFile::State::Good;
  return file;
}

// The one kind every entry of a list shares, when the list has entries.
std::optional<Value::Kind> sharedEntryKind(const ValueVector& list) {
  if (list.empty()) return std::nullopt;
  Value::Kind kind = list.front().kind();
  for (const Value& v : list)
    if (v.kind() != kind) return std::nullopt;
  return kind;
}

// Why a value read from the slot does not fit what the store holds under that name, or
// nothing when it fits. A null in the store fits anything. A number fits where the store
// holds a text: the game itself names its missions by text up to "09" and by number from 10
// on, so a career saved past mission 9 must load. A text where a number belongs stays out.
std::optional<std::string> misfit(const Value& current, const Value& loaded) {
  if (current.isNull()) return std::nullopt;
  if (current.isText() && loaded.isNumber()) return std::nullopt;
  if (current.kind() != loaded.kind())
    return "expected " + describeKind(current.kind()) + ", found " + describeKind(loaded.kind());
  if (!current.isList()) return std::nullopt;
  std::optional<Value::Kind> entryKind = sharedEntryKind(current.list());
  if (!entryKind) return std::nullopt;
  const ValueVector& entries = loaded.list();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].kind() != *entryKind)
      return "expected a list of entries that are each " + describeKind(*entryKind) + ", found " +
             describeKind(entries[i].kind()) + " at index " + std::to_string(i);
  return std::nullopt;
}

// Scripts may hold the store's list, so a loaded list fills it in place.
void assign(GameAttributes& store, const std::string& name, Value& current, Value&& loaded) {
  if (current.isList())
    current.list() = std::move(loaded.list());
  else
    store.set(name, std::move(loaded));
}

// Why a name is too long to keep, or nothing: loads and saves hold names to one length.
std::optional<std::string> overlongName(const std::string& name) {
  if (name.size() <= SaveSlot::kMaxNameBytes) return std::nullopt;
  return "a name of " + std::to_string(name.size()) + " bytes (at most " + std::to_string(SaveSlot::kMaxNameBytes) +
         ")";
}

}  // namespace

SaveSlot::SaveSlot(fs::path dir, TraceSink log) : dir_(std::move(dir)), log_(std::move(log)) {}

namespace {
// The user's data folder for the game, when the environment names one.
std::optional<fs::path> userDataDir() {
  // A relative XDG_DATA_HOME is invalid and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "durvantex";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "durvantex";
  return std::nullopt;
}
}  // namespace

fs::path SaveSlot::defaultDir() {
  if (std::optional<fs::path> data = userDataDir()) return *data;
  // Made absolute now: the start-up later moves into the program's own folder, and the lock,
  // the slot and the log must all stay in the one folder named here.
  std::error_code ec;
  fs::path here = fs::absolute("durvantex", ec);
  return ec ? fs::path() : here;
}

bool SaveSlot::defaultDirIsCurrentFolder() { return !userDataDir(); }

void SaveSlot::log(const std::string& line) const {
  if (log_) log_(kPrefix + line);
}

void SaveSlot::fail(const std::string& line) const {
  log(line);
  if (failures_) failures_(kPrefix + line);
}

std::optional<std::string> SaveSlot::rejection(const std::string& name, const Json& json, const Value& current,
                                               std::optional<Value>& loaded) const {
  if (std::optional<std::string> tooLong = overlongName(name)) return tooLong;
  std::string why;
  loaded = savedValueFromJson(json, why);
  if (!loaded) return why;
  if (auto wrongKind = misfit(current, *loaded)) return wrongKind;
  auto range = ranges_.find(name);
  return outOfRange(range != ranges_.end() ? range->second : AttributeRange{}, *loaded);
}

std::optional<std::string> SaveSlot::firstRejectedValue(const Json& attributes, const GameAttributes& store) const {
  for (const auto& [name, json] : attributes.items()) {
    std::optional<Value> loaded;
    if (auto why = rejection(name, json, store.get(name), loaded)) return quotedArgument(name) + ": " + *why;
  }
  return std::nullopt;
}

bool SaveSlot::acceptsName(const std::string& name, const char* what) const {
  // The name becomes a file name, so it must never be able to leave the folder or hide a suffix.
  bool ok = !name.empty() && name.size() <= 100;
  for (unsigned char c : name)
    ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_');
  if (!ok)
    log("refused the " + std::string(what) + " name " + quotedArgument(name) +
        ": 1 to 100 letters, digits, '-' and '_' only");
  return ok;
}

bool SaveSlot::makeDir() const {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec || !fs::is_directory(dir_, ec)) {
    fail("cannot create the folder " + shownText(dir_.string()) + (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool SaveSlot::mayWrite(const std::string& what) const {
  std::optional<std::string> refused = writeCheck_ ? writeCheck_() : std::nullopt;
  if (!refused) return true;
  // The player's saved game stays as it is in the folder this game held, and a game another
  // copy saved into what stands there now is never overwritten.
  fail(what + " not written: " + *refused + "; a game another copy may keep there now is not overwritten");
  return false;
}

bool SaveSlot::save(const std::string& slot, const GameAttributes& store) {
  if (!acceptsName(slot, "slot")) return false;
  if (!mayWrite("slot \"" + slot + "\"")) return false;
  std::string bytes = slotBytes(slot, store, [this](const std::string& line) { log(line); });
  if (bytes.size() > kMaxFileBytes) {
    fail("slot \"" + slot + "\" not written: it would be " + std::to_string(bytes.size()) + " bytes, more than the " +
         std::to_string(kMaxFileBytes) + " a slot may hold");
    return false;
  }
  return makeDir() && writeWithBackup(slot, bytes);
}

std::string SaveSlot::slotBytes(const std::string& slot, const GameAttributes& store,
                                const std::function<void(const std::string&)>& leftOut) const {
  Json attributes = Json::object();
  for (const auto& [name, value] : store.all()) {
    std::string why;
    std::optional<Json> json;
    // The same limits as a load applies, so that what is written loads back.
    if (std::optional<std::string> tooLong = overlongName(name))
      why = *tooLong;
    else
      json = savedValueToJson(value, why);
    if (json)
      attributes[name] = std::move(*json);
    else
      leftOut(quotedArgument(name) + " is not saved: " + why);
  }
  Json doc = {{"format", kFormat}, {"slot", slot}, {"attributes", std::move(attributes)}};
  // Broken UTF-8 in a text would make the whole file unreadable; it is written replaced instead.
  return doc.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

void SaveSlot::keepDamaged(const fs::path& main) const {
  // A second name for the same file, so the bytes survive the replace without a copy.
  const fs::path aside = withSuffix(main, ".damaged");
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(main, ec))) return;
  discard(aside);
  fs::create_hard_link(main, aside, ec);
  if (ec)
    log("the damaged slot could not be kept as " + aside.filename().string() + ": " + ec.message());
  else
    log("the damaged slot is kept as " + aside.filename().string());
}

bool SaveSlot::writeWithBackup(const std::string& slot, const std::string& bytes) {
  const fs::path main = slotPath(dir_, slot);
  const fs::path backup = withSuffix(main, ".bak");
  // Names of this process's own: another copy of the game saving into the folder at the same
  // time never removes or replaces a file this save is still writing.
  const fs::path fresh = privateTempPath(main);
  std::string error;
  if (!writeFileDurably(fresh, bytes, error)) {
    fail("slot \"" + slot + "\" not written: " + error);
    return false;
  }
  // The backup is a copy, not a rename, so the slot itself is never missing. A damaged slot
  // is never made the backup: the last good one stays.
  SlotFile previous = readSlotFile(main);
  // A slot that loading did not take whole, or would not take whole over a fresh start's
  // values (a save may come before any load), is damaged too, however well-formed.
  bool keepBackup = false;
  if (previous.state == SlotFile::State::Good) {
    std::optional<std::string> rejected = firstRejectedValue(previous.doc["attributes"], startValues_);
    if (rejected || (rejectedOnLoad_.count(slot) && !savedSinceLoad_.count(slot))) {
      previous.state = SlotFile::State::Damaged;
      previous.problem = shownText(main.string()) + " holds a value that " +
                         (rejected ? "would not load: " + *rejected : std::string("was rejected when it was loaded"));
    } else if (lostOnLoad_.count(slot)) {
      // This run's own slot, written after the loss: well-formed, yet short of the refused
      // values the backup may still hold. The damaged copy beside it stays the one that was loaded.
      keepBackup = true;
      log("slot \"" + slot + "\": the backup is kept as it is, as this run loaded the slot with values refused");
    }
  }
  if (previous.state == SlotFile::State::Good && !keepBackup) {
    if (!keepAsBackup(slot, backup, previous.bytes, fresh)) return false;
  } else if (previous.state == SlotFile::State::Damaged) {
    log("the damaged slot is replaced and the backup kept (" + previous.problem + ")");
    keepDamaged(main);
  }
  if (!replaceFile(fresh, main, error)) {
    discard(fresh);
    fail("slot \"" + slot + "\" not written: " + error);
    return false;
  }
  savedSinceLoad_.insert(slot);
  syncDirectory(dir_);
  removeAbandonedTempFiles(main);
  removeAbandonedTempFiles(backup);
  return true;
}

bool SaveSlot::keepAsBackup(const std::string& slot, const fs::path& backup, const std::string& bytes,
                            const fs::path& fresh) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(backup, ec))) {
    // A folder in the backup's place is not ours to remove, and a save that failed for it would
    // fail for good: the slot is saved, without a backup until the folder is gone.
    fail("slot \"" + slot + "\": no backup is kept, as " + shownText(backup.string()) +
         " is a folder; the slot is saved without one");
    return true;
  }
  const fs::path freshBackup = privateTempPath(backup);
  std::string error;
  if (!writeFileDurably(freshBackup, bytes, error) || !replaceFile(freshBackup, backup, error)) {
    discard(freshBackup);
    discard(fresh);
    fail("slot \"" + slot + "\" not written: cannot keep the backup: " + error);
    return false;
  }
  return true;
}

bool SaveSlot::load(const std::string& slot, GameAttributes& store) {
  if (!acceptsName(slot, "slot")) return false;
  const fs::path main = slotPath(dir_, slot);
  SlotFile file = readSlotFile(main);
  bool fromBackup = false;
  if (file.state != SlotFile::State::Good) {
    if (file.state != SlotFile::State::Missing) log("rejected " + file.problem);
    SlotFile backup = readSlotFile(withSuffix(main, ".bak"));
    if (backup.state != SlotFile::State::Good && backup.state != SlotFile::State::Missing)
      log("rejected the backup: " + backup.problem);
    if (file.state == SlotFile::State::Missing && backup.state == SlotFile::State::Missing) {
      // A first start: the load is complete, and every value keeps the one it starts with.
      log("slot \"" + slot + "\" holds no saved game yet: the game starts afresh");
      return true;
    }
    if (backup.state != SlotFile::State::Good) {
      log("no usable saved game in slot \"" + slot + "\"");
      return false;
    }
    log("slot \"" + slot + "\" read from its backup");
    file = std::move(backup);
    fromBackup = true;
  }
  std::vector<std::string> rejected = applyAttributes(slot, file.doc["attributes"], store);
  // The file on disk is the one just loaded again, whatever this run wrote before.
  savedSinceLoad_.erase(slot);
  if (rejected.empty()) {
    rejectedOnLoad_.erase(slot);
    return true;
  }
  rejectedOnLoad_.insert(slot);
  if (fromBackup || !restoreFromBackup(slot, rejected, store)) lostOnLoad_.insert(slot);
  return true;
}

bool SaveSlot::restoreFromBackup(const std::string& slot, const std::vector<std::string>& names,
                                 GameAttributes& store) const {
  SlotFile backup = readSlotFile(withSuffix(slotPath(dir_, slot), ".bak"));
  const std::string keep = ": the refused values keep the ones they had";
  if (backup.state != SlotFile::State::Good) {
    // A missing backup, on the first saves of a career, needs no word.
    if (backup.state != SlotFile::State::Missing) log("slot \"" + slot + "\" has no usable backup" + keep);
    return false;
  }
  const Json& attributes = backup.doc["attributes"];
  if (std::optional<std::string> bad = firstRejectedValue(attributes, startValues_)) {
    log("slot \"" + slot + "\": the backup would not load whole either (" + *bad + ")" + keep);
    return false;
  }
  bool all = true;
  std::vector<std::pair<std::string, Value>> taken;
  for (const std::string& name : names) {
    std::optional<Value> loaded;
    std::optional<std::string> problem;
    if (!attributes.contains(name))
      problem = "the backup does not hold it";
    else
      problem = rejection(name, attributes[name], store.get(name), loaded);
    if (problem) {
      log("slot \"" + slot + "\": " + quotedArgument(name) + " not taken from the backup: " + *problem);
      all = false;
      continue;
    }
    taken.emplace_back(name, std::move(*loaded));
  }
  std::vector<std::string> oversized;
  leaveOutOversized(slot, store, taken, oversized);
  all = all && oversized.empty();
  for (auto& [name, loaded] : taken) {
    Value current = store.get(name);
    assign(store, name, current, std::move(loaded));
    log("slot \"" + slot + "\": " + quotedArgument(name) + " taken from the backup");
  }
  return all;
}

std::vector<std::string> SaveSlot::applyAttributes(const std::string& slot, const Json& attributes,
                                                   GameAttributes& store) const {
  std::vector<std::string> rejected;
  std::vector<std::pair<std::string, Value>> taken;
  for (const auto& [name, json] : attributes.items()) {
    std::optional<Value> loaded;
    if (std::optional<std::string> problem = rejection(name, json, store.get(name), loaded)) {
      log("slot \"" + slot + "\": rejected " + quotedArgument(name) + ": " + *problem);
      rejected.push_back(name);
      continue;
    }
    taken.emplace_back(name, std::move(*loaded));
  }
  leaveOutOversized(slot, store, taken, rejected);
  for (auto& [name, loaded] : taken) {
    Value current = store.get(name);
    assign(store, name, current, std::move(loaded));
  }
  return rejected;
}

void SaveSlot::leaveOutOversized(const std::string& slot, const GameAttributes& store,
                                 std::vector<std::pair<std::string, Value>>& taken,
                                 std::vector<std::string>& rejected) const {
  const auto quiet = [](const std::string&) {};
  GameAttributes after = store;
  for (const auto& [name, value] : taken) after.set(name, value);
  std::size_t bytes = slotBytes(slot, after, quiet).size();
  if (bytes <= kMaxFileBytes) return;
  // A file within the read limit can still grow when written back (its numbers and layout
  // written the game's way, the game's own values beside it). Names the game does not know
  // go first, the largest first, then the game's own.
  struct Candidate {
    std::size_t index;
    bool known;
    std::size_t bytes;
  };
  std::vector<Candidate> order;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    // Its lines in the slot as save writes them: two tabs deeper than alone, after its name.
    std::string why;
    std::optional<Json> json = savedValueToJson(taken[i].second, why);
    const std::string value = json ? json->dump(1, '\t', false, Json::error_handler_t::replace) : "";
    const std::size_t size = Json(taken[i].first).dump(-1, ' ', false, Json::error_handler_t::replace).size() +
                             value.size() + 2 * static_cast<std::size_t>(std::count(value.begin(), value.end(), '\n')) +
                             6;
    order.push_back({i, startValues_.has(taken[i].first), size});
  }
  std::stable_sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) {
    return a.known != b.known ? !a.known : a.bytes > b.bytes;
  });
  std::vector<bool> left(taken.size(), false);
  std::size_t next = 0;
  while (bytes > kMaxFileBytes && next < order.size()) {
    // Left out by their sizes as measured alone, then the whole measured again.
    for (std::size_t estimate = bytes; estimate > kMaxFileBytes && next < order.size(); ++next) {
      const std::string& name = taken[order[next].index].first;
      left[order[next].index] = true;
      if (store.has(name))
        after.set(name, store.get(name));
      else
        after.erase(name);
      estimate -= std::min(estimate, order[next].bytes);
    }
    bytes = slotBytes(slot, after, quiet).size();
  }
  std::vector<std::pair<std::string, Value>> kept;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    if (!left[i]) {
      kept.push_back(std::move(taken[i]));
      continue;
    }
    log("slot \"" + slot + "\": rejected " + quotedArgument(taken[i].first) + ": with it the slot could not be saved " +
        "again (more than " + std::to_string(kMaxFileBytes) + " bytes)");
    rejected.push_back(taken[i].first);
  }
  taken = std::move(kept);
}

bool SaveSlot::saveJoystickConfig(const std::string& name, const Json& config) {
  if (!acceptsName(name, "pad configuration")) return false;
  if (!mayWrite("pad configuration \"" + name + "\"")) return false;
  if (!makeDir()) return false;
  const fs::path path = dir_ / (name + ".pad.json");
  const fs::path fresh = privateTempPath(path);
  std::string error;
  std::string bytes = config.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
  if (!writeFileDurably(fresh, bytes, error) || !replaceFile(fresh, path, error)) {
    discard(fresh);
    fail("pad configuration \"" + name + "\" not written: " + error);
    return false;
  }
  syncDirectory(dir_);
  removeAbandonedTempFiles(path);
  return true;
}

}  // namespace dx
