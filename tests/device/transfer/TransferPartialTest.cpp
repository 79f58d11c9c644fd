// SPDX-License-Identifier: GPL-3.0-or-later
// A device library without CeGetFileSize and CeGetVersionEx, and without CeMoveFile and
// CeDeleteFile: both directions work with the fallbacks, and a send writes the phone's file
// itself.
#include <QCoreApplication>

#include "DeviceWindowTest.h"

namespace {

class TransferPartialTest : public DeviceWindowTest {};

TEST_F(TransferPartialTest, ReceiveUsesTheFallbacks) {
  // No version: the cleared record selects IPSM. No size: the fallback 65535 bytes are asked
  // for, and the whole 4096-byte file arrives.
  WriteFile(PhoneFile("IPSM"), udb::OracleImage({u"partial"}));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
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

// A direct write that fails cuts the phone's file; what it held goes straight back. One
// that reports every byte and sends none is caught by reading the file back, here and when
// the old bytes go back.
struct CutCase {
  const char* name;
  const char* failCount;   // FAKE_RAPI_FAIL_COUNT for CeWriteFile, or none
  const char* writeLimit;  // FAKE_RAPI_WRITE_LIMIT, or none
  const char* writeSends;  // FAKE_RAPI_WRITE_SENDS, or none
  bool writtenBack;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class TransferCutTest : public DeviceWindowTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(TransferCutTest, FailedWriteWritesTheBackupBack) {
  const CutCase& c = GetParam();
  const QByteArray before = udb::OracleImage({u"before"});
  WriteFile(PhoneFile("IPSM"), before);
  if (c.failCount) {
    qputenv("FAKE_RAPI_FAIL", "CeWriteFile:112");
    qputenv("FAKE_RAPI_FAIL_COUNT", c.failCount);
  }
  if (c.writeLimit) qputenv("FAKE_RAPI_WRITE_LIMIT", c.writeLimit);
  if (c.writeSends) qputenv("FAKE_RAPI_WRITE_SENDS", c.writeSends);
  Type("after");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForUninit());
  QCoreApplication::processEvents();

  ASSERT_EQ(Backups().size(), 1);
  const QString copy = BackupFolder() + "/" + Backups().front();
  EXPECT_EQ(ReadFile(copy), before);
  if (c.writtenBack) {
    EXPECT_EQ(
        shown,
        (std::vector<reports::Report>{{reports::Box::Plain, "Failed to Write Dictionary to Phone",
                                       "Previous Smartphone Dictionary written back"}}));
    EXPECT_EQ(Status(), "Previous Smartphone Dictionary written back");
    EXPECT_EQ(ReadFile(PhoneFile("IPSM")), before);
  } else {
    EXPECT_EQ(shown, (std::vector<reports::Report>{
                         {reports::Box::Plain,
                          "Failed to Write Dictionary to Phone\r\nThe dictionary on the Smartphone "
                          "may be incomplete; what it held before is in \"" +
                              copy + "\".",
                          "Smartphone Dictionary may be incomplete"}}));
    EXPECT_EQ(Status(), "Smartphone Dictionary may be incomplete");
  }
  EXPECT_EQ(OpenPhoneFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, TransferCutTest,
    ::testing::Values(CutCase{"FailsOnce", "1", nullptr, nullptr, true},
                      CutCase{"StopsPartWayAlways", nullptr, "1000", nullptr, false},
                      CutCase{"FailsAlways", "2", nullptr, nullptr, false},
                      CutCase{"SendsNothingAlways", nullptr, nullptr, "0", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
