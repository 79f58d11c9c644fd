// A device library without CeGetFileSize and CeGetVersionEx, and without CeMoveFile and
// CeDeleteFile: both directions work with the fallbacks, and a send writes the phone's file
// itself.
#include "DeviceWindowTest.h"

namespace {

class TransferPartialTest : public DeviceWindowTest {};

TEST_F(TransferPartialTest, ReceiveUsesTheFallbacks) {
  // No version: the cleared record selects IPSM. No size: the fallback 65535 bytes are asked
  // for, and the whole 4096-byte file arrives.
  WriteFile(PhoneFile("IPSM"), udb::OracleImage({u"partial"}));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 words")) << Status().toStdString();
  EXPECT_EQ(Words(), std::vector<QString>{"partial"});
  EXPECT_TRUE(Calls().contains("CeReadFile 65535"));
  EXPECT_TRUE(WaitForUninit());
}

TEST_F(TransferPartialTest, SendWithoutFileMovesWritesThePhonesFileItself) {
  const QByteArray before = udb::OracleImage({u"before"});
  WriteFile(PhoneFile("IPSM"), before);
  Type("after");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone")) << Status().toStdString();
  ASSERT_TRUE(WaitForUninit());

  EXPECT_EQ(ReadFile(PhoneFile("IPSM")), udb::OracleImage({u"after"}));
  EXPECT_TRUE(
      Calls().contains("CeCreateFile /IPSM/Application Data/System/mst9.udb 40000000 1 2 80"));
  EXPECT_EQ(CountCalls("CeMoveFile"), 0);
  EXPECT_EQ(PhoneFolder("IPSM"), QStringList{"mst9.udb"});
  ASSERT_EQ(Backups().size(), 1);
  EXPECT_EQ(ReadFile(BackupFolder() + "/" + Backups().front()), before);
}

}  // namespace
