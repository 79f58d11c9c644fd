// SPDX-License-Identifier: GPL-3.0-or-later
// What the phone says is checked against what it holds: a size reply that lies, a write that
// reports bytes it never sent, and the fewest round trips that still check everything.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "DeviceWindowTest.h"

namespace {

using platform::MessageKind;
using Messages = std::vector<std::pair<MessageKind, QString>>;

const QString kFolder = QStringLiteral("/Storage/Application Data/System/");

// 250 words in a 4096-byte image: every byte that goes missing loses some of them.
const QByteArray& twoHundredFiftyWords() {
  static const QByteArray kImage = [] {
    std::vector<std::u16string> texts;
    // Not u"w" + number: GCC 12 takes that for an overlapping copy (-Wrestrict) when optimising.
    for (int i = 0; i < 250; ++i) texts.push_back(QStringLiteral("w%1").arg(i).toStdU16String());
    return udb::oracleImage(texts);
  }();
  return kImage;
}

class TransferCheckTest : public DeviceWindowTest {
 protected:
  // The calls that reach the phone, in order: the connection's own and CeGetLastError, which
  // answers from the last reply, are left out.
  QStringList deviceCalls() const {
    QStringList calls = loggedCalls();
    calls.removeIf([](const QString& call) {
      return call == "CeRapiInitEx" || call == "CeRapiUninit" || call == "CeGetLastError";
    });
    return calls;
  }
};

TEST_F(TransferCheckTest, HealthyTransfersMakeOnlyTheCallsTheirChecksNeed) {
  const QByteArray before = udb::oracleImage({u"before"});
  writeFile(phoneFile("Storage"), before);
  // Read whole: the second read finds the end, whatever the size reply said.
  const QStringList readWhole{"CeCreateFile " + kFolder + "mst9.udb 80000000 1 3 0",
                              "CeGetFileSize", "CeReadFile 4096", "CeReadFile 4096",
                              "CeCloseHandle"};
  const QStringList start{"CeGetVersionEx 276", "CeFindFirstFile " + kFolder + "mst9-*"};

  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_EQ(deviceCalls(), start + readWhole);

  QFile::remove(tempPath("calls.log"));
  typeText("after");
  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit(1));
  ASSERT_EQ(messages, (Messages{{MessageKind::kInformation, "Transfer complete!"}}));
  const QString own = kFolder + QStringLiteral("mst9-%1").arg(QCoreApplication::applicationPid());
  // Kept on this computer first; written new under a name of ours, read back on the same
  // handle; only then moved in, the old one aside until the new one is in place.
  const QStringList send = start + readWhole +
                           QStringList{"CeCreateFile " + own + ".new C0000000 1 1 80",
                                       "CeWriteFile 4096",
                                       "CeSetFilePointer 0 0",
                                       "CeReadFile 4097",
                                       "CeCloseHandle",
                                       "CeMoveFile " + kFolder + "mst9.udb " + own + ".old",
                                       "CeMoveFile " + own + ".new " + kFolder + "mst9.udb",
                                       "CeDeleteFile " + own + ".old"};
  EXPECT_EQ(deviceCalls(), send);
  EXPECT_EQ(deviceCalls().size(), 15);
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"before", u"after"}));
  ASSERT_EQ(backups().size(), 1);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), before);
}

// Another program (an editor of an earlier version, say) takes the new file away and puts an
// empty dictionary in place between the two moves. The failed move is believed only by a
// read-back: nothing aside is deleted, and the message says what happened. The user keeps
// the words in the window, the old dictionary in the backups and, once the next receive has
// put it back, on the phone.
TEST_F(TransferCheckTest, FailedMoveIsBelievedOnlyByAReadBack) {
  const QByteArray before = twoHundredFiftyWords();
  writeFile(phoneFile("Storage"), before);
  qputenv("FAKE_RAPI_CALL_DELAY_MS", "100");  // the other program's moment between the moves
  const QString own = QFileInfo(phoneFile("Storage")).path() +
                      QStringLiteral("/mst9-%1").arg(QCoreApplication::applicationPid());
  std::atomic<bool> ended{false};
  std::thread other([&] {
    while (!ended && !QFile::exists(own + ".old"))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QFile::remove(own + ".new");
    writeFile(phoneFile("Storage"), QByteArray());
  });
  const auto join = qScopeGuard([&] {
    ended = true;
    other.join();
  });
  typeText("desk");
  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit(1, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages,
            (Messages{{MessageKind::kPlain,
                       "Error: Another program changed the Smartphone's files while its "
                       "dictionary was being replaced.\r\nThe next Open from Phone or Save to "
                       "Phone puts back what was interrupted."}}));
  EXPECT_EQ(readFile(own + ".old"), before);
  ASSERT_EQ(backups().size(), 1);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), before);
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});

  qunsetenv("FAKE_RAPI_CALL_DELAY_MS");
  messages.clear();
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit(2));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords().size(), 250u);
  EXPECT_EQ(readFile(phoneFile("Storage")), before);
}

// ---- a size reply that lies ----------------------------------------------------------------

struct SizeCase {
  bool send;
  const char* reported;  // FAKE_RAPI_REPORTED_SIZE, fewer bytes than the 4096 the file holds
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << (c.send ? "send" : "receive") << " told " << c.reported;
}

class TransferSizeReplyTest : public TransferCheckTest,
                              public ::testing::WithParamInterface<SizeCase> {};

// Believed, the reply would load or back up only part of the words. The user keeps all 250
// on the phone and every word in the window, and is told that nothing was loaded or sent.
TEST_P(TransferSizeReplyTest, FileLongerThanItsSizeReplyIsNeitherLoadedNorReplaced) {
  const SizeCase& c = GetParam();
  writeFile(phoneFile("Storage"), twoHundredFiftyWords());
  qputenv("FAKE_RAPI_REPORTED_SIZE", c.reported);
  typeText("desk");

  c.send ? clickSaveToPhone() : clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  const QString message =
      c.send ? QStringLiteral(
                   "Error: Could not back up the dictionary on the Smartphone.\r\n"
                   "Nothing was sent; the phone keeps its dictionary.")
             : QStringLiteral(
                   "Error: The Smartphone Dictionary holds more than the %1 bytes the "
                   "Smartphone reported.\r\nNothing was loaded.")
                   .arg(c.reported);
  EXPECT_EQ(messages, (Messages{{MessageKind::kPlain, message}}));
  EXPECT_EQ(shownStatus(),
            c.send ? "Backup failed, nothing sent" : "Failed to load Smartphone Dictionary");
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  EXPECT_EQ(readFile(phoneFile("Storage")), twoHundredFiftyWords());
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(backups(), QStringList());
  EXPECT_EQ(openPhoneFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, TransferSizeReplyTest,
                         ::testing::Values(SizeCase{false, "0"}, SizeCase{false, "2096"},
                                           SizeCase{true, "0"}, SizeCase{true, "2096"}));

// ---- a write that reports more than it wrote -----------------------------------------------

// The parameter is FAKE_RAPI_WRITE_SENDS: the bytes that really arrive.
class TransferLyingWriteTest : public TransferCheckTest,
                               public ::testing::WithParamInterface<const char*> {};

// The read-back finds what the write claimed but did not send. The user keeps the old
// dictionary on the phone, with nothing beside it, and a copy in the backups; the window keeps
// its words, and the next receive loads the old ones whole.
TEST_P(TransferLyingWriteTest, NewFileIsReadBackBeforeItReplacesTheOld) {
  const QByteArray before = twoHundredFiftyWords();
  writeFile(phoneFile("Storage"), before);
  qputenv("FAKE_RAPI_WRITE_SENDS", GetParam());
  typeText("desk");

  clickSaveToPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::kPlain, "Failed to Write Dictionary to Phone"}}));
  EXPECT_EQ(shownStatus(), "Sending Smartphone Dictionary...");
  EXPECT_EQ(countCalls("CeMoveFile"), 0);
  EXPECT_EQ(readFile(phoneFile("Storage")), before);
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  ASSERT_EQ(backups().size(), 1);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), before);

  qunsetenv("FAKE_RAPI_WRITE_SENDS");
  messages.clear();
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit(2));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords().size(), 250u);
}

INSTANTIATE_TEST_SUITE_P(Sends, TransferLyingWriteTest, ::testing::Values("0", "1", "4095"));

}  // namespace
