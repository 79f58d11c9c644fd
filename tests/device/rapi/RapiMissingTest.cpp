// SPDX-License-Identifier: GPL-3.0-or-later
// Without the device library every operation gives its fixed fallback and touches nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "device/rapi/Rapi.h"

namespace {

// Runs the binding where no library can be loaded and compares the return values and the caller's
// records with fixed expectations. Output arguments start with recognisable values, so a fallback
// that wrote to them would show.
TEST(RapiMissingTest, LoadFailsOnEveryCall) {
  EXPECT_FALSE(ensureRapiLoaded());
  EXPECT_FALSE(ensureRapiLoaded());
}

TEST(RapiMissingTest, EveryOperationGivesItsFallback) {
  // The null event and the result 7 must both survive the call; nothing will ever signal an event
  // here.
  RapiInit request{12, nullptr, 7};
  EXPECT_EQ(CeRapiInitEx(&request), 0xFFFF);
  EXPECT_EQ(request.event, nullptr);
  EXPECT_EQ(request.result, 7);
  EXPECT_EQ(CeRapiUninit(), 0xFFFF);

  // 0xFFFF, which is not the invalid-handle value.
  HANDLE file = CeCreateFile(u"\\x", platform::kGenericRead, 0, nullptr, 3, 0, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(file), 0xFFFFu);
  EXPECT_NE(file, platform::kInvalidHandleValue);

  char buffer[4] = {};
  // One count serves both the read and the write, and 99 must outlast them both.
  std::uint32_t count = 99;
  EXPECT_EQ(CeReadFile(file, buffer, 4, &count, nullptr), 0);
  EXPECT_EQ(CeWriteFile(file, buffer, 4, &count, nullptr), 0);
  EXPECT_EQ(count, 99u);
  EXPECT_EQ(CeCloseHandle(file), 0);
  EXPECT_EQ(CeGetLastError(), 0xFFFFu);
  EXPECT_EQ(CeGetFileSize(file, nullptr), 0xFFFFu);

  CeOsVersionInfo version;
  version.majorVersion = 77;
  // The copy lets the comparison cover the whole record, not just the version number set above.
  CeOsVersionInfo before = version;
  EXPECT_EQ(CeGetVersionEx(&version), 0);
  EXPECT_EQ(std::memcmp(&version, &before, sizeof version), 0);

  EXPECT_EQ(CeMoveFile(u"\\x", u"\\y"), 0);
  EXPECT_EQ(CeDeleteFile(u"\\x"), 0);
  EXPECT_FALSE(rapiOffers("CeMoveFile"));

  CeFindData found;
  found.sizeLow = 5;
  // Unlike the open above, a search falls back to the real invalid handle.
  EXPECT_EQ(CeFindFirstFile(u"\\*", &found), platform::kInvalidHandleValue);
  EXPECT_EQ(CeFindNextFile(file, &found), 0);
  EXPECT_EQ(CeFindClose(file), 0);
  EXPECT_EQ(found.sizeLow, 5u);
  // The same value that a missing file gives when the library is present.
  EXPECT_EQ(CeGetFileAttributes(u"\\x"), 0xFFFFFFFFu);
}

TEST(RapiMissingTest, SettingAttributesGivesItsFallback) {
  EXPECT_EQ(CeSetFileAttributes(u"\\x", platform::kFileAttributeNormal), 0);
}

}  // namespace
