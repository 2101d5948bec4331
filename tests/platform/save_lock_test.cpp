#include "platform/save/save_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/fresh_folder.h"
#include "support/lock_file_dodges.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

// The kernel's lock belongs to one open file, so two locks in one process stand for two
// copies of the game as well as two processes do.
TEST(SaveFolderLockTest, OneHolderAtATimeAndTheFolderFreeOnceItLets) {
  testing::FreshFolder folder("dx-lock");
  SaveFolderLock first, second;
  ASSERT_EQ(first.acquire(folder.path()), SaveFolderLock::Outcome::Held);
  EXPECT_TRUE(first.held());
  EXPECT_EQ(second.acquire(folder.path()), SaveFolderLock::Outcome::InUse);
  EXPECT_FALSE(second.held());
  // The refusal names the holder and the folder on one line.
  EXPECT_NE(second.problem().find("(process " + std::to_string(::getpid()) + ")"), std::string::npos)
      << second.problem();
  EXPECT_NE(second.problem().find(folder.path().string()), std::string::npos);
  EXPECT_EQ(second.problem().find('\n'), std::string::npos);

  first.release();
  EXPECT_EQ(second.acquire(folder.path()), SaveFolderLock::Outcome::Held);
  // A lock moved to another holder is still held, and only once.
  SaveFolderLock moved = std::move(second);
  EXPECT_TRUE(moved.held());
  EXPECT_FALSE(second.held());
  EXPECT_EQ(first.acquire(folder.path()), SaveFolderLock::Outcome::InUse);
}

TEST(SaveFolderLockTest, WhatALockFileHoldsNeverKeepsAStartOut) {
  struct Case {
    const char* label;
    std::string content;
  };
  const Case cases[] = {
      {"a dead copy's process id", "999999999\n"},
      {"nothing", ""},
      {"garbage", "\x1b]0;x\x07 not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::FreshFolder folder("dx-lock");
    std::ofstream(folder / SaveFolderLock::kFileName, std::ios::binary) << c.content;
    SaveFolderLock lock;
    EXPECT_EQ(lock.acquire(folder.path()), SaveFolderLock::Outcome::Held) << lock.problem();
    std::ifstream in(folder / SaveFolderLock::kFileName);
    std::string holder;
    std::getline(in, holder);
    EXPECT_EQ(holder, std::to_string(::getpid()));
  }
}

// The lock is the folder's own, so whatever is put at the lock file's name, before the first
// copy starts or while it runs, a second copy is still refused, and nothing planted there is
// followed or opened.
TEST(SaveFolderLockTest, WhateverSitsAtTheLockFilesNameTheFolderHasOneHolder) {
  const fs::path elsewhere = fs::temp_directory_path() / ("dx-lock-elsewhere-" + std::to_string(::getpid()));
  for (const testing::LockFileDodge& dodge : testing::lockFileDodges(elsewhere))
    for (bool whileHeld : {true, false}) {
      SCOPED_TRACE(std::string(dodge.label) + (whileHeld ? ", while the first copy runs" : ", before it starts"));
      testing::FreshFolder save("dx-lock");
      const fs::path lockFile = save / SaveFolderLock::kFileName;
      SaveFolderLock first, second;
      if (!whileHeld) dodge.plant(lockFile);
      ASSERT_EQ(first.acquire(save.path()), SaveFolderLock::Outcome::Held) << first.problem();
      if (whileHeld) dodge.plant(lockFile);
      EXPECT_EQ(second.acquire(save.path()), SaveFolderLock::Outcome::InUse) << second.problem();
      EXPECT_NE(second.problem().find("another copy of the game"), std::string::npos) << second.problem();
      EXPECT_FALSE(first.lost()) << *first.lost();
      EXPECT_FALSE(fs::exists(elsewhere));
      first.release();
      EXPECT_EQ(second.acquire(save.path()), SaveFolderLock::Outcome::Held) << second.problem();
    }
}

TEST(SaveFolderLockTest, AFolderThatIsNotThereCannotBeLocked) {
  testing::FreshFolder save("dx-lock");
  std::ofstream(save / "a file") << "";
  for (const fs::path& folder : {save / "missing", save / "a file"}) {
    SCOPED_TRACE(folder.string());
    SaveFolderLock lock;
    EXPECT_EQ(lock.acquire(folder), SaveFolderLock::Outcome::Unavailable);
    EXPECT_FALSE(lock.held());
    EXPECT_NE(lock.problem().find("cannot be locked"), std::string::npos) << lock.problem();
    EXPECT_FALSE(lock.lost());
  }
}

// Moved, removed or replaced while the game runs, the folder at the locked path is no longer
// the one held: a second copy may lock what stands there now, so the first must not write
// into it. Its lock file deleted or swapped changes nothing.
TEST(SaveFolderLockTest, TheLockIsLostOnlyWhenTheFolderItselfGoes) {
  struct Case {
    const char* label;
    std::function<void(const fs::path& save)> change;
    const char* lost;  // nullptr: still held
  };
  const Case cases[] = {
      {"the lock file deleted", [](const fs::path& s) { fs::remove(s / SaveFolderLock::kFileName); }, nullptr},
      {"the lock file replaced",
       [](const fs::path& s) {
         fs::remove(s / SaveFolderLock::kFileName);
         std::ofstream(s / SaveFolderLock::kFileName) << "1\n";
       },
       nullptr},
      {"the folder moved away", [](const fs::path& s) { fs::rename(s, s.string() + ".old"); }, "is gone"},
      {"the folder removed", [](const fs::path& s) { fs::remove_all(s); }, "is gone"},
      {"the folder replaced",
       [](const fs::path& s) {
         fs::rename(s, s.string() + ".old");
         fs::create_directory(s);
       },
       "is not the folder this game locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::FreshFolder root("dx-lock");
    const fs::path save = root / "save";
    fs::create_directory(save);
    SaveFolderLock first;
    ASSERT_EQ(first.acquire(save), SaveFolderLock::Outcome::Held);
    c.change(save);
    std::optional<std::string> lost = first.lost();
    if (!c.lost) {
      EXPECT_FALSE(lost) << *lost;
      continue;
    }
    ASSERT_TRUE(lost);
    EXPECT_NE(lost->find("the save folder " + save.string() + " " + c.lost), std::string::npos) << *lost;
    EXPECT_EQ(lost->find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace dx
