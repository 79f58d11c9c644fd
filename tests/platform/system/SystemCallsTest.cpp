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

#include "platform/system/EventWait.h"
#include "platform/system/ExecutableFolder.h"
#include "platform/system/SaveFile.h"
#include "platform/system/SharedLock.h"
#include "support/TemporaryFolder.h"

namespace {

std::optional<std::string> Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EventWaitTest, NullHandleFailsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::WaitForSingleObject(nullptr, 5000), platform::WaitFailed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Started from another folder, the program still finds the files beside it.
TEST(ExecutableFolderTest, HoldsThisProgramWhateverTheCurrentFolder) {
  TemporaryFolder elsewhere;
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.path());
  const std::filesystem::path folder = platform::ExecutableFolder();
  std::filesystem::current_path(started);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / TEST_PROGRAM_NAME)) << folder;
}

TEST(SaveFileContentsTest, ReplacesAnExistingFileWhole) {
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "saved.udb";
  std::ofstream(path, std::ios::binary) << "a longer old content";
  const std::uint8_t bytes[] = {'n', 0, 'e', 'w'};
  EXPECT_EQ(platform::SaveFileContents(path, bytes), std::nullopt);
  EXPECT_EQ(Contents(path), std::string("n\0ew", 4));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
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
                      [&lockName] { return platform::SharedLock(lockName).TryTake(); })
        .get();
  };
  auto held = std::make_unique<platform::SharedLock>(name);
  ASSERT_EQ(held->TryTake(), Attempt::Taken);
  EXPECT_EQ(attemptElsewhere(name), Attempt::Busy);
  held.reset();
  EXPECT_EQ(attemptElsewhere(name), Attempt::Taken);
#ifndef _WIN32
  EXPECT_TRUE(std::filesystem::is_regular_file(name));  // kept for the next comer
  EXPECT_EQ(attemptElsewhere((folder.path() / "missing" / "test.lock").string()),
            Attempt::Unavailable);
#endif
}

}  // namespace
