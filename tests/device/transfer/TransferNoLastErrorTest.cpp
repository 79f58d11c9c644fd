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
  const QByteArray before = udb::oracleImage({u"before"});
  writeFile(phoneFile("Storage"), before);
  const QString leftover = QFileInfo(phoneFile("Storage")).path() + "/mst9-99999.new";
  writeFile(leftover, "left");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});

  typeText("after");
  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit(2));
  EXPECT_EQ(messages, (Messages{{MessageKind::kInformation, "Transfer complete!"}}));
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"before", u"after"}));
  ASSERT_EQ(backups().size(), 1);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), before);
  EXPECT_EQ(readFile(leftover), "left");
  EXPECT_EQ(countCalls("CeFindFirstFile"), 0);
}

// Whether a dictionary that did not open is there is not known: the new one goes in only
// by a move, which never replaces one.
TEST_F(TransferNoLastErrorTest, SendToAPhoneWithoutADictionary) {
  typeText("first");
  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(messages, (Messages{{MessageKind::kInformation, "Transfer complete!"}}));
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"first"}));
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(backups(), QStringList());
}

// One that is there but cannot be read is never replaced unseen.
TEST_F(TransferNoLastErrorTest, DictionaryThatDoesNotOpenIsNotReplaced) {
  const QByteArray before = udb::oracleImage({u"before"});
  writeFile(phoneFile("Storage"), before);
  qputenv("FAKE_RAPI_FAIL", "CeCreateFile:32");
  qputenv("FAKE_RAPI_FAIL_PATH", "mst9.udb");
  typeText("after");
  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(messages, (Messages{{MessageKind::kPlain, "Failed to Write Dictionary to Phone"}}));
  EXPECT_EQ(readFile(phoneFile("Storage")), before);
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
}

}  // namespace
