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
const QByteArray& Before() {
  static const QByteArray image = udb::OracleImage({u"before"});
  return image;
}
const QByteArray& After() {
  static const QByteArray image = udb::OracleImage({u"after"});
  return image;
}

class TransferRepairTest : public DeviceWindowTest {
 protected:
  // The phone as an interrupted send leaves it: the dictionary moved aside, a new image beside.
  void LeaveInterruptedSend(const char* storage = "Storage") {
    WriteFile(QFileInfo(PhoneFile(storage)).path() + "/mst9-99999.old", Before());
    WriteFile(QFileInfo(PhoneFile(storage)).path() + "/mst9-99999.new", After());
  }

  // Ends the transfer under way and runs a receive that must succeed: the phone then holds
  // `expected` alone, and every file was closed.
  void ReceiveRepairs(const QByteArray& expected, const std::vector<QString>& words,
                      int transfers) {
    for (const char* name : {"FAKE_RAPI_DROP_AFTER", "FAKE_RAPI_LIE", "FAKE_RAPI_FAIL"})
      qunsetenv(name);
    messages.clear();
    ClickOpenFromPhone();
    ASSERT_TRUE(WaitForUninit(transfers)) << Status().toStdString();
    EXPECT_EQ(Words(), words);
    EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
    EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
    EXPECT_EQ(ReadFile(PhoneFile("Storage")), expected);
    EXPECT_EQ(OpenPhoneFiles(), 0);
  }

  QStringList BackupContents() const {
    QStringList contents;
    for (const QString& name : Backups())
      contents << QString::fromLatin1(ReadFile(BackupFolder() + "/" + name).toHex().left(64));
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

QString SaidAt(const std::vector<Said>& table, int k) {
  for (const auto& said : table)
    if (k <= said.upToK) return said.message;
  return {};
}

const QString kNotLooked = QStringLiteral(
    "Error: Could not look for an interrupted transfer on the Smartphone.\r\nNothing was "
    "changed; please try again.");

const std::vector<Said>& SendSays() {
  static const std::vector<Said> table{
      {3, kNotLooked},
      {7, QStringLiteral("Error: Could not back up the dictionary on the Smartphone.\r\nNothing "
                         "was sent; the phone keeps its dictionary.")},
      {9, QStringLiteral("unable to create dictionary on Device")},
      {12, QStringLiteral("Failed to Write Dictionary to Phone")},
      {14, kInterrupted},
      // The move of the new one into place went unanswered: it may have been made.
      {15, kMayHoldEither},
      {kLastDrop, QStringLiteral("Transfer complete!")}};
  return table;
}

const std::vector<Said>& ReceiveSays() {
  static const std::vector<Said> table{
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
  return table;
}

// Whatever call the link drops after, the phone holds its dictionary, old or new, or the
// old one under a name of ours that the next transfer puts back; the message says which.
TEST_P(TransferDropTest, PhoneKeepsItsDictionaryAndTheNextTransferRepairs) {
  const DropCase& c = GetParam();
  c.send ? WriteFile(PhoneFile("Storage"), Before()) : LeaveInterruptedSend();
  Type("after");
  qputenv("FAKE_RAPI_DROP_AFTER", std::to_string(c.dropAfter).c_str());

  c.send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  QCoreApplication::processEvents();
  // The last row lets every call of the transfer through, so the rows before cover them all.
  if (c.dropAfter == kLastDrop) {
    EXPECT_LT(Calls().size(), kLastDrop) << Calls().join('\n').toStdString();
  }
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
  EXPECT_EQ(OpenPhoneFiles(), 0);
  EXPECT_LE(messages.size(), 1u);
  const QString message = messages.empty() ? QString() : messages.front().second;
  EXPECT_EQ(message, SaidAt(c.send ? SendSays() : ReceiveSays(), c.dropAfter));
  const bool sent = message == "Transfer complete!";
  const bool received = Words() == std::vector<QString>{"before"};

  for (const QString& name : PhoneFolder("Storage")) {
    if (name == "mst9.udb") continue;
    EXPECT_TRUE(kReplaceName.match(name).hasMatch()) << name.toStdString();
  }
  if (QFile::exists(PhoneFile("Storage"))) {
    EXPECT_EQ(ReadFile(PhoneFile("Storage")), sent ? After() : Before());
  } else {
    // Only an interrupted replace leaves the dictionary aside, and it says so.
    const QStringList aside = PhoneFolder("Storage").filter(QRegularExpression(R"(\.old$)"));
    ASSERT_EQ(aside.size(), 1) << PhoneFolder("Storage").join(' ').toStdString();
    EXPECT_EQ(PhoneBytes("Storage", aside.front()), Before());
    if (c.send) {
      EXPECT_TRUE(message == kInterrupted || message == kMayHoldEither) << message.toStdString();
    }
  }
  if (c.send) {
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Status() == "Dictionary updated on Smartphone", sent);
  } else {
    EXPECT_EQ(messages.empty(), received) << message.toStdString();
    EXPECT_EQ(Words(), received ? std::vector<QString>{"before"} : std::vector<QString>{"after"});
  }

  ReceiveRepairs(sent ? After() : Before(), {sent ? "after" : "before"}, 2);
}

std::vector<DropCase> DropCases() {
  std::vector<DropCase> cases;
  for (int k = 1; k <= kLastDrop; ++k) {
    cases.push_back({true, k});
    cases.push_back({false, k});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Calls, TransferDropTest, ::testing::ValuesIn(DropCases()),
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
  c.interrupted ? LeaveInterruptedSend() : WriteFile(PhoneFile("Storage"), Before());
  qputenv("FAKE_RAPI_LIE", c.lie);
  qputenv("FAKE_RAPI_LIE_PATH", c.path);
  Type("after");

  c.send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  QCoreApplication::processEvents();
  const QByteArray expected = c.send ? After() : Before();
  if (c.send) {
    EXPECT_EQ(
        shown,
        (Reports{{Box::Information, "Transfer complete!", "Dictionary updated on Smartphone"}}));
    EXPECT_EQ(Status(), "Dictionary updated on Smartphone");
  } else {
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Words(), std::vector<QString>{"before"});
  }
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), expected);
  EXPECT_EQ(OpenPhoneFiles(), 0);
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
  const QByteArray phone = udb::OracleImageOf(words);
  WriteFile(PhoneFile("Storage"), phone);
  qputenv("FAKE_RAPI_READ_CAP", c.cap);
  if (c.reported) qputenv("FAKE_RAPI_REPORTED_SIZE", c.reported);
  Type("desk");

  c.send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit(1, 20000));
  QCoreApplication::processEvents();
  EXPECT_EQ(OpenPhoneFiles(), 0);
  if (!c.reported && c.send) {
    EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"desk"}));
    ASSERT_EQ(Backups().size(), 1);
    EXPECT_EQ(ReadFile(BackupFolder() + "/" + Backups().front()), phone);
  } else if (!c.reported) {
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Words().size(), 200u);
  } else if (c.send) {
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Status(), "Backup failed, nothing sent");
    EXPECT_EQ(ReadFile(PhoneFile("Storage")), phone);
    EXPECT_EQ(Backups(), QStringList());
  } else {
    EXPECT_EQ(shown, (Reports{{Box::Plain,
                               QStringLiteral("Error: Only 4096 of the %1 bytes of the Smartphone "
                                              "Dictionary arrived.\r\nNothing was loaded.")
                                   .arg(c.reported),
                               "Failed to load Smartphone Dictionary"}}));
    EXPECT_EQ(Status(), "Failed to load Smartphone Dictionary");
    EXPECT_EQ(Words(), std::vector<QString>{"desk"});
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
  LeaveInterruptedSend();
  Type("desk");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
  EXPECT_EQ(Words(), std::vector<QString>{"before"});
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(statuses.contains("Dictionary put back from mst9-99999.old"))
      << statuses.join('|').toStdString();
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), Before());
  ASSERT_EQ(Backups().size(), 1);
  EXPECT_EQ(ReadFile(BackupFolder() + "/" + Backups().front()), After());
}

// What an earlier version's receive left: an empty dictionary over the one moved aside.
TEST_F(TransferRepairTest, EmptyDictionaryGivesWayToTheOneMovedAside) {
  WriteFile(PhoneFile("Storage"), QByteArray());
  WriteFile(QFileInfo(PhoneFile("Storage")).path() + "/mst9-4321.old", Before());
  Type("desk");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
  EXPECT_EQ(Words(), std::vector<QString>{"before"});
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), Before());
}

// A leftover under this editor's own names that the phone will not delete blocks nothing.
TEST_F(TransferRepairTest, SendTakesFreeNamesBesideALeftoverThatStays) {
  const QString own = QStringLiteral("mst9-%1").arg(QCoreApplication::applicationPid());
  WriteFile(PhoneFile("Storage"), Before());
  WriteFile(QFileInfo(PhoneFile("Storage")).path() + "/" + own + ".old", "older");
  WriteFile(QFileInfo(PhoneFile("Storage")).path() + "/" + own + ".new", "newer");
  qputenv("FAKE_RAPI_FAIL", "CeDeleteFile:5");
  qputenv("FAKE_RAPI_FAIL_PATH", own.toLatin1().constData());
  qputenv("FAKE_RAPI_FAIL_COUNT", "2");  // the repair's two deletes
  Type("after");

  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone")) << Status().toStdString();
  ASSERT_TRUE(WaitForUninit());
  EXPECT_TRUE(statuses.contains("2 leftover files not removed"))
      << statuses.join('|').toStdString();
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), After());
  EXPECT_TRUE(Calls().contains("CeMoveFile /Storage" + kFolder + own + "-2.new /Storage" + kFolder +
                               "mst9.udb"));
  EXPECT_EQ(PhoneFolder("Storage"), (QStringList{own + ".new", own + ".old", "mst9.udb"}));
  EXPECT_EQ(PhoneBytes("Storage", own + ".old"), "older");
  EXPECT_EQ(PhoneBytes("Storage", own + ".new"), "newer");
}

TEST_F(TransferRepairTest, ReceiveThatCannotPutTheDictionaryBackCreatesNoEmptyOne) {
  LeaveInterruptedSend();
  qputenv("FAKE_RAPI_FAIL", "CeMoveFile:5");
  Type("desk");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, (Reports{{Box::Plain,
                             "Error: The Smartphone Dictionary was left as mst9-99999.old by an "
                             "interrupted transfer and could not be put back.\r\nNothing was "
                             "changed; please try again.",
                             "Dictionary not put back, nothing transferred"}}));
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(PhoneFolder("Storage"), (QStringList{"mst9-99999.new", "mst9-99999.old"}));
  EXPECT_EQ(CountCalls("CeCreateFile"), 0);
  ReceiveRepairs(Before(), {"before"}, 2);
}

// ---- the backups ---------------------------------------------------------------------------

enum class Others { ClockAhead, UserFiles, NotStamped };

struct RotationCase {
  const char* name;
  Others others;
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class TransferRotationTest : public TransferRepairTest,
                             public ::testing::WithParamInterface<RotationCase> {
 protected:
  void Put(const QString& name, const QByteArray& bytes) {
    WriteFile(BackupFolder() + "/" + name, bytes);
    QFile::setPermissions(BackupFolder() + "/" + name, QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ReadOther | QFile::ReadGroup);
  }
};

TEST_P(TransferRotationTest, OnlyStampedCopiesGoAndNeverTheNewOne) {
  const RotationCase& c = GetParam();
  ASSERT_TRUE(QDir().mkpath(BackupFolder()));
  QFile::setPermissions(BackupFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
  QStringList others;
  for (int i = 0; i < 20; ++i) {
    const QString name = c.others == Others::NotStamped
                             ? QStringLiteral("mst9-%1.udb").arg(QChar('a' + i))
                             : QStringLiteral("mst9-%1-01-01_00-00-%2-000.udb")
                                   .arg(c.others == Others::ClockAhead ? "2099" : "2020")
                                   .arg(i, 2, 10, QChar('0'));
    Put(name, "older");
    others << name;
  }
  if (c.others == Others::UserFiles) {
    Put("mst9-1.udb", "mine");
    Put("notes.txt", "mine");
  }
  WriteFile(PhoneFile("Storage"), Before());
  Type("after");

  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(WaitForUninit());

  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  const QStringList fresh = Backups().filter(QRegularExpression("^mst9-" + today));
  ASSERT_EQ(fresh.size(), 1) << Backups().join(' ').toStdString();
  EXPECT_EQ(ReadFile(BackupFolder() + "/" + fresh.front()), Before());
  const QStringList kept =
      QStringList(Backups()).filter(QRegularExpression("^(?!mst9-" + today + ")"));
  if (c.others == Others::NotStamped) {
    EXPECT_EQ(kept, others);
  } else {
    // The oldest stamp goes; with the user's own files beside them, untouched.
    others.removeFirst();
    if (c.others == Others::UserFiles)
      others << "mst9-1.udb"
             << "notes.txt";
    others.sort();
    EXPECT_EQ(kept, others);
  }
#ifndef _WIN32  // where mode bits are the rights
  EXPECT_EQ(
      QFile::permissions(BackupFolder()) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
      0);
  EXPECT_EQ(QFile::permissions(BackupFolder() + "/" + fresh.front()),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  // Copies of earlier versions become the user's alone; the user's own files stay as they are.
  for (const QString& name : kept) {
    const bool copy = name.startsWith("mst9-20");
    EXPECT_EQ((QFile::permissions(BackupFolder() + "/" + name) & QFile::ReadOther) == 0, copy)
        << name.toStdString();
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Folders, TransferRotationTest,
                         ::testing::Values(RotationCase{"ClockAhead", Others::ClockAhead},
                                           RotationCase{"UserFiles", Others::UserFiles},
                                           RotationCase{"NotStamped", Others::NotStamped}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
