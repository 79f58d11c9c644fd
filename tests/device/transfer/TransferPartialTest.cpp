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
  writeFile(phoneFile("IPSM"), udb::oracleImage({u"partial"}));
  clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{"partial"});
  EXPECT_TRUE(loggedCalls().contains("CeReadFile 65535"));
  EXPECT_TRUE(waitForUninit());
}

TEST_F(TransferPartialTest, SendWithoutFileMovesWritesThePhonesFileItself) {
  const QByteArray before = udb::oracleImage({u"before"});
  writeFile(phoneFile("IPSM"), before);
  typeText("after");
  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone")) << shownStatus().toStdString();
  ASSERT_TRUE(waitForUninit());

  EXPECT_EQ(readFile(phoneFile("IPSM")), udb::oracleImage({u"after"}));
  EXPECT_TRUE(loggedCalls().contains(
      "CeCreateFile /IPSM/Application Data/System/mst9.udb 40000000 1 2 80"));
  EXPECT_EQ(countCalls("CeMoveFile"), 0);
  EXPECT_EQ(phoneFolder("IPSM"), QStringList{"mst9.udb"});
  ASSERT_EQ(backups().size(), 1);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), before);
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
  const QByteArray before = udb::oracleImage({u"before"});
  writeFile(phoneFile("IPSM"), before);
  if (c.failCount) {
    qputenv("FAKE_RAPI_FAIL", "CeWriteFile:112");
    qputenv("FAKE_RAPI_FAIL_COUNT", c.failCount);
  }
  if (c.writeLimit) qputenv("FAKE_RAPI_WRITE_LIMIT", c.writeLimit);
  if (c.writeSends) qputenv("FAKE_RAPI_WRITE_SENDS", c.writeSends);
  typeText("after");
  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit());
  QCoreApplication::processEvents();

  ASSERT_EQ(backups().size(), 1);
  const QString copy = backupFolder() + "/" + backups().front();
  EXPECT_EQ(readFile(copy), before);
  if (c.writtenBack) {
    EXPECT_EQ(
        shown,
        (std::vector<reports::Report>{{reports::Box::kPlain, "Failed to Write Dictionary to Phone",
                                       "Previous Smartphone Dictionary written back"}}));
    EXPECT_EQ(shownStatus(), "Previous Smartphone Dictionary written back");
    EXPECT_EQ(readFile(phoneFile("IPSM")), before);
  } else {
    EXPECT_EQ(shown, (std::vector<reports::Report>{
                         {reports::Box::kPlain,
                          "Failed to Write Dictionary to Phone\r\nThe dictionary on the Smartphone "
                          "may be incomplete; what it held before is in \"" +
                              copy + "\".",
                          "Smartphone Dictionary may be incomplete"}}));
    EXPECT_EQ(shownStatus(), "Smartphone Dictionary may be incomplete");
  }
  EXPECT_EQ(openPhoneFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, TransferCutTest,
    ::testing::Values(CutCase{"FailsOnce", "1", nullptr, nullptr, true},
                      CutCase{"StopsPartWayAlways", nullptr, "1000", nullptr, false},
                      CutCase{"FailsAlways", "2", nullptr, nullptr, false},
                      CutCase{"SendsNothingAlways", nullptr, nullptr, "0", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
