// SPDX-License-Identifier: GPL-3.0-or-later
// The silent copies of discarded changes and of another program's version, on a disk that
// fails them: a full disk, a flush that fails, a clock set back, a thousand discards, and
// another program that writes the file while a save is on its way. The fault shim stands in
// for the disk and the clock and records the order of the calls.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <ostream>

#include "app/unsaved/UnsavedCopies.h"
#include "support/FileFixtures.h"
#include "support/WindowTest.h"

namespace {

const QByteArray kTwoWords = udb::savedImage({{u"alpha", 24}, {u"beta", 24}});
const QByteArray kThreeWords = udb::savedImage({{u"alpha", 24}, {u"beta", 24}, {u"gamma", 24}});
const QByteArray kTheirs = udb::savedImage({{u"alpha", 24}, {u"delta", 24}});
const QByteArray kOlder = "an older copy";

class CopiesTest : public WindowTest {
 protected:
  QString mine() const { return tempPath("saves/mine.udb"); }
  QDir keptCopies() const { return QDir(unsaved::copiesFolder()); }
  QStringList copyNames() const {
    return keptCopies().entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  void openMine() {
    ASSERT_TRUE(QDir().mkpath(tempPath("saves")));
    writeFile(mine(), kTwoWords);
    dialogAnswers.push_back(mine());
    action("Open1")->trigger();
    ASSERT_EQ(shownStatus(), "Loaded 2 words");
  }

  // Opens the file, types a word, and has another program write its version in place.
  void editWhileAnotherProgramWrites() {
    openMine();
    typeText("gamma");
    writeFile(mine(), kTheirs);
  }

  // Discards a dictionary that holds only `word`.
  void discard(const QString& word) {
    typeText(word);
    action("New1")->trigger();
  }
};

// ---- a disk that cannot take the copy ------------------------------------------------------

enum class Disk { kFull, kFailingFlush };

struct DiskCase {
  const char* name;
  Disk disk;
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class CopiesDiskTest : public CopiesTest, public ::testing::WithParamInterface<DiskCase> {
 protected:
  void SetUp() override {
    CopiesTest::SetUp();
    if (GetParam().disk == Disk::kFull) {
      disk_ = std::make_unique<fixtures::FullDisk>(platform::toFileSystemPath(tempPath("data")));
      if (!disk_->unavailable().empty()) GTEST_SKIP() << disk_->unavailable();
    }
    // Fifty copies of one version, as many as are kept: a copy added would rotate one away.
    ASSERT_TRUE(QDir().mkpath(keptCopies().path()));
    for (int i = 0; i < unsaved::kKept; ++i) {
      const QString stamp = QStringLiteral("2020-01-01_00-00-%1-000").arg(i, 2, 10, QChar('0'));
      writeFile(keptCopies().filePath("older-" + stamp + ".udb"), kOlder);
    }
    before_ = copyNames();
  }

  // Makes the next copy fail as the case's disk does.
  void breakTheDisk() {
    if (disk_) {
      ASSERT_TRUE(disk_->fill());
    } else {
      qputenv("FAULTSHIM_PATH",
              QFile::encodeName(QFileInfo(keptCopies().path()).canonicalFilePath()));
      qputenv("FAULTSHIM_SYNC", QByteArray::number(ENOSPC));
    }
  }

  // Nothing was added, nothing rotated away, and the older copies are whole.
  void expectTheCopiesAsTheyWere() {
    EXPECT_EQ(copyNames(), before_);
    for (const QString& name : before_) EXPECT_EQ(readFile(keptCopies().filePath(name)), kOlder);
  }

 private:
  std::unique_ptr<fixtures::FullDisk> disk_;
  QStringList before_;
};

TEST_P(CopiesDiskTest, ASaveThatCannotKeepTheOtherVersionIsRefusedAndLeavesNoCopy) {
  editWhileAnotherProgramWrites();
  breakTheDisk();

  action("Save1")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, "Cannot save file \"" + asShown(mine()) +
                                    "\". Another program has changed it, and a copy of its "
                                    "version could not be kept.");
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 3 words");
  EXPECT_EQ(readFile(mine()), kTheirs);
  expectTheCopiesAsTheyWere();
}

TEST_P(CopiesDiskTest, ADiscardThatCannotBeCopiedSaysSoAndLosesNothingElse) {
  openMine();
  typeText("gamma");
  breakTheDisk();

  action("New1")->trigger();

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(shownStatus(), "Unsaved changes discarded, no copy kept");
  EXPECT_EQ(shownTitle(), "Quillix");
  EXPECT_EQ(readFile(mine()), kTwoWords);
  expectTheCopiesAsTheyWere();
}

INSTANTIATE_TEST_SUITE_P(Disks, CopiesDiskTest,
                         ::testing::Values(DiskCase{"FullDisk", Disk::kFull},
                                           DiskCase{"FailingFlush", Disk::kFailingFlush}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the order of the calls ----------------------------------------------------------------

// The copy of the other version and its name are on the disk before the save renames over
// the file: a power cut in between leaves one or the other, never neither.
TEST_F(CopiesTest, TheCopyAndItsFolderAreFlushedBeforeTheSaveRenamesOverTheFile) {
  editWhileAnotherProgramWrites();
  const QString log = tempPath("calls.log");
  qputenv("FAULTSHIM_LOG", QFile::encodeName(log));

  action("Save1")->trigger();
  qunsetenv("FAULTSHIM_LOG");

  ASSERT_TRUE(messages.empty()) << messages.front().second.toStdString();
  ASSERT_EQ(copyNames().size(), 1);
  const QString folder = QFileInfo(keptCopies().path()).canonicalFilePath();
  const QStringList calls = QString::fromUtf8(readFile(log)).split('\n');
  const auto first = [&](const QString& line) { return calls.indexOf(line); };
  const qsizetype linked = first("link " + keptCopies().filePath(copyNames()[0]));
  const qsizetype folderFlushed = first("fsync " + folder);
  const qsizetype renamed = first("rename " + QFileInfo(mine()).absoluteFilePath());
  ASSERT_GE(linked, 0) << calls.join('\n').toStdString();
  EXPECT_GT(folderFlushed, linked) << calls.join('\n').toStdString();
  EXPECT_GT(renamed, folderFlushed) << calls.join('\n').toStdString();
  EXPECT_EQ(readFile(mine()), kThreeWords);
}

// ---- a clock that goes back ----------------------------------------------------------------

// Fifty copies of two versions, made in turn; then the clock goes back a day, and each copy
// made after that is newer than all the others, whatever its name says.
TEST_F(CopiesTest, CopiesMadeAfterTheClockWentBackAreKeptAndTheOldestGo) {
  for (int i = 0; i < unsaved::kKept; ++i) discard(i % 2 ? "q" : "p");
  const QStringList madeFirst = copyNames();
  ASSERT_EQ(madeFirst.size(), unsaved::kKept);
  const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
  qputenv("FAULTSHIM_CLOCK_BACK", QByteArray::number(24 * 60 * 60));

  discard("p");
  discard("q");
  qunsetenv("FAULTSHIM_CLOCK_BACK");

  QStringList madeAfter = copyNames();
  ASSERT_EQ(madeAfter.size(), unsaved::kKept);
  madeAfter.removeIf([&](const QString& name) { return madeFirst.contains(name); });
  ASSERT_EQ(madeAfter.size(), 2);
  for (const QString& name : madeAfter)
    EXPECT_TRUE(name.contains("-" + yesterday + "_")) << name.toStdString();
  QSet<QByteArray> contents;
  for (const QString& name : madeAfter) contents.insert(readFile(keptCopies().filePath(name)));
  EXPECT_EQ(contents,
            (QSet<QByteArray>{udb::savedImage({{u"p", 24}}), udb::savedImage({{u"q", 24}})}));
  // The two made first went: each held a version that newer copies hold too.
  const QStringList left = copyNames();
  EXPECT_FALSE(left.contains(madeFirst[0]));
  EXPECT_FALSE(left.contains(madeFirst[1]));
}

// ---- every version keeps a copy ------------------------------------------------------------

QString wordOf(int number) {
  QString word;
  for (int i = 0; i < 3; ++i, number /= 26) word += QChar('a' + number % 26);
  return word;
}

TEST_F(CopiesTest, AThousandDiscardsKeepEveryVersion) {
  constexpr int kDiscards = 1000;
  for (int i = 0; i < kDiscards; ++i) discard(wordOf(i));

  const QStringList names = copyNames();
  ASSERT_EQ(names.size(), kDiscards);
  QSet<QByteArray> kept;
  for (const QString& name : names) kept.insert(readFile(keptCopies().filePath(name)));
  for (int i = 0; i < kDiscards; ++i)
    EXPECT_TRUE(kept.contains(udb::savedImage({{wordOf(i).toStdU16String(), 24}}))) << i;
}

// ---- a change during the save --------------------------------------------------------------

// Another program renames its version over the file after the save has looked at it, while
// the new file is being flushed: that version is kept too.
TEST_F(CopiesTest, AVersionWrittenWhileTheSaveIsOnItsWayIsKept) {
  openMine();
  typeText("gamma");
  writeFile(tempPath("theirs.udb"), kTheirs);
  qputenv("FAULTSHIM_PATH", QFile::encodeName(tempPath("saves/")));
  qputenv("FAULTSHIM_ON_SYNC",
          QFile::encodeName("cp '" + tempPath("theirs.udb") + "' '" + tempPath("saves/t.tmp") +
                            "' && mv '" + tempPath("saves/t.tmp") + "' '" + mine() + "'"));

  action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(qgetenv("FAULTSHIM_ON_SYNC"), QByteArray()) << "the other program never ran";
  EXPECT_EQ(shownStatus(), "File Saved, 3 words");
  EXPECT_EQ(readFile(mine()), kThreeWords);
  const QStringList copies = copyNames();
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(readFile(keptCopies().filePath(copies[0])), kTheirs);
}

}  // namespace
