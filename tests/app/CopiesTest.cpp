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

const QByteArray kTwoWords = udb::SavedImage({{u"alpha", 24}, {u"beta", 24}});
const QByteArray kThreeWords = udb::SavedImage({{u"alpha", 24}, {u"beta", 24}, {u"gamma", 24}});
const QByteArray kTheirs = udb::SavedImage({{u"alpha", 24}, {u"delta", 24}});
const QByteArray kOlder = "an older copy";

class CopiesTest : public WindowTest {
 protected:
  QString Mine() const { return TempPath("saves/mine.udb"); }
  QDir Copies() const { return QDir(unsaved::Folder()); }
  QStringList CopyNames() const {
    return Copies().entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  void OpenMine() {
    ASSERT_TRUE(QDir().mkpath(TempPath("saves")));
    WriteFile(Mine(), kTwoWords);
    dialogAnswers.push_back(Mine());
    Action("Open1")->trigger();
    ASSERT_EQ(Status(), "Loaded 2 words");
  }

  // Opens the file, types a word, and has another program write its version in place.
  void EditWhileAnotherProgramWrites() {
    OpenMine();
    Type("gamma");
    WriteFile(Mine(), kTheirs);
  }

  // Discards a dictionary that holds only `word`.
  void Discard(const QString& word) {
    Type(word);
    Action("New1")->trigger();
  }
};

// ---- a disk that cannot take the copy ------------------------------------------------------

enum class Disk { Full, FailingFlush };

struct DiskCase {
  const char* name;
  Disk disk;
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class CopiesDiskTest : public CopiesTest, public ::testing::WithParamInterface<DiskCase> {
 protected:
  void SetUp() override {
    CopiesTest::SetUp();
    if (GetParam().disk == Disk::Full) {
      disk_ = std::make_unique<fixtures::FullDisk>(platform::ToFileSystemPath(TempPath("data")));
      if (!disk_->Unavailable().empty()) GTEST_SKIP() << disk_->Unavailable();
    }
    // Fifty copies of one version, as many as are kept: a copy added would rotate one away.
    ASSERT_TRUE(QDir().mkpath(Copies().path()));
    for (int i = 0; i < unsaved::kKept; ++i) {
      const QString stamp = QStringLiteral("2020-01-01_00-00-%1-000").arg(i, 2, 10, QChar('0'));
      WriteFile(Copies().filePath("older-" + stamp + ".udb"), kOlder);
    }
    before_ = CopyNames();
  }

  // Makes the next copy fail as the case's disk does.
  void BreakTheDisk() {
    if (disk_) {
      ASSERT_TRUE(disk_->Fill());
    } else {
      qputenv("FAULTSHIM_PATH", QFile::encodeName(QFileInfo(Copies().path()).canonicalFilePath()));
      qputenv("FAULTSHIM_SYNC", QByteArray::number(ENOSPC));
    }
  }

  // Nothing was added, nothing rotated away, and the older copies are whole.
  void ExpectTheCopiesAsTheyWere() {
    EXPECT_EQ(CopyNames(), before_);
    for (const QString& name : before_) EXPECT_EQ(ReadFile(Copies().filePath(name)), kOlder);
  }

 private:
  std::unique_ptr<fixtures::FullDisk> disk_;
  QStringList before_;
};

TEST_P(CopiesDiskTest, ASaveThatCannotKeepTheOtherVersionIsRefusedAndLeavesNoCopy) {
  EditWhileAnotherProgramWrites();
  BreakTheDisk();

  Action("Save1")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, "Cannot save file \"" + AsShown(Mine()) +
                                    "\". Another program has changed it, and a copy of its "
                                    "version could not be kept.");
  EXPECT_EQ(Status(), "Unsaved Changes... 3 words");
  EXPECT_EQ(ReadFile(Mine()), kTheirs);
  ExpectTheCopiesAsTheyWere();
}

TEST_P(CopiesDiskTest, ADiscardThatCannotBeCopiedSaysSoAndLosesNothingElse) {
  OpenMine();
  Type("gamma");
  BreakTheDisk();

  Action("New1")->trigger();

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Status(), "Unsaved changes discarded, no copy kept");
  EXPECT_EQ(Title(), "Quillix");
  EXPECT_EQ(ReadFile(Mine()), kTwoWords);
  ExpectTheCopiesAsTheyWere();
}

INSTANTIATE_TEST_SUITE_P(Disks, CopiesDiskTest,
                         ::testing::Values(DiskCase{"FullDisk", Disk::Full},
                                           DiskCase{"FailingFlush", Disk::FailingFlush}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the order of the calls ----------------------------------------------------------------

// The copy of the other version and its name are on the disk before the save renames over
// the file: a power cut in between leaves one or the other, never neither.
TEST_F(CopiesTest, TheCopyAndItsFolderAreFlushedBeforeTheSaveRenamesOverTheFile) {
  EditWhileAnotherProgramWrites();
  const QString log = TempPath("calls.log");
  qputenv("FAULTSHIM_LOG", QFile::encodeName(log));

  Action("Save1")->trigger();
  qunsetenv("FAULTSHIM_LOG");

  ASSERT_TRUE(messages.empty()) << messages.front().second.toStdString();
  ASSERT_EQ(CopyNames().size(), 1);
  const QString folder = QFileInfo(Copies().path()).canonicalFilePath();
  const QStringList calls = QString::fromUtf8(ReadFile(log)).split('\n');
  const auto first = [&](const QString& line) { return calls.indexOf(line); };
  const qsizetype linked = first("link " + Copies().filePath(CopyNames()[0]));
  const qsizetype folderFlushed = first("fsync " + folder);
  const qsizetype renamed = first("rename " + QFileInfo(Mine()).absoluteFilePath());
  ASSERT_GE(linked, 0) << calls.join('\n').toStdString();
  EXPECT_GT(folderFlushed, linked) << calls.join('\n').toStdString();
  EXPECT_GT(renamed, folderFlushed) << calls.join('\n').toStdString();
  EXPECT_EQ(ReadFile(Mine()), kThreeWords);
}

// ---- a clock that goes back ----------------------------------------------------------------

// Fifty copies of two versions, made in turn; then the clock goes back a day, and each copy
// made after that is newer than all the others, whatever its name says.
TEST_F(CopiesTest, CopiesMadeAfterTheClockWentBackAreKeptAndTheOldestGo) {
  for (int i = 0; i < unsaved::kKept; ++i) Discard(i % 2 ? "q" : "p");
  const QStringList madeFirst = CopyNames();
  ASSERT_EQ(madeFirst.size(), unsaved::kKept);
  const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
  qputenv("FAULTSHIM_CLOCK_BACK", QByteArray::number(24 * 60 * 60));

  Discard("p");
  Discard("q");
  qunsetenv("FAULTSHIM_CLOCK_BACK");

  QStringList madeAfter = CopyNames();
  ASSERT_EQ(madeAfter.size(), unsaved::kKept);
  madeAfter.removeIf([&](const QString& name) { return madeFirst.contains(name); });
  ASSERT_EQ(madeAfter.size(), 2);
  for (const QString& name : madeAfter)
    EXPECT_TRUE(name.contains("-" + yesterday + "_")) << name.toStdString();
  QSet<QByteArray> contents;
  for (const QString& name : madeAfter) contents.insert(ReadFile(Copies().filePath(name)));
  EXPECT_EQ(contents,
            (QSet<QByteArray>{udb::SavedImage({{u"p", 24}}), udb::SavedImage({{u"q", 24}})}));
  // The two made first went: each held a version that newer copies hold too.
  const QStringList left = CopyNames();
  EXPECT_FALSE(left.contains(madeFirst[0]));
  EXPECT_FALSE(left.contains(madeFirst[1]));
}

// ---- every version keeps a copy ------------------------------------------------------------

QString WordOf(int number) {
  QString word;
  for (int i = 0; i < 3; ++i, number /= 26) word += QChar('a' + number % 26);
  return word;
}

TEST_F(CopiesTest, AThousandDiscardsKeepEveryVersion) {
  constexpr int kDiscards = 1000;
  for (int i = 0; i < kDiscards; ++i) Discard(WordOf(i));

  const QStringList names = CopyNames();
  ASSERT_EQ(names.size(), kDiscards);
  QSet<QByteArray> kept;
  for (const QString& name : names) kept.insert(ReadFile(Copies().filePath(name)));
  for (int i = 0; i < kDiscards; ++i)
    EXPECT_TRUE(kept.contains(udb::SavedImage({{WordOf(i).toStdU16String(), 24}}))) << i;
}

// ---- a change during the save --------------------------------------------------------------

// Another program renames its version over the file after the save has looked at it, while
// the new file is being flushed: that version is kept too.
TEST_F(CopiesTest, AVersionWrittenWhileTheSaveIsOnItsWayIsKept) {
  OpenMine();
  Type("gamma");
  WriteFile(TempPath("theirs.udb"), kTheirs);
  qputenv("FAULTSHIM_PATH", QFile::encodeName(TempPath("saves/")));
  qputenv("FAULTSHIM_ON_SYNC",
          QFile::encodeName("cp '" + TempPath("theirs.udb") + "' '" + TempPath("saves/t.tmp") +
                            "' && mv '" + TempPath("saves/t.tmp") + "' '" + Mine() + "'"));

  Action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(qgetenv("FAULTSHIM_ON_SYNC"), QByteArray()) << "the other program never ran";
  EXPECT_EQ(Status(), "File Saved, 3 words");
  EXPECT_EQ(ReadFile(Mine()), kThreeWords);
  const QStringList copies = CopyNames();
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(ReadFile(Copies().filePath(copies[0])), kTheirs);
}

}  // namespace
