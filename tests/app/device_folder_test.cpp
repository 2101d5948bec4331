// The system's device folders are no place for saved games: the folder is refused before the
// game makes anything there, however it is named.
#include "app/device_folder.h"

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace dx::testing {
namespace {

TEST(DeviceFolderTest, AMountsFileSystemIsFoundByItsDevice) {
  const std::string mountinfo =
      "22 1 0:21 / /proc rw,nosuid shared:5 - proc proc rw\n"
      "24 1 0:5 / /dev rw,nosuid shared:2 - devtmpfs udev rw,size=100k\n"
      "25 24 0:23 / /dev/pts rw - devpts devpts rw,gid=5\n"
      "26 1 8:1 / / rw,relatime shared:1 master:3 - ext4 /dev/sda1 rw\n"
      "27 26 0:5 / /srv/devices rw - devtmpfs udev rw\n"
      "garbage\n"
      "28 26 0:99 / /no/type rw -\n";
  struct Case {
    unsigned major, minor;
    const char* type;
  };
  const Case cases[] = {
      {0, 5, "devtmpfs"}, {0, 23, "devpts"}, {8, 1, "ext4"}, {0, 21, "proc"}, {0, 99, ""}, {7, 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.major) + ":" + std::to_string(c.minor));
    EXPECT_EQ(fileSystemOfDevice(mountinfo, c.major, c.minor), c.type);
  }
}

TEST_F(ProgramTest, ASaveFolderAmongTheDevicesIsRefusedAndNothingIsLeftThere) {
  if (!fs::is_directory("/dev")) GTEST_SKIP() << "no /dev here";
  fs::create_symlink("/dev", dir_ / "devices");
  // Other runs on this machine may have left files there before the folder was refused.
  const bool lockBefore = fs::exists("/dev/durvantex.lock");
  struct Case {
    const char* label;
    std::string folder;
  };
  const Case cases[] = {
      {"the device folder", "/dev"},
      {"a folder in it", "/dev/shm"},
      {"a folder that would be made there", "/dev/dx-saves/deeper"},
      {"a link to it", (dir_ / "devices").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunResult r = run("--headless --dump out.json --save-dir " + quoted(c.folder));
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("the save folder " + c.folder + " is a folder of the system's devices"), std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
  }
  EXPECT_FALSE(fs::exists("/dev/dx-saves"));
  EXPECT_EQ(fs::exists("/dev/durvantex.lock"), lockBefore);
}

}  // namespace
}  // namespace dx::testing
