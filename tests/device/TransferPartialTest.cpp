// A receive from a device library without CeGetFileSize and CeGetVersionEx works with their
// fallbacks.
#include "DeviceWindowTest.h"

namespace {

class TransferPartialTest : public DeviceWindowTest {};

TEST_F(TransferPartialTest, ReceiveUsesTheFallbacks) {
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
