#include "platform/save/save_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/fresh_folder.h"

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

TEST(SaveFolderLockTest, AFolderThatCannotHoldTheLockFileSaysWhy) {
  testing::FreshFolder folder("dx-lock");
  struct Case {
    const char* label;
    fs::path folder;
  };
  // A link planted as the lock file is never followed to another file.
  fs::create_symlink(folder / "elsewhere", folder / SaveFolderLock::kFileName);
  fs::create_directories(folder / "sub");
  fs::create_directory(folder / "sub" / SaveFolderLock::kFileName);
  const Case cases[] = {
      {"a missing folder", folder / "missing"},
      {"a link in the lock file's place", folder.path()},
      {"a folder in the lock file's place", folder / "sub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SaveFolderLock lock;
    EXPECT_EQ(lock.acquire(c.folder), SaveFolderLock::Outcome::Unavailable);
    EXPECT_FALSE(lock.held());
    EXPECT_NE(lock.problem().find("cannot be locked"), std::string::npos) << lock.problem();
  }
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

}  // namespace
}  // namespace dx
