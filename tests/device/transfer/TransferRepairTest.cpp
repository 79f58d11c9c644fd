// SPDX-License-Identifier: GPL-3.0-or-later
// The phone is never left without its dictionary: a link that drops after any call, moves and
// deletes that report the opposite of what they did, short reads, and what an interrupted
// send left behind, put right by the next transfer.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

using reports::Box;
using Reports = std::vector<reports::Report>;

const QString kFolder = QStringLiteral("/Application Data/System/");
const QString kInterrupted = QStringLiteral(
    "Error: The connection to the Smartphone was lost while its dictionary was being "
    "replaced.\r\nThe next Open from Phone or Save to Phone puts back what was interrupted.");
const QString kMayHoldEither = QStringLiteral(
    "Error: The connection to the Smartphone was lost while the new dictionary was being put "
    "in place; the Smartphone may hold either the old or the new dictionary.\r\nThe next Open "
    "from Phone or Save to Phone puts back what was interrupted.");
const QRegularExpression kReplaceName(QStringLiteral(R"(^mst9-\d+(-\d+)?\.(new|old)$)"));

// What the phone holds before, what a send puts there, and a leftover of no use.
const QByteArray& before() {
  static const QByteArray kImage = udb::oracleImage({u"before"});
  return kImage;
}
const QByteArray& after() {
  static const QByteArray kImage = udb::oracleImage({u"after"});
  return kImage;
}

class TransferRepairTest : public DeviceWindowTest {
 protected:
  // The phone as an interrupted send leaves it: the dictionary moved aside, a new image beside.
  void leaveInterruptedSend(const char* storage = "Storage") {
    writeFile(QFileInfo(phoneFile(storage)).path() + "/mst9-99999.old", before());
    writeFile(QFileInfo(phoneFile(storage)).path() + "/mst9-99999.new", after());
  }

  // Ends the transfer under way and runs a receive that must succeed: the phone then holds
  // `expected` alone, and every file was closed.
  void receiveRepairs(const QByteArray& expected, const std::vector<QString>& words,
                      int transfers) {
    for (const char* name : {"FAKE_RAPI_DROP_AFTER", "FAKE_RAPI_LIE", "FAKE_RAPI_FAIL"})
      qunsetenv(name);
    messages.clear();
    clickOpenFromPhone();
    ASSERT_TRUE(waitForUninit(transfers)) << shownStatus().toStdString();
    EXPECT_EQ(listedWords(), words);
    EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
    EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
    EXPECT_EQ(readFile(phoneFile("Storage")), expected);
    EXPECT_EQ(openPhoneFiles(), 0);
  }

  QStringList backupContents() const {
    QStringList contents;
    for (const QString& name : backups())
      contents << QString::fromLatin1(readFile(backupFolder() + "/" + name).toHex().left(64));
    return contents;
  }
};

// ---- the link drops after call K -----------------------------------------------------------

constexpr int kLastDrop = 24;

struct DropCase {
  bool send;
  int dropAfter;
};

void PrintTo(const DropCase& c, std::ostream* out) {
  *out << (c.send ? "send" : "receive") << " dropping after call " << c.dropAfter;
}

class TransferDropTest : public TransferRepairTest,
                         public ::testing::WithParamInterface<DropCase> {};

// What a transfer says when its link drops after call K, for K up to each bound, by the call
// that is the first to fail. A send: the search for leftovers (to 3), the backup read (to 7),
// the new file's creation (to 9), its write and read-back (to 12), its close or the move aside
// (to 14), the move into place (15), and after that only the delete that tidies. A receive from an
// interrupted send: the searches for leftovers and for the dictionary (to 8), the put-back (9), the
// leftover's copy and removal, the opening, the size and the reads (to 19), each told as a lost
// link. 1167 is the simulator's error of a lost link.
struct Said {
  int upToK;
  QString message;
};

QString saidAt(const std::vector<Said>& table, int k) {
  for (const auto& said : table)
    if (k <= said.upToK) return said.message;
  return {};
}

const QString kNotLooked = QStringLiteral(
    "Error: Could not look for an interrupted transfer on the Smartphone.\r\nNothing was "
    "changed; please try again.");

const std::vector<Said>& sendSays() {
  static const std::vector<Said> kTable{
      {3, kNotLooked},
      {7, QStringLiteral("Error: Could not back up the dictionary on the Smartphone.\r\nNothing "
                         "was sent; the phone keeps its dictionary.")},
      {9, QStringLiteral("unable to create dictionary on Device")},
      {12, QStringLiteral("Failed to Write Dictionary to Phone")},
      {14, kInterrupted},
      // The move of the new one into place went unanswered: it may have been made.
      {15, kMayHoldEither},
      {kLastDrop, QStringLiteral("Transfer complete!")}};
  return kTable;
}

const std::vector<Said>& receiveSays() {
  static const std::vector<Said> kTable{
      {8, kNotLooked},
      {9, QStringLiteral("Error: The Smartphone Dictionary was left as mst9-99999.old by an "
                         "interrupted transfer and could not be put back.\r\nNothing was "
                         "changed; please try again.")},
      // Never the advice for a missing dictionary, which would have the user write an empty
      // one over the real one.
      {19, QStringLiteral("Error: The connection to the Smartphone was lost while its "
                          "dictionary was being read.\r\nNothing was loaded; the Smartphone "
                          "keeps its dictionary.")},
      {kLastDrop, QString()}};
  return kTable;
}

// Whatever call the link drops after, the phone holds its dictionary, old or new, or the
// old one under a name of ours that the next transfer puts back; the message says which.
TEST_P(TransferDropTest, PhoneKeepsItsDictionaryAndTheNextTransferRepairs) {
  const DropCase& c = GetParam();
  c.send ? writeFile(phoneFile("Storage"), before()) : leaveInterruptedSend();
  typeText("after");
  qputenv("FAKE_RAPI_DROP_AFTER", std::to_string(c.dropAfter).c_str());

  c.send ? clickSaveToPhone() : clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  QCoreApplication::processEvents();
  // The last row lets every call of the transfer through, so the rows before cover them all.
  if (c.dropAfter == kLastDrop) {
    EXPECT_LT(loggedCalls().size(), kLastDrop) << loggedCalls().join('\n').toStdString();
  }
  EXPECT_EQ(countCalls("CeRapiUninit"), 1);
  EXPECT_EQ(openPhoneFiles(), 0);
  EXPECT_LE(messages.size(), 1u);
  const QString message = messages.empty() ? QString() : messages.front().second;
  EXPECT_EQ(message, saidAt(c.send ? sendSays() : receiveSays(), c.dropAfter));
  const bool sent = message == "Transfer complete!";
  const bool received = listedWords() == std::vector<QString>{"before"};

  for (const QString& name : phoneFolder("Storage")) {
    if (name == "mst9.udb") continue;
    EXPECT_TRUE(kReplaceName.match(name).hasMatch()) << name.toStdString();
  }
  if (QFile::exists(phoneFile("Storage"))) {
    EXPECT_EQ(readFile(phoneFile("Storage")), sent ? after() : before());
  } else {
    // Only an interrupted replace leaves the dictionary aside, and it says so.
    const QStringList aside = phoneFolder("Storage").filter(QRegularExpression(R"(\.old$)"));
    ASSERT_EQ(aside.size(), 1) << phoneFolder("Storage").join(' ').toStdString();
    EXPECT_EQ(phoneBytes("Storage", aside.front()), before());
    if (c.send) {
      EXPECT_TRUE(message == kInterrupted || message == kMayHoldEither) << message.toStdString();
    }
  }
  if (c.send) {
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(shownStatus() == "Dictionary updated on Smartphone", sent);
  } else {
    EXPECT_EQ(messages.empty(), received) << message.toStdString();
    EXPECT_EQ(listedWords(),
              received ? std::vector<QString>{"before"} : std::vector<QString>{"after"});
  }

  receiveRepairs(sent ? after() : before(), {sent ? "after" : "before"}, 2);
}

std::vector<DropCase> dropCases() {
  std::vector<DropCase> cases;
  for (int k = 1; k <= kLastDrop; ++k) {
    cases.push_back({true, k});
    cases.push_back({false, k});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Calls, TransferDropTest, ::testing::ValuesIn(dropCases()),
                         [](const auto& info) {
                           return std::string(info.param.send ? "Send" : "Receive") + "After" +
                                  std::to_string(info.param.dropAfter);
                         });

// ---- moves and deletes that report the opposite of what they did ---------------------------

struct LieCase {
  const char* name;
  bool send;
  bool interrupted;  // the phone as an interrupted send left it
  const char* lie;   // FAKE_RAPI_LIE
  const char* path;  // FAKE_RAPI_LIE_PATH
};

void PrintTo(const LieCase& c, std::ostream* out) { *out << c.name; }

class TransferLieTest : public TransferRepairTest, public ::testing::WithParamInterface<LieCase> {};

TEST_P(TransferLieTest, WhatThePhoneHoldsDecidesNotWhatTheCallSaid) {
  const LieCase& c = GetParam();
  c.interrupted ? leaveInterruptedSend() : writeFile(phoneFile("Storage"), before());
  qputenv("FAKE_RAPI_LIE", c.lie);
  qputenv("FAKE_RAPI_LIE_PATH", c.path);
  typeText("after");

  c.send ? clickSaveToPhone() : clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  QCoreApplication::processEvents();
  const QByteArray expected = c.send ? after() : before();
  if (c.send) {
    EXPECT_EQ(
        shown,
        (Reports{{Box::kInformation, "Transfer complete!", "Dictionary updated on Smartphone"}}));
    EXPECT_EQ(shownStatus(), "Dictionary updated on Smartphone");
  } else {
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  }
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(readFile(phoneFile("Storage")), expected);
  EXPECT_EQ(openPhoneFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lies, TransferLieTest,
    ::testing::Values(LieCase{"OldMovedAside", true, false, "CeMoveFile:5", "mst9.udb"},
                      LieCase{"NewMovedIn", true, false, "CeMoveFile:5", ".new"},
                      LieCase{"OldDeleted", true, false, "CeDeleteFile:5", ".old"},
                      LieCase{"RepairPutBack", false, true, "CeMoveFile:5", ".old"},
                      LieCase{"RepairCleared", false, true, "CeDeleteFile:5", ".new"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- reads that bring fewer bytes than asked for -------------------------------------------

struct ReadCase {
  bool send;
  const char* cap;       // FAKE_RAPI_READ_CAP
  const char* reported;  // FAKE_RAPI_REPORTED_SIZE: more than the file holds
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << (c.send ? "send" : "receive") << " cap " << c.cap << " reported "
       << (c.reported ? c.reported : "truly");
}

class TransferShortReadTest : public TransferRepairTest,
                              public ::testing::WithParamInterface<ReadCase> {};

// 200 words: every read of fewer bytes than the whole would lose some.
TEST_P(TransferShortReadTest, ReadsTheWholeFileOrNothing) {
  const ReadCase& c = GetParam();
  std::vector<std::u16string> texts;
  for (int i = 0; i < 200; ++i) texts.push_back(QStringLiteral("w%1").arg(i).toStdU16String());
  std::vector<udb::Word> words;
  for (const auto& text : texts) words.push_back({text.c_str(), 24});
  const QByteArray phone = udb::oracleImageOf(words);
  writeFile(phoneFile("Storage"), phone);
  qputenv("FAKE_RAPI_READ_CAP", c.cap);
  if (c.reported) qputenv("FAKE_RAPI_REPORTED_SIZE", c.reported);
  typeText("desk");

  c.send ? clickSaveToPhone() : clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit(1, 20000));
  QCoreApplication::processEvents();
  EXPECT_EQ(openPhoneFiles(), 0);
  if (!c.reported && c.send) {
    EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"desk"}));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), phone);
  } else if (!c.reported) {
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(listedWords().size(), 200u);
  } else if (c.send) {
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(shownStatus(), "Backup failed, nothing sent");
    EXPECT_EQ(readFile(phoneFile("Storage")), phone);
    EXPECT_EQ(backups(), QStringList());
  } else {
    EXPECT_EQ(shown, (Reports{{Box::kPlain,
                               QStringLiteral("Error: Only 4096 of the %1 bytes of the Smartphone "
                                              "Dictionary arrived.\r\nNothing was loaded.")
                                   .arg(c.reported),
                               "Failed to load Smartphone Dictionary"}}));
    EXPECT_EQ(shownStatus(), "Failed to load Smartphone Dictionary");
    EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Caps, TransferShortReadTest,
    ::testing::Values(ReadCase{false, "1", nullptr}, ReadCase{false, "1024", nullptr},
                      ReadCase{false, "4095", nullptr}, ReadCase{true, "1", nullptr},
                      ReadCase{true, "1024", nullptr}, ReadCase{false, "1024", "5000"},
                      ReadCase{true, "1024", "5000"}));

// ---- what an interrupted send left ---------------------------------------------------------

TEST_F(TransferRepairTest, ReceivePutsTheDictionaryBackAndKeepsTheLeftovers) {
  leaveInterruptedSend();
  typeText("desk");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(statuses.contains("Dictionary put back from mst9-99999.old"))
      << statuses.join('|').toStdString();
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(readFile(phoneFile("Storage")), before());
  ASSERT_EQ(backups().size(), 1);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().front()), after());
}

// What an earlier version's receive left: an empty dictionary over the one moved aside.
TEST_F(TransferRepairTest, EmptyDictionaryGivesWayToTheOneMovedAside) {
  writeFile(phoneFile("Storage"), QByteArray());
  writeFile(QFileInfo(phoneFile("Storage")).path() + "/mst9-4321.old", before());
  typeText("desk");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(readFile(phoneFile("Storage")), before());
}

// A leftover under this editor's own names that the phone will not delete blocks nothing.
TEST_F(TransferRepairTest, SendTakesFreeNamesBesideALeftoverThatStays) {
  const QString own = QStringLiteral("mst9-%1").arg(QCoreApplication::applicationPid());
  writeFile(phoneFile("Storage"), before());
  writeFile(QFileInfo(phoneFile("Storage")).path() + "/" + own + ".old", "older");
  writeFile(QFileInfo(phoneFile("Storage")).path() + "/" + own + ".new", "newer");
  qputenv("FAKE_RAPI_FAIL", "CeDeleteFile:5");
  qputenv("FAKE_RAPI_FAIL_PATH", own.toLatin1().constData());
  qputenv("FAKE_RAPI_FAIL_COUNT", "2");  // the repair's two deletes
  typeText("after");

  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone")) << shownStatus().toStdString();
  ASSERT_TRUE(waitForUninit());
  EXPECT_TRUE(statuses.contains("2 leftover files not removed"))
      << statuses.join('|').toStdString();
  EXPECT_EQ(readFile(phoneFile("Storage")), after());
  EXPECT_TRUE(loggedCalls().contains("CeMoveFile /Storage" + kFolder + own + "-2.new /Storage" +
                                     kFolder + "mst9.udb"));
  EXPECT_EQ(phoneFolder("Storage"), (QStringList{own + ".new", own + ".old", "mst9.udb"}));
  EXPECT_EQ(phoneBytes("Storage", own + ".old"), "older");
  EXPECT_EQ(phoneBytes("Storage", own + ".new"), "newer");
}

TEST_F(TransferRepairTest, ReceiveThatCannotPutTheDictionaryBackCreatesNoEmptyOne) {
  leaveInterruptedSend();
  qputenv("FAKE_RAPI_FAIL", "CeMoveFile:5");
  typeText("desk");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, (Reports{{Box::kPlain,
                             "Error: The Smartphone Dictionary was left as mst9-99999.old by an "
                             "interrupted transfer and could not be put back.\r\nNothing was "
                             "changed; please try again.",
                             "Dictionary not put back, nothing transferred"}}));
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  EXPECT_EQ(phoneFolder("Storage"), (QStringList{"mst9-99999.new", "mst9-99999.old"}));
  EXPECT_EQ(countCalls("CeCreateFile"), 0);
  receiveRepairs(before(), {"before"}, 2);
}

// ---- the backups ---------------------------------------------------------------------------

enum class Others { kClockAhead, kUserFiles, kNotStamped };

struct RotationCase {
  const char* name;
  Others others;
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class TransferRotationTest : public TransferRepairTest,
                             public ::testing::WithParamInterface<RotationCase> {
 protected:
  void put(const QString& name, const QByteArray& bytes) {
    writeFile(backupFolder() + "/" + name, bytes);
    QFile::setPermissions(backupFolder() + "/" + name, QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ReadOther | QFile::ReadGroup);
  }
};

TEST_P(TransferRotationTest, OnlyStampedCopiesGoAndNeverTheNewOne) {
  const RotationCase& c = GetParam();
  ASSERT_TRUE(QDir().mkpath(backupFolder()));
  QFile::setPermissions(backupFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
  QStringList others;
  for (int i = 0; i < 20; ++i) {
    const QString name = c.others == Others::kNotStamped
                             ? QStringLiteral("mst9-%1.udb").arg(QChar('a' + i))
                             : QStringLiteral("mst9-%1-01-01_00-00-%2-000.udb")
                                   .arg(c.others == Others::kClockAhead ? "2099" : "2020")
                                   .arg(i, 2, 10, QChar('0'));
    put(name, "older");
    others << name;
  }
  if (c.others == Others::kUserFiles) {
    put("mst9-1.udb", "mine");
    put("notes.txt", "mine");
  }
  writeFile(phoneFile("Storage"), before());
  typeText("after");

  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(waitForUninit());

  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  const QStringList fresh = backups().filter(QRegularExpression("^mst9-" + today));
  ASSERT_EQ(fresh.size(), 1) << backups().join(' ').toStdString();
  EXPECT_EQ(readFile(backupFolder() + "/" + fresh.front()), before());
  const QStringList kept =
      QStringList(backups()).filter(QRegularExpression("^(?!mst9-" + today + ")"));
  if (c.others == Others::kNotStamped) {
    EXPECT_EQ(kept, others);
  } else {
    // The oldest stamp goes; with the user's own files beside them, untouched.
    others.removeFirst();
    if (c.others == Others::kUserFiles)
      others << "mst9-1.udb"
             << "notes.txt";
    others.sort();
    EXPECT_EQ(kept, others);
  }
#ifndef _WIN32  // where mode bits are the rights
  EXPECT_EQ(
      QFile::permissions(backupFolder()) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
      0);
  EXPECT_EQ(QFile::permissions(backupFolder() + "/" + fresh.front()),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  // Copies of earlier versions become the user's alone; the user's own files stay as they are.
  for (const QString& name : kept) {
    const bool copy = name.startsWith("mst9-20");
    EXPECT_EQ((QFile::permissions(backupFolder() + "/" + name) & QFile::ReadOther) == 0, copy)
        << name.toStdString();
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Folders, TransferRotationTest,
                         ::testing::Values(RotationCase{"ClockAhead", Others::kClockAhead},
                                           RotationCase{"UserFiles", Others::kUserFiles},
                                           RotationCase{"NotStamped", Others::kNotStamped}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
