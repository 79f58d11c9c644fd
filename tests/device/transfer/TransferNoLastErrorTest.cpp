// SPDX-License-Identifier: GPL-3.0-or-later
// A device library without CeGetLastError cannot tell why a call failed, nor when a search
// ended: nothing is repaired, and both directions go on as they would without a search.
#include <QFileInfo>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

using platform::MessageKind;
using Messages = std::vector<std::pair<MessageKind, QString>>;

class TransferNoLastErrorTest : public DeviceWindowTest {};

// The user keeps the old dictionary in the backups and gets the new one on the phone; the
// leftover of an interrupted send stays untouched, as nothing can search for it.
TEST_F(TransferNoLastErrorTest, TransfersGoOnWithoutARepair) {
  const QByteArray before = udb::OracleImage({u"before"});
  WriteFile(PhoneFile("Storage"), before);
  const QString leftover = QFileInfo(PhoneFile("Storage")).path() + "/mst9-99999.new";
  WriteFile(leftover, "left");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Words(), std::vector<QString>{"before"});

  Type("after");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForUninit(2));
  EXPECT_EQ(messages, (Messages{{MessageKind::Information, "Transfer complete!"}}));
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"before", u"after"}));
  ASSERT_EQ(Backups().size(), 1);
  EXPECT_EQ(ReadFile(BackupFolder() + "/" + Backups().front()), before);
  EXPECT_EQ(ReadFile(leftover), "left");
  EXPECT_EQ(CountCalls("CeFindFirstFile"), 0);
}

// Whether a dictionary that did not open is there is not known: the new one goes in only
// by a move, which never replaces one.
TEST_F(TransferNoLastErrorTest, SendToAPhoneWithoutADictionary) {
  Type("first");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(messages, (Messages{{MessageKind::Information, "Transfer complete!"}}));
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"first"}));
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(Backups(), QStringList());
}

// One that is there but cannot be read is never replaced unseen.
TEST_F(TransferNoLastErrorTest, DictionaryThatDoesNotOpenIsNotReplaced) {
  const QByteArray before = udb::OracleImage({u"before"});
  WriteFile(PhoneFile("Storage"), before);
  qputenv("FAKE_RAPI_FAIL", "CeCreateFile:32");
  qputenv("FAKE_RAPI_FAIL_PATH", "mst9.udb");
  Type("after");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(messages, (Messages{{MessageKind::Plain, "Failed to Write Dictionary to Phone"}}));
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), before);
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
}

}  // namespace
