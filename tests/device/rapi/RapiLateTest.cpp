// SPDX-License-Identifier: GPL-3.0-or-later
// A failed load is tried again on the next call: a library installed after the first attempt
// is found.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "device/rapi/Rapi.h"

namespace {

TEST(RapiLateTest, LibraryInstalledAfterAFailedLoadIsFound) {
  const std::filesystem::path folder = LATE_LIBRARY_DIR;
  const std::filesystem::path installed = folder / "RAPI.DLL";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(installed);

  EXPECT_FALSE(ensureRapiLoaded());
  EXPECT_EQ(CeGetLastError(), 0xFFFFu);

  std::filesystem::copy_file(FAKE_DEVICE_LIBRARY, installed);
  EXPECT_TRUE(ensureRapiLoaded());
  EXPECT_EQ(CeGetLastError(), 0u);
  // Windows keeps the file of a loaded library; then the next run removes it before it loads.
  std::error_code inUse;
  std::filesystem::remove(installed, inUse);
}

}  // namespace
