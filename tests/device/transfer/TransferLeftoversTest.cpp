// SPDX-License-Identifier: GPL-3.0-or-later
// What interrupted sends left on the phone is never lost and never floods the backups: a
// leftover goes from the phone only while its bytes are in the backups, each dictionary is
// kept there once, and the count of copies never pushes out the only copy of a dictionary.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

constexpr int kLong = 60000;
constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

QByteArray WordImage(const QString& word) { return udb::OracleImage({word.toStdU16String()}); }

QString StampOf(int second) {
  return QStringLiteral("mst9-2020-01-01_00-%1-%2-000.udb")
      .arg(second / 60, 2, 10, QChar('0'))
      .arg(second % 60, 2, 10, QChar('0'));
}

class TransferLeftoversTest : public DeviceWindowTest {
 protected:
  QString PhonePath(const QString& name) const {
    return QFileInfo(PhoneFile("Storage")).path() + "/" + name;
  }

  // How many copies of each content the backups hold.
  QMap<QByteArray, int> BackupCounts() const {
    QMap<QByteArray, int> counts;
    for (const QString& name : Backups()) ++counts[ReadFile(BackupFolder() + "/" + name)];
    return counts;
  }

  // Runs one transfer to its end and gives the status texts it showed.
  QStringList Transfer(bool send, int transfers) {
    statuses.clear();
    messages.clear();
    send ? ClickSaveToPhone() : ClickOpenFromPhone();
    EXPECT_TRUE(WaitForUninit(transfers, kLong)) << Status().toStdString();
    QCoreApplication::processEvents();
    return statuses;
  }
};

// ---- many leftovers, each a different dictionary -------------------------------------------

class TransferManyLeftoversTest : public TransferLeftoversTest,
                                  public ::testing::WithParamInterface<int> {};

// With the backups already full, every leftover is copied before it goes, and none of the
// copies is pushed out by the next ones or by the next send; neither are the older copies,
// each of a dictionary of its own.
TEST_P(TransferManyLeftoversTest, EveryLeftoverIsInTheBackupsAfterItLeavesThePhone) {
  const int count = GetParam();
  WriteFile(PhoneFile("Storage"), WordImage("before"));
  for (int i = 0; i < count; ++i)
    WriteFile(PhonePath(QStringLiteral("mst9-%1.%2").arg(1000 + i).arg(i % 2 ? "new" : "old")),
              WordImage(QStringLiteral("left%1").arg(i)));
  ASSERT_TRUE(QDir().mkpath(BackupFolder()));
  QMap<QByteArray, int> expected;
  for (int i = 0; i < 20; ++i) {
    WriteFile(BackupFolder() + "/" + StampOf(i), WordImage(QStringLiteral("older%1").arg(i)));
    expected[WordImage(QStringLiteral("older%1").arg(i))] = 1;
  }
  for (int i = 0; i < count; ++i) expected[WordImage(QStringLiteral("left%1").arg(i))] = 1;

  const QStringList said = Transfer(false, 1);
  EXPECT_EQ(Words(), std::vector<QString>{"before"});
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(said.contains(QStringLiteral("%1 leftover files backed up and removed").arg(count)))
      << said.join('|').toStdString();
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(BackupCounts(), expected);

  Type("after");
  Transfer(true, 2);
  EXPECT_EQ(Status(), "Dictionary updated on Smartphone");
  expected[WordImage("before")] = 1;
  EXPECT_EQ(BackupCounts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, TransferManyLeftoversTest, ::testing::Values(25, 300));

class TransferLeftoversDropTest : public TransferLeftoversTest,
                                  public ::testing::WithParamInterface<int> {};

// Wherever the link drops in a repair of many leftovers, each is on the phone whole or in the
// backups, and the next transfer finishes the repair.
TEST_P(TransferLeftoversDropTest, EachLeftoverIsOnThePhoneOrInTheBackups) {
  constexpr int kCount = 25;
  WriteFile(PhoneFile("Storage"), WordImage("before"));
  for (int i = 0; i < kCount; ++i)
    WriteFile(PhonePath(QStringLiteral("mst9-%1.new").arg(1000 + i)),
              WordImage(QStringLiteral("left%1").arg(i)));
  qputenv("FAKE_RAPI_DROP_AFTER", QByteArray::number(GetParam()));

  Transfer(false, 1);
  const QMap<QByteArray, int> backedUp = BackupCounts();
  for (int i = 0; i < kCount; ++i) {
    const QByteArray bytes = WordImage(QStringLiteral("left%1").arg(i));
    const QString name = QStringLiteral("mst9-%1.new").arg(1000 + i);
    EXPECT_TRUE(PhoneBytes("Storage", name) == bytes || backedUp.value(bytes) == 1)
        << name.toStdString();
  }

  qunsetenv("FAKE_RAPI_DROP_AFTER");
  Transfer(false, 2);
  EXPECT_EQ(Words(), std::vector<QString>{"before"});
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  QMap<QByteArray, int> expected;
  for (int i = 0; i < kCount; ++i) expected[WordImage(QStringLiteral("left%1").arg(i))] = 1;
  EXPECT_EQ(BackupCounts(), expected);
}

// The search takes some thirty calls, one for each file it finds, and each leftover then five
// (open, size, read, close, delete): the link drops in the search, at the first leftovers, half
// way, and at and after the last one.
INSTANTIATE_TEST_SUITE_P(Calls, TransferLeftoversDropTest,
                         ::testing::Values(10, 31, 33, 35, 95, 155, 156));

// ---- copies told apart by their bytes ------------------------------------------------------

// Two leftovers of one dictionary, and one whose dictionary a copy already holds: each
// dictionary is in the backups once, and the copy that was there stays as it was.
TEST_F(TransferLeftoversTest, LeftoversOfOneDictionaryAreKeptOnce) {
  WriteFile(PhoneFile("Storage"), WordImage("before"));
  WriteFile(PhonePath("mst9-11.new"), WordImage("twice"));
  WriteFile(PhonePath("mst9-12.new"), WordImage("twice"));
  WriteFile(PhonePath("mst9-13.old"), WordImage("known"));
  ASSERT_TRUE(QDir().mkpath(BackupFolder()));
  WriteFile(BackupFolder() + "/" + StampOf(0), WordImage("known"));

  Transfer(false, 1);
  EXPECT_EQ(Words(), std::vector<QString>{"before"});
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(BackupCounts(),
            (QMap<QByteArray, int>{{WordImage("twice"), 1}, {WordImage("known"), 1}}));
  EXPECT_TRUE(Backups().contains(StampOf(0)));
}

// A send whose dictionary a copy already holds keeps it once, under the moment of this send,
// so the newest copy is always what the phone held before the last send. Beyond the twenty,
// only a copy whose bytes a newer copy also holds goes: the oldest, of a dictionary of its
// own, stays.
TEST_F(TransferLeftoversTest, SendKeepsEachDictionaryOnceAndTheOnlyCopyOfAnyDictionary) {
  ASSERT_TRUE(QDir().mkpath(BackupFolder()));
  WriteFile(BackupFolder() + "/" + StampOf(0), WordImage("unique"));
  for (int i = 1; i <= 20; ++i) WriteFile(BackupFolder() + "/" + StampOf(i), WordImage("older"));
  WriteFile(BackupFolder() + "/" + StampOf(21), WordImage("before"));
  WriteFile(PhoneFile("Storage"), WordImage("before"));
  Type("after");

  Transfer(true, 1);
  EXPECT_EQ(Status(), "Dictionary updated on Smartphone");
  EXPECT_EQ(BackupCounts(),
            (QMap<QByteArray, int>{
                {WordImage("unique"), 1}, {WordImage("older"), 19}, {WordImage("before"), 1}}));
  EXPECT_TRUE(Backups().contains(StampOf(0)));
  EXPECT_FALSE(Backups().contains(StampOf(1)));
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  ASSERT_TRUE(Backups().last().startsWith("mst9-" + today)) << Backups().last().toStdString();
  EXPECT_EQ(ReadFile(BackupFolder() + "/" + Backups().last()), WordImage("before"));
}

// An empty leftover holds nothing to copy: it goes, and the status counts it apart from the
// one whose bytes went to the backups.
TEST_F(TransferLeftoversTest, EmptyLeftoverIsNotCountedAsCopied) {
  WriteFile(PhoneFile("Storage"), WordImage("before"));
  WriteFile(PhonePath("mst9-55.new"), QByteArray());
  WriteFile(PhonePath("mst9-56.new"), WordImage("left"));

  const QStringList said = Transfer(false, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Words(), std::vector<QString>{"before"});
  EXPECT_TRUE(said.contains("1 leftover file backed up and removed"))
      << said.join('|').toStdString();
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(BackupCounts(), (QMap<QByteArray, int>{{WordImage("left"), 1}}));
}

// ---- read-only files -----------------------------------------------------------------------

// The phone's dictionary is read-only, so the one a send moves aside is too and stays there.
// The next repair clears the attribute and removes it, its bytes being in the send's backup,
// and nothing floods the backups: after 21 sends and receives, each dictionary the phone held
// is there once.
TEST_F(TransferLeftoversTest, ReadOnlyDictionaryMovedAsideIsRemovedOnceItIsSafe) {
  WriteFile(PhoneFile("Storage"), WordImage("phone"));
  ASSERT_TRUE(QFile::setPermissions(PhoneFile("Storage"), kReadOnly));
  QMap<QByteArray, int> expected{{WordImage("phone"), 1}};
  int transfers = 0;
  for (int round = 0; round < 21; ++round) {
    const QString word = QStringLiteral("w%1").arg(round, 2, 10, QChar('0'));
    Type(word);
    Transfer(true, ++transfers);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().second, "Transfer complete!");
    const QByteArray sent = ReadFile(PhoneFile("Storage"));
    const QStringList said = Transfer(false, ++transfers);
    EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
    EXPECT_EQ(Words().size(), static_cast<std::size_t>(round) + 1);  // a word a round
    EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"}) << round;
    EXPECT_EQ(ReadFile(PhoneFile("Storage")), sent);
    if (round == 0) {
      EXPECT_TRUE(said.contains("1 leftover file backed up and removed"))
          << said.join('|').toStdString();
    }
    if (round < 20) expected[sent] = 1;  // the last one is on the phone, not yet replaced
  }
  EXPECT_EQ(BackupCounts(), expected);
  EXPECT_EQ(Backups().size(), 21);
}

// A leftover that stays read-only stays on the phone; its bytes are copied once, and each
// repair says that it is still there without copying it again.
TEST_F(TransferLeftoversTest, LeftoverThatCannotBeRemovedIsCopiedOnceAndSaid) {
  WriteFile(PhoneFile("Storage"), WordImage("before"));
  WriteFile(PhonePath("mst9-77.old"), WordImage("stuck"));
  ASSERT_TRUE(QFile::setPermissions(PhonePath("mst9-77.old"), kReadOnly));
  qputenv("FAKE_RAPI_FAIL", "CeSetFileAttributes:5");

  for (int round = 1; round <= 3; ++round) {
    const QStringList said = Transfer(false, round);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Words(), std::vector<QString>{"before"});
    EXPECT_EQ(said.count("1 leftover file not removed"), 1) << said.join('|').toStdString();
    EXPECT_EQ(PhoneFolder("Storage"), (QStringList{"mst9-77.old", "mst9.udb"}));
    EXPECT_EQ(BackupCounts(), (QMap<QByteArray, int>{{WordImage("stuck"), 1}}));
  }
  EXPECT_EQ(PhoneBytes("Storage", "mst9-77.old"), WordImage("stuck"));
  QFile::setPermissions(PhonePath("mst9-77.old"), QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace
