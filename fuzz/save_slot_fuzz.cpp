// A saved slot read back over the game's start values, as the game loads it: whatever the
// file holds, the load keeps the store's kinds and never crashes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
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
  {
    std::ofstream out(fixture.dir / "mySave.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  dx::GameAttributes store;
  store.setDefaults(fixture.game.attributeDefaults);
  dx::SaveSlot slot(fixture.dir, [](const std::string&) {});
  slot.load("mySave", store);
  for (const auto& [name, value] : fixture.game.attributeDefaults)
    if (store.get(name).kind() != value.kind()) __builtin_trap();  // a saved value changed a kind
  return 0;
}
