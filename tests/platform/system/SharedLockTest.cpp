// SPDX-License-Identifier: GPL-3.0-or-later
// The lock file that every user's editors share, in a folder open to all as the system's lock
// folder is: whoever made it, the others take turns on it, and no link planted at its name is
// followed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/system/SharedLock.h"
#include "support/FileFixtures.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using Attempt = platform::SharedLock::Attempt;

std::string taking(const fs::path& name) {
  switch (platform::SharedLock(name.string()).tryTake()) {
    case Attempt::kTaken:
      return "taken";
    case Attempt::kBusy:
      return "busy";
    case Attempt::kUnavailable:
      return "unavailable";
  }
  return {};
}

// A folder that every user may write to, sticky, as the system's lock folder is.
fs::path lockFolder(const TemporaryFolder& folder) {
  const fs::path shared = folder.path() / "lock";
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  fixtures::openToEveryone(shared);
  return shared;
}

// The lock file made by one user, under a umask that lets no one else read, is still the other
// user's lock: busy while the first holds it, taken once it lets go.
TEST(SharedLockFileTest, AnotherUsersLockFileKeepsThemApart) {
  if (!fixtures::runningAsRoot()) GTEST_SKIP() << "a second user needs root";
  TemporaryFolder folder;
  const fs::path name = lockFolder(folder) / "test.lock";
  const mode_t umask = ::umask(077);
  auto held = std::make_unique<platform::SharedLock>(name.string());
  ASSERT_EQ(held->tryTake(), Attempt::kTaken);
  ::umask(umask);
  const auto other = [&] {
    return fixtures::runInChild([&] { return taking(name); }, fixtures::RunAs::kUnprivileged);
  };
  EXPECT_EQ(other(), "busy");
  held.reset();
  EXPECT_EQ(other(), "taken");
}

TEST(SharedLockFileTest, ALinkAtItsNameIsNotFollowed) {
  TemporaryFolder folder;
  const fs::path name = lockFolder(folder) / "test.lock";
  const fs::path target = folder.path() / "target";
  ASSERT_TRUE(fixtures::makeLink(name, target));
  EXPECT_EQ(taking(name), "unavailable");
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
