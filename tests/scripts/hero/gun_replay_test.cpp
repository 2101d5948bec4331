// Fires weapon 1 in mission "01" through the built program (its path in DX_BINARY), with
// replayed key presses, and reads the rounds from its snapshots.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/fresh_folder.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

constexpr int kHeroType = 1181;  // look 1, weapon 1

struct Counts {
  long steps;
  int load, ammunition, bullets;
};

TEST(GunReplay, EachPressOfFireSpendsOneRoundOfTheLoadAndOfAmmunition) {
  const char* binary = std::getenv("DX_BINARY");
  if (!binary || !*binary) GTEST_SKIP() << "DX_BINARY is not set";
  const testing::FreshFolder folder("dx-gun-replay");
  const fs::path& dir = folder.path();
  std::ofstream(dir / "fire.txt") << "# three taps of Fire, each after the last cool-down\n"
                                     "50 press Fire\n52 release Fire\n80 press Fire\n82 release Fire\n"
                                     "110 press Fire\n112 release Fire\n";
  // The set-up loads 6 rounds and keeps 2 spare magazines; a round counts when its 200 ms
  // cool-down ends.
  const Counts expected[] = {{45, 6, 20, 0}, {75, 5, 19, 1}, {105, 4, 18, 2}, {135, 3, 17, 3}};
  for (const Counts& c : expected) {
    SCOPED_TRACE("after " + std::to_string(c.steps) + " steps");
    const std::string cmd =
        "cd '" + dir.string() + "' && '" + binary +
        "' --headless --scene 01 --set WeaponArmed=1 --set Ammunition=20 --input fire.txt --steps " +
        std::to_string(c.steps) + " --dump out.json > output.txt 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(dir / "out.json");
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["gameAttributes"]["Ammunition"], c.ammunition);
    int heroes = 0, bullets = 0;
    for (const auto& a : j["actors"]) {
      if (a["type"] == 435) ++bullets;
      if (a["type"] != kHeroType) continue;
      ++heroes;
      EXPECT_EQ(a["values"]["LOAD"], c.load);
      EXPECT_EQ(a["values"]["MAGS"], 2);
    }
    EXPECT_EQ(heroes, 1) << "the spawner makes one hero";
    // Shots end at what they strike (the first enemy stands in their way) or after a second.
    EXPECT_LE(bullets, c.bullets);
  }
}

}  // namespace
}  // namespace dx
