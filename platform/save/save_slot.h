// The save slot: the whole game-attribute store as one JSON file per slot name in the
// player's data folder. Writes are atomic and keep the previous good slot as a backup; a
// damaged or hostile file is rejected value by value and never crashes the game or
// overwrites that backup.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/save/game_attributes.h"
#include "platform/script/value.h"

namespace dx {

class SaveSlot {
 public:
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

  SaveSlot(std::filesystem::path dir, TraceSink log);

  // $XDG_DATA_HOME/durvantex, else ~/.local/share/durvantex.
  static std::filesystem::path defaultDir();
  const std::filesystem::path& dir() const { return dir_; }

  // Writes every storable attribute; values that cannot be stored are left out with a log
  // line each. False when nothing was written, and then the slot and its backup are as before.
  bool save(const std::string& slot, const GameAttributes& store);
  // Sets every stored attribute that passes the checks; names not in the slot keep their
  // values. True, with nothing changed, on a first start: neither the slot nor its backup
  // exists. False, with nothing changed, when they exist and neither can be used.
  bool load(const std::string& slot, GameAttributes& store);
  // The values a fresh start of the game holds. The slot on disk becomes the backup only if it
  // would load over them whole.
  void setStartValues(const std::vector<std::pair<std::string, Value>>& values) { startValues_.setDefaults(values); }
  // The pad bindings, kept apart from the slot. The game never reads them back.
  bool saveJoystickConfig(const std::string& name, const nlohmann::json& config);

 private:
  // False when any value was rejected.
  bool applyAttributes(const std::string& slot, const nlohmann::json& attributes, GameAttributes& store) const;
  bool writeWithBackup(const std::string& slot, const std::string& bytes);
  void keepDamaged(const std::filesystem::path& main) const;
  bool acceptsName(const std::string& name, const char* what) const;
  bool makeDir() const;
  void log(const std::string& line) const;

  std::filesystem::path dir_;
  TraceSink log_;
  GameAttributes startValues_;
  // Slots from which a load rejected a value: the file on disk may not become the backup.
  std::set<std::string> rejectedOnLoad_;
};

}  // namespace dx
