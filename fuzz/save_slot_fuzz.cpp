// A saved slot read back over the game's start values, as the game loads it, then saved over:
// whatever the file holds, the load keeps the store's kinds and every value within the range
// the game data gives it, never crashes, and a file it did not take whole never becomes the
// backup, however often the game saves after it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/content_loader.h"
#include "platform/save/save_slot.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
  fs::path dir;
  dx::GameData game;
  Fixture() {
    // In memory where there is such a folder: a disk-backed slot file makes this target
    // several times slower.
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "dx-fuzz-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    dir = pattern;
    if (dx::ContentLoader(fs::path(DX_SOURCE_DIR) / "assets/data").loadGame(game)) abort();
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  std::error_code ec;
  for (const char* left : {"mySave.json.bak", "mySave.json.damaged"}) fs::remove(fixture.dir / left, ec);
  {
    std::ofstream out(fixture.dir / "mySave.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  dx::GameAttributes store;
  store.setDefaults(fixture.game.attributeDefaults);
  bool rejected = false, valueRefused = false;
  dx::SaveSlot slot(fixture.dir, [&](const std::string& line) {
    rejected = rejected || line.find("rejected") != std::string::npos;
    // A value refused inside a slot that was read: the loss that later saves write again.
    valueRefused = valueRefused || line.find("\": rejected \"") != std::string::npos;
  });
  slot.setStartValues(fixture.game.attributeDefaults);
  slot.setRanges(fixture.game.attributeRanges);
  const bool loaded = slot.load("mySave", store);
  // JSON text holds no NUL, so a file with one is never a slot, however it parses.
  if (loaded && std::memchr(data, 0, size) != nullptr) __builtin_trap();
  for (const auto& [name, value] : fixture.game.attributeDefaults) {
    const dx::Value& now = store.get(name);
    // The one change of kind a saved game holds: a mission past "09" is named by a number.
    if (now.kind() != value.kind() && !(value.isText() && now.isNumber())) __builtin_trap();
  }
  for (const auto& [name, range] : fixture.game.attributeRanges)
    if (dx::outOfRange(range, store.get(name))) __builtin_trap();
  // The file on disk becomes the backup only if it loaded whole.
  slot.save("mySave", store);
  if (rejected && fs::exists(fixture.dir / "mySave.json.bak", ec)) __builtin_trap();
  // Nor, after a value was refused, does any slot this run writes, however often it saves: each
  // holds the loss again.
  slot.save("mySave", store);
  if (valueRefused && fs::exists(fixture.dir / "mySave.json.bak", ec)) __builtin_trap();
  return 0;
}
