// SPDX-License-Identifier: GPL-3.0-or-later
// A device library without CeGetFileSize and CeGetVersionEx still loads; only those two give
// their fallbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/rapi/Rapi.h"
#include "support/PhoneFolder.h"

namespace {

// Opens, reads and closes a small file through a library that lacks some operations, and checks
// that the missing ones answer with fallbacks while the present ones do real work. The phone's
// folder must be set up before the first open.
TEST(RapiPartialTest, OnlyTheMissingOperationsFallBack) {
  PhoneFolder root;
  std::filesystem::create_directories(root.path() / "IPSM");
  // The temporary stream closes at the end of this statement, so the three bytes are in the file
  // before it is opened.
  std::ofstream(root.path() / "IPSM" / "mst9.udb", std::ios::binary) << "abc";

  ASSERT_TRUE(ensureRapiLoaded());
  HANDLE file = CeCreateFile(u"\\IPSM\\mst9.udb", platform::kGenericRead, platform::kFileShareRead,
                             nullptr, platform::kOpenExisting, 0, nullptr);
  ASSERT_NE(file, platform::kInvalidHandleValue);
  EXPECT_EQ(CeGetFileSize(file, nullptr), 0xFFFFu);
  char buffer[8];
  std::uint32_t read = 0;
  EXPECT_NE(CeReadFile(file, buffer, sizeof buffer, &read, nullptr), 0);
  // The read count gives the true length of 3, where the size query answered 65535.
  EXPECT_EQ(read, 3u);
  EXPECT_NE(CeCloseHandle(file), 0);

  CeOsVersionInfo version;
  version.majorVersion = 4;
  EXPECT_EQ(CeGetVersionEx(&version), 0);
  EXPECT_EQ(version.majorVersion, 4u);

  EXPECT_TRUE(rapiOffers("CeReadFile"));
  for (const char* name : {"CeGetFileSize", "CeMoveFile", "CeFindFirstFile", "CeGetFileAttributes"})
    EXPECT_FALSE(rapiOffers(name)) << name;
}

}  // namespace
