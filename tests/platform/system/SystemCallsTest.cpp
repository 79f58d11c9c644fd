// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's system calls on this system: saving over a file; the wait on the null event;
// the program's own folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/system/EventWait.h"
#include "platform/system/FileStamp.h"
#include "platform/system/SaveFile.h"
#include "platform/system/SharedLock.h"
#include "support/TemporaryFolder.h"

namespace {

std::optional<std::string> contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EventWaitTest, NullHandleFailsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::waitForSingleObject(nullptr, 5000), platform::kWaitFailed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(SaveFileContentsTest, ReplacesAnExistingFileWhole) {
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "saved.udb";
  std::ofstream(path, std::ios::binary) << "a longer old content";
  const std::uint8_t bytes[] = {'n', 0, 'e', 'w'};
  EXPECT_EQ(platform::saveFileContents(path, bytes), std::nullopt);
  EXPECT_EQ(contents(path), std::string("n\0ew", 4));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A look that finds a reason just before the file is touched stops the save there, leaving
// the old file as it was and nothing beside it: replaced by a rename, or, with a second name,
// written in place; the look sees the file as it was.
TEST(SaveFileContentsTest, ALastLookThatObjectsStopsTheSaveWithItsReason) {
  for (const bool secondName : {false, true}) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "saved.udb";
    std::ofstream(path, std::ios::binary) << "old";
    if (secondName) std::filesystem::create_hard_link(path, folder.path() / "second.udb");
    const std::uint8_t bytes[] = {'n', 'e', 'w', '!'};
    int looks = 0;
    const auto failure =
        platform::saveFileContents(path, bytes, [&]() -> std::optional<std::string> {
          ++looks;
          EXPECT_EQ(contents(path), "old");
          return "changed meanwhile";
        });
    EXPECT_EQ(failure, "changed meanwhile") << secondName;
    EXPECT_EQ(looks, 1) << secondName;
    EXPECT_EQ(contents(path), "old") << secondName;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
              secondName ? 2 : 1);
  }
}

// A new file holds exactly its bytes; a name that is taken is said to be so, and the file
// there stays as it was.
TEST(WriteNewFileTest, WritesOnceAndNeverReplaces) {
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "copy.udb";
  const std::uint8_t first[] = {'o', 'n', 'e'};
  const std::uint8_t second[] = {'t', 'w', 'o', '!'};
  EXPECT_FALSE(platform::writeNewFile(path, first).has_value());
  const auto taken = platform::writeNewFile(path, second);
  ASSERT_TRUE(taken.has_value());
  EXPECT_TRUE(taken->nameTaken) << taken->reason;
  EXPECT_EQ(contents(path), "one");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Another program writes the same number of bytes in place and sets the modification time
// back: the change time still tells.
TEST(FileStampTest, ASameSizeWriteWithItsTimePutBackChangesTheStamp) {
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "theirs.udb";
  std::ofstream(path, std::ios::binary) << "mine";
  const auto modified = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, modified);
  const std::optional<platform::FileStamp> before = platform::stampOf(path);
  ASSERT_TRUE(before.has_value());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // beyond the clock's tick

  std::ofstream(path, std::ios::binary | std::ios::in) << "them";
  std::filesystem::last_write_time(path, modified);

  const std::optional<platform::FileStamp> after = platform::stampOf(path);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->size, before->size);
  EXPECT_EQ(after->modified, before->modified);
  EXPECT_NE(after, before);
}

// Taken elsewhere (another thread, with an object of its own, as another process would) while
// held here it is busy; once let go it is free. A name where no lock can be is unavailable.
TEST(SharedLockTest, OneOwnerAtATimeUntilItLetsGo) {
  using Attempt = platform::SharedLock::Attempt;
  TemporaryFolder folder;
#ifdef _WIN32
  const std::string name = "Local\\Quillix.Test." + std::to_string(_getpid());
#else
  const std::string name = (folder.path() / "test.lock").string();
#endif
  const auto attemptElsewhere = [](const std::string& lockName) {
    return std::async(std::launch::async,
                      [&lockName] { return platform::SharedLock(lockName).tryTake(); })
        .get();
  };
  auto held = std::make_unique<platform::SharedLock>(name);
  ASSERT_EQ(held->tryTake(), Attempt::kTaken);
  EXPECT_EQ(attemptElsewhere(name), Attempt::kBusy);
  held.reset();
  EXPECT_EQ(attemptElsewhere(name), Attempt::kTaken);
#ifndef _WIN32
  EXPECT_TRUE(std::filesystem::is_regular_file(name));  // kept for the next comer
  EXPECT_EQ(attemptElsewhere((folder.path() / "missing" / "test.lock").string()),
            Attempt::kUnavailable);
#endif
}

}  // namespace
