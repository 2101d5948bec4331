// The save slot: the whole game-attribute store as one JSON file per slot name in the
// player's data folder. Writes are atomic and keep the previous good slot as a backup; a
// damaged or hostile file is rejected value by value and never crashes the game or
// overwrites that backup.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/save/attribute_range.h"
#include "platform/save/game_attributes.h"
#include "platform/script/value.h"

namespace dx {

class SaveSlot {
 public:
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
  // The longest attribute name a slot holds, as for the content's keys: the game's own names
  // are a few dozen bytes.
  static constexpr std::size_t kMaxNameBytes = 8192;

  SaveSlot(std::filesystem::path dir, TraceSink log);

  // $XDG_DATA_HOME/durvantex, else ~/.local/share/durvantex; with neither variable set,
  // "durvantex" in the current folder, as an absolute path (empty when the current folder is
  // gone). The program asks once, at start, and keeps the answer for the whole run.
  static std::filesystem::path defaultDir();
  // Whether defaultDir() has no user's data folder to go by and falls back to the current folder.
  static bool defaultDirIsCurrentFolder();
  const std::filesystem::path& dir() const { return dir_; }

  // Writes every storable attribute; values that cannot be stored are left out with a log
  // line each. False when nothing was written, and then the slot and its backup are as before.
  bool save(const std::string& slot, const GameAttributes& store);
  // Sets every stored attribute that passes the checks; names not in the slot keep their
  // values. A value the slot holds but that is refused is taken from the backup, when the
  // backup would load whole. True, with nothing changed, on a first start: neither the slot
  // nor its backup exists. False, with nothing changed, when they exist and neither can be used.
  bool load(const std::string& slot, GameAttributes& store);
  // The values a fresh start of the game holds. The slot on disk becomes the backup only if it
  // would load over them whole.
  void setStartValues(const std::vector<std::pair<std::string, Value>>& values) { startValues_.setDefaults(values); }
  // What each attribute may hold; a loaded value outside is refused as one of the wrong kind.
  void setRanges(AttributeRanges ranges) { ranges_ = std::move(ranges); }
  // Also told every line that says a save failed or fell short (the log gets them as well).
  void setFailureSink(TraceSink sink) { failures_ = std::move(sink); }
  // Asked before anything is written into the folder: why the folder must not be written
  // now (the save folder's lock lost, as a second copy may be saving there), or nothing.
  using WriteCheck = std::function<std::optional<std::string>()>;
  void setWriteCheck(WriteCheck check) { writeCheck_ = std::move(check); }
  // The pad bindings, kept apart from the slot. The game never reads them back.
  bool saveJoystickConfig(const std::string& name, const nlohmann::json& config);

 private:
  // The names of the values rejected; empty when the slot was taken whole.
  std::vector<std::string> applyAttributes(const std::string& slot, const nlohmann::json& attributes,
                                           GameAttributes& store) const;
  // Leaves values out of `taken` (into `rejected`) until the store with the rest would fit a
  // slot when saved, so that a slot that loads can always be saved again.
  void leaveOutOversized(const std::string& slot, const GameAttributes& store,
                         std::vector<std::pair<std::string, Value>>& taken, std::vector<std::string>& rejected) const;
  // The file a save of `store` writes; each value that cannot be stored is told to `leftOut`.
  std::string slotBytes(const std::string& slot, const GameAttributes& store,
                        const std::function<void(const std::string&)>& leftOut) const;
  // Takes each of `names` from the backup when the backup would load whole; true when every one was.
  bool restoreFromBackup(const std::string& slot, const std::vector<std::string>& names, GameAttributes& store) const;
  std::optional<std::string> rejection(const std::string& name, const nlohmann::json& json, const Value& current,
                                       std::optional<Value>& loaded) const;
  std::optional<std::string> firstRejectedValue(const nlohmann::json& attributes, const GameAttributes& store) const;
  bool writeWithBackup(const std::string& slot, const std::string& bytes);
  void keepDamaged(const std::filesystem::path& main) const;
  bool acceptsName(const std::string& name, const char* what) const;
  bool makeDir() const;
  // False, with a failure line naming `what`, when the write check refuses the folder.
  bool mayWrite(const std::string& what) const;
  // Keeps the slot on disk as its backup; false when it could not be kept and the save must stop.
  bool keepAsBackup(const std::string& slot, const std::filesystem::path& backup, const std::string& bytes,
                    const std::filesystem::path& fresh);
  void log(const std::string& line) const;
  void fail(const std::string& line) const;

  std::filesystem::path dir_;
  TraceSink log_;
  TraceSink failures_;
  WriteCheck writeCheck_;
  GameAttributes startValues_;
  AttributeRanges ranges_;
  // Slots whose file, when last loaded, had values refused: that file never becomes the backup.
  std::set<std::string> rejectedOnLoad_;
  // Slots this run has written since their last load: the file on disk is this run's own.
  std::set<std::string> savedSinceLoad_;
  // Slots that a load in this run left with a refused value the backup could not give back:
  // until the program ends no file of theirs becomes the backup, as each save writes the loss
  // again and the backup may be the last file that holds the value.
  std::set<std::string> lostOnLoad_;
};

}  // namespace dx
