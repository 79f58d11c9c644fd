// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's system calls on this system: the Windows file calls, where each disposition
// creates, keeps, truncates or refuses as Windows defines it and a failure carries an error
// number; saving over a file; the wait on the null event; the program's own folder.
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
#include "platform/system/LocalFile.h"
#include "platform/system/SaveFile.h"
#include "platform/system/SharedLock.h"
#include "support/TemporaryFolder.h"

namespace {

std::optional<std::string> Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct DispositionCase {
  const char* name;
  std::uint32_t disposition;
  bool exists;                       // the file holds "old" before the call
  std::optional<std::string> after;  // writing "N" when it opens; nullopt: no file
  bool opens;
};

void PrintTo(const DispositionCase& c, std::ostream* out) { *out << c.name; }

class LocalFileDispositionTest : public ::testing::TestWithParam<DispositionCase> {};

TEST_P(LocalFileDispositionTest, CreatesKeepsTruncatesOrRefuses) {
  const DispositionCase& c = GetParam();
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "file.udb";
  if (c.exists) std::ofstream(path, std::ios::binary) << "old";

  platform::HANDLE file = platform::CreateFileA(path.string().c_str(), platform::GenericWrite, 0,
                                                c.disposition, platform::FileAttributeNormal);
  ASSERT_EQ(file != platform::INVALID_HANDLE_VALUE, c.opens);
  if (c.opens) {
    std::uint32_t written = 0;
    EXPECT_TRUE(platform::WriteFile(file, "N", 1, &written));
    EXPECT_EQ(written, 1u);
    EXPECT_TRUE(platform::CloseHandle(file));
  } else {
    EXPECT_NE(platform::GetLastError(), 0u);
  }
  EXPECT_EQ(Contents(path), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Dispositions, LocalFileDispositionTest,
    ::testing::Values(
        DispositionCase{"CreateNewMakesAFile", platform::CreateNew, false, "N", true},
        DispositionCase{"CreateNewRefusesAnExistingFile", platform::CreateNew, true, "old", false},
        DispositionCase{"CreateAlwaysTruncates", platform::CreateAlways, true, "N", true},
        DispositionCase{"OpenExistingKeepsTheBytes", platform::OpenExisting, true, "Nld", true},
        DispositionCase{"OpenExistingNeedsTheFile", platform::OpenExisting, false, {}, false},
        DispositionCase{"OpenAlwaysMakesAFile", platform::OpenAlways, false, "N", true},
        DispositionCase{"OpenAlwaysKeepsTheBytes", platform::OpenAlways, true, "Nld", true},
        DispositionCase{"TruncateExistingTruncates", platform::TruncateExisting, true, "N", true},
        DispositionCase{
            "TruncateExistingNeedsTheFile", platform::TruncateExisting, false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalFileTest, FileInAMissingFolderFailsWithAnErrorNumber) {
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "missing" / "file.udb";
  EXPECT_EQ(platform::CreateFileA(path.string().c_str(), platform::GenericWrite, 0,
                                  platform::CreateAlways, platform::FileAttributeNormal),
            platform::INVALID_HANDLE_VALUE);
  EXPECT_NE(platform::GetLastError(), 0u);
}

TEST(EventWaitTest, NullHandleFailsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::WaitForSingleObject(nullptr, 5000), platform::WaitFailed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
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
