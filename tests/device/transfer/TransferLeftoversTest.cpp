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

QByteArray wordImage(const QString& word) { return udb::oracleImage({word.toStdU16String()}); }

QString stampOf(int second) {
  return QStringLiteral("mst9-2020-01-01_00-%1-%2-000.udb")
      .arg(second / 60, 2, 10, QChar('0'))
      .arg(second % 60, 2, 10, QChar('0'));
}

class TransferLeftoversTest : public DeviceWindowTest {
 protected:
  QString phonePath(const QString& name) const {
    return QFileInfo(phoneFile("Storage")).path() + "/" + name;
  }

  // How many copies of each content the backups hold.
  QMap<QByteArray, int> backupCounts() const {
    QMap<QByteArray, int> counts;
    for (const QString& name : backups()) ++counts[readFile(backupFolder() + "/" + name)];
    return counts;
  }

  // Runs one transfer to its end and gives the status texts it showed.
  QStringList transfer(bool send, int transfers) {
    statuses.clear();
    messages.clear();
    send ? clickSaveToPhone() : clickOpenFromPhone();
    EXPECT_TRUE(waitForUninit(transfers, kLong)) << shownStatus().toStdString();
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
  writeFile(phoneFile("Storage"), wordImage("before"));
  for (int i = 0; i < count; ++i)
    writeFile(phonePath(QStringLiteral("mst9-%1.%2").arg(1000 + i).arg(i % 2 ? "new" : "old")),
              wordImage(QStringLiteral("left%1").arg(i)));
  ASSERT_TRUE(QDir().mkpath(backupFolder()));
  QMap<QByteArray, int> expected;
  for (int i = 0; i < 20; ++i) {
    writeFile(backupFolder() + "/" + stampOf(i), wordImage(QStringLiteral("older%1").arg(i)));
    expected[wordImage(QStringLiteral("older%1").arg(i))] = 1;
  }
  for (int i = 0; i < count; ++i) expected[wordImage(QStringLiteral("left%1").arg(i))] = 1;

  const QStringList said = transfer(false, 1);
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(said.contains(QStringLiteral("%1 leftover files backed up and removed").arg(count)))
      << said.join('|').toStdString();
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(backupCounts(), expected);

  typeText("after");
  transfer(true, 2);
  EXPECT_EQ(shownStatus(), "Dictionary updated on Smartphone");
  expected[wordImage("before")] = 1;
  EXPECT_EQ(backupCounts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, TransferManyLeftoversTest, ::testing::Values(25, 300));

class TransferLeftoversDropTest : public TransferLeftoversTest,
                                  public ::testing::WithParamInterface<int> {};

// Wherever the link drops in a repair of many leftovers, each is on the phone whole or in the
// backups, and the next transfer finishes the repair.
TEST_P(TransferLeftoversDropTest, EachLeftoverIsOnThePhoneOrInTheBackups) {
  constexpr int kCount = 25;
  writeFile(phoneFile("Storage"), wordImage("before"));
  for (int i = 0; i < kCount; ++i)
    writeFile(phonePath(QStringLiteral("mst9-%1.new").arg(1000 + i)),
              wordImage(QStringLiteral("left%1").arg(i)));
  qputenv("FAKE_RAPI_DROP_AFTER", QByteArray::number(GetParam()));

  transfer(false, 1);
  const QMap<QByteArray, int> backedUp = backupCounts();
  for (int i = 0; i < kCount; ++i) {
    const QByteArray bytes = wordImage(QStringLiteral("left%1").arg(i));
    const QString name = QStringLiteral("mst9-%1.new").arg(1000 + i);
    EXPECT_TRUE(phoneBytes("Storage", name) == bytes || backedUp.value(bytes) == 1)
        << name.toStdString();
  }

  qunsetenv("FAKE_RAPI_DROP_AFTER");
  transfer(false, 2);
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  QMap<QByteArray, int> expected;
  for (int i = 0; i < kCount; ++i) expected[wordImage(QStringLiteral("left%1").arg(i))] = 1;
  EXPECT_EQ(backupCounts(), expected);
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
  writeFile(phoneFile("Storage"), wordImage("before"));
  writeFile(phonePath("mst9-11.new"), wordImage("twice"));
  writeFile(phonePath("mst9-12.new"), wordImage("twice"));
  writeFile(phonePath("mst9-13.old"), wordImage("known"));
  ASSERT_TRUE(QDir().mkpath(backupFolder()));
  writeFile(backupFolder() + "/" + stampOf(0), wordImage("known"));

  transfer(false, 1);
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(backupCounts(),
            (QMap<QByteArray, int>{{wordImage("twice"), 1}, {wordImage("known"), 1}}));
  EXPECT_TRUE(backups().contains(stampOf(0)));
}

// A send whose dictionary a copy already holds keeps it once, under the moment of this send,
// so the newest copy is always what the phone held before the last send. Beyond the twenty,
// only a copy whose bytes a newer copy also holds goes: the oldest, of a dictionary of its
// own, stays.
TEST_F(TransferLeftoversTest, SendKeepsEachDictionaryOnceAndTheOnlyCopyOfAnyDictionary) {
  ASSERT_TRUE(QDir().mkpath(backupFolder()));
  writeFile(backupFolder() + "/" + stampOf(0), wordImage("unique"));
  for (int i = 1; i <= 20; ++i) writeFile(backupFolder() + "/" + stampOf(i), wordImage("older"));
  writeFile(backupFolder() + "/" + stampOf(21), wordImage("before"));
  writeFile(phoneFile("Storage"), wordImage("before"));
  typeText("after");

  transfer(true, 1);
  EXPECT_EQ(shownStatus(), "Dictionary updated on Smartphone");
  EXPECT_EQ(backupCounts(),
            (QMap<QByteArray, int>{
                {wordImage("unique"), 1}, {wordImage("older"), 19}, {wordImage("before"), 1}}));
  EXPECT_TRUE(backups().contains(stampOf(0)));
  EXPECT_FALSE(backups().contains(stampOf(1)));
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  ASSERT_TRUE(backups().last().startsWith("mst9-" + today)) << backups().last().toStdString();
  EXPECT_EQ(readFile(backupFolder() + "/" + backups().last()), wordImage("before"));
}

// An empty leftover holds nothing to copy: it goes, and the status counts it apart from the
// one whose bytes went to the backups.
TEST_F(TransferLeftoversTest, EmptyLeftoverIsNotCountedAsCopied) {
  writeFile(phoneFile("Storage"), wordImage("before"));
  writeFile(phonePath("mst9-55.new"), QByteArray());
  writeFile(phonePath("mst9-56.new"), wordImage("left"));

  const QStringList said = transfer(false, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
  EXPECT_TRUE(said.contains("1 leftover file backed up and removed"))
      << said.join('|').toStdString();
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(backupCounts(), (QMap<QByteArray, int>{{wordImage("left"), 1}}));
}

// ---- read-only files -----------------------------------------------------------------------

// The phone's dictionary is read-only, so the one a send moves aside is too and stays there.
// The next repair clears the attribute and removes it, its bytes being in the send's backup,
// and nothing floods the backups: after 21 sends and receives, each dictionary the phone held
// is there once.
TEST_F(TransferLeftoversTest, ReadOnlyDictionaryMovedAsideIsRemovedOnceItIsSafe) {
  writeFile(phoneFile("Storage"), wordImage("phone"));
  ASSERT_TRUE(QFile::setPermissions(phoneFile("Storage"), kReadOnly));
  QMap<QByteArray, int> expected{{wordImage("phone"), 1}};
  int transfers = 0;
  for (int round = 0; round < 21; ++round) {
    const QString word = QStringLiteral("w%1").arg(round, 2, 10, QChar('0'));
    typeText(word);
    transfer(true, ++transfers);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().second, "Transfer complete!");
    const QByteArray sent = readFile(phoneFile("Storage"));
    const QStringList said = transfer(false, ++transfers);
    EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
    EXPECT_EQ(listedWords().size(), static_cast<std::size_t>(round) + 1);  // a word a round
    EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"}) << round;
    EXPECT_EQ(readFile(phoneFile("Storage")), sent);
    if (round == 0) {
      EXPECT_TRUE(said.contains("1 leftover file backed up and removed"))
          << said.join('|').toStdString();
    }
    if (round < 20) expected[sent] = 1;  // the last one is on the phone, not yet replaced
  }
  EXPECT_EQ(backupCounts(), expected);
  EXPECT_EQ(backups().size(), 21);
}

// A leftover that stays read-only stays on the phone; its bytes are copied once, and each
// repair says that it is still there without copying it again.
TEST_F(TransferLeftoversTest, LeftoverThatCannotBeRemovedIsCopiedOnceAndSaid) {
  writeFile(phoneFile("Storage"), wordImage("before"));
  writeFile(phonePath("mst9-77.old"), wordImage("stuck"));
  ASSERT_TRUE(QFile::setPermissions(phonePath("mst9-77.old"), kReadOnly));
  qputenv("FAKE_RAPI_FAIL", "CeSetFileAttributes:5");

  for (int round = 1; round <= 3; ++round) {
    const QStringList said = transfer(false, round);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(listedWords(), std::vector<QString>{"before"});
    EXPECT_EQ(said.count("1 leftover file not removed"), 1) << said.join('|').toStdString();
    EXPECT_EQ(phoneFolder("Storage"), (QStringList{"mst9-77.old", "mst9.udb"}));
    EXPECT_EQ(backupCounts(), (QMap<QByteArray, int>{{wordImage("stuck"), 1}}));
  }
  EXPECT_EQ(phoneBytes("Storage", "mst9-77.old"), wordImage("stuck"));
  QFile::setPermissions(phonePath("mst9-77.old"), QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace
