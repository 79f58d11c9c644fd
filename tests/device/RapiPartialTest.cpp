// A device library without CeGetFileSize and CeGetVersionEx still loads; only those two give
// their fallbacks, and a receive still works with them.
#include <QFile>

#include "DeviceWindowTest.h"
#include "rapi.h"

namespace {

class RapiPartialTest : public DeviceWindowTest {};

TEST_F(RapiPartialTest, OnlyTheMissingOperationsFallBack) {
  ASSERT_TRUE(EnsureRapiLoaded());
  WriteFile(PhoneFile("IPSM"), "abc");
  HANDLE file = CeCreateFile(u"\\IPSM\\Application Data\\System\\mst9.udb", platform::GenericRead,
                             platform::FileShareRead, nullptr, platform::OpenExisting, 0, nullptr);
  ASSERT_NE(file, platform::INVALID_HANDLE_VALUE);
  EXPECT_EQ(CeGetFileSize(file, nullptr), 0xFFFFu);
  char buffer[8];
  std::uint32_t read = 0;
  EXPECT_NE(CeReadFile(file, buffer, sizeof buffer, &read, nullptr), 0);
  EXPECT_EQ(read, 3u);
  EXPECT_NE(CeCloseHandle(file), 0);

  TCeOsVersionInfo version;
  version.majorVersion = 4;
  EXPECT_EQ(CeGetVersionEx(&version), 0);
  EXPECT_EQ(version.majorVersion, 4u);
}

TEST_F(RapiPartialTest, ReceiveUsesTheFallbacks) {
  // No version: the cleared record selects IPSM. No size: the fallback 65535 bytes are asked
  // for, and the whole 4096-byte file arrives.
  WriteFile(PhoneFile("IPSM"), Image({{u"partial", 24}}));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 words")) << Status().toStdString();
  EXPECT_EQ(Words(), std::vector<QString>{"partial"});
  EXPECT_TRUE(Calls().contains("CeReadFile 65535"));
  EXPECT_TRUE(WaitForUninit());
}

}  // namespace
