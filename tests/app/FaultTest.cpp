// SPDX-License-Identifier: GPL-3.0-or-later
// Faults from outside: a disk that fills up during a save, a file that disappears or turns
// unreadable between the dialog and the load, and a destination that cannot be written.
// Each must cost the user no file they had, and must be reported.
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include "platform/system/ProcessStart.h"
#include "support/FileFixtures.h"
#include "support/WindowTest.h"

namespace {

using fixtures::runningAsRoot;

#ifdef _WIN32
constexpr char kNoSizeLimit[] = "Windows has no limit on the size of the files a process writes";
#endif

// What the child process that ran a save saw.
struct ChildReport {
  bool finished = false;  // the child got to the end and exited normally
  QStringList errors;     // texts of the error boxes shown
  QString title;
  QString status;
  QString openFileName;
};

class FaultTest : public WindowTest {
 protected:
  // Adds the words through the new-word box, as the user does.
  void addWords(const QStringList& words) {
    for (const QString& word : words) typeText(word);
  }

  // Saves the open dictionary to `path` through Save As.
  void saveAs(const QString& path) {
    dialogAnswers.push_back(path);
    action("SaveAs1")->trigger();
  }

  // Runs Save As to `path` in a child process, as `as`, after `limit` (which may cap the size
  // of its files, as on a disk that is nearly full); this process and its files stay
  // untouched.
  ChildReport saveAsInChild(
      const QString& path, fixtures::RunAs as, const std::function<void()>& limit = [] {}) {
    const auto answer = fixtures::runInChild(
        [&] {
          limit();
          saveAs(path);
          QStringList lines{shownTitle(), shownStatus(), openFileName()};
          for (const auto& [kind, text] : messages) {
            if (kind == platform::MessageKind::kError) lines << text;
          }
          return lines.join(QLatin1Char('\n')).toStdString();
        },
        as);
    ChildReport report;
    report.finished = answer.has_value();
    QStringList lines = QString::fromStdString(answer.value_or("")).split(QLatin1Char('\n'));
    if (lines.size() < 3) return report;
    report.title = lines.takeFirst();
    report.status = lines.takeFirst();
    report.openFileName = lines.takeFirst();
    report.errors = lines;
    return report;
  }

#ifndef _WIN32
  // Save As in a child whose files may not grow beyond `limit` bytes. Started
  // `likeTheProgram`, the child has the signal of that limit at its default and sets itself up
  // as the program does; otherwise it ignores that signal.
  ChildReport saveAsWithSizeLimit(const QString& path, rlim_t limit, bool likeTheProgram) {
    return saveAsInChild(path, fixtures::RunAs::kThisUser, [limit, likeTheProgram] {
      const rlimit small{limit, limit};
      setrlimit(RLIMIT_FSIZE, &small);
      std::signal(SIGXFSZ, likeTheProgram ? SIG_DFL : SIG_IGN);
      if (likeTheProgram) platform::prepareProcess();
    });
  }

  ChildReport saveAsOnFullDisk(const QString& path, rlim_t limit) {
    return saveAsWithSizeLimit(path, limit, false);
  }
#endif

  // Saves alpha and beta to `path` and answers the bytes written.
  QByteArray savedTwoWords(const QString& path) {
    addWords({"alpha", "beta"});
    saveAs(path);
    return readFile(path);
  }

  QStringList folderEntries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

// ---- a disk that fills up during the save ----------------------------------------------

TEST_F(FaultTest, SaveOnAFullDiskKeepsThePreviousFileByteForByteAndSaysSo) {
#ifdef _WIN32
  GTEST_SKIP() << kNoSizeLimit;
#else
  const QString path = tempPath("mine.udb");
  const QByteArray before = savedTwoWords(path);
  ASSERT_EQ(before.size(), 4096);
  addWords({"gamma"});

  const ChildReport report = saveAsOnFullDisk(path, 1000);

  ASSERT_TRUE(report.finished);
  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(folderEntries(), QStringList{"mine.udb"});  // no half-written file left behind
  ASSERT_EQ(report.errors.size(), 1);
  EXPECT_TRUE(report.errors[0].contains(asShown(path))) << report.errors[0].toStdString();
  EXPECT_TRUE(report.errors[0].contains("of 4096 bytes could be written"))
      << report.errors[0].toStdString();
  // Nothing claims the save succeeded.
  EXPECT_EQ(report.title, "Quillix - * mine.udb");
  EXPECT_EQ(report.status, "Unsaved Changes... 3 words");
#endif
}

TEST_F(FaultTest, SaveOnAFullDiskToANewNameLeavesNoFileAndSaysSo) {
#ifdef _WIN32
  GTEST_SKIP() << kNoSizeLimit;
#else
  addWords({"alpha"});
  const QString path = tempPath("new.udb");

  const ChildReport report = saveAsOnFullDisk(path, 100);

  ASSERT_TRUE(report.finished);
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(' ').toStdString();
  ASSERT_EQ(report.errors.size(), 1);
  EXPECT_TRUE(report.errors[0].contains(asShown(path))) << report.errors[0].toStdString();
  EXPECT_NE(report.status.left(11), "File Saved,");
#endif
}

TEST_F(FaultTest, SaveThatJustFitsTheDiskSucceeds) {
#ifdef _WIN32
  GTEST_SKIP() << kNoSizeLimit;
#else
  // The limit itself is no fault: a 4096-byte image fits exactly.
  addWords({"alpha"});
  const QString path = tempPath("exact.udb");

  const ChildReport report = saveAsOnFullDisk(path, 4096);

  ASSERT_TRUE(report.finished);
  EXPECT_TRUE(report.errors.isEmpty()) << report.errors.join('\n').toStdString();
  EXPECT_EQ(report.status, "File Saved, 1 word");
  EXPECT_EQ(readFile(path).size(), 4096);
#endif
}

// Under a file size limit (ulimit -f) the program is not killed: the save fails with the
// usual message, whether it replaces the file or writes it in place (a second link).
class FaultSizeLimitTest : public FaultTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FaultSizeLimitTest, ASaveOverTheLimitFailsAndKeepsTheFileWhole) {
#ifdef _WIN32
  GTEST_SKIP() << kNoSizeLimit;
#else
  const bool secondLink = GetParam();
  const QString path = tempPath("mine.udb");
  const QByteArray before = savedTwoWords(path);
  if (secondLink) {
    ASSERT_EQ(::link(QFile::encodeName(path), QFile::encodeName(tempPath("backup.udb"))), 0);
  }
  addWords({"gamma"});

  const ChildReport report = saveAsWithSizeLimit(path, 1024, true);

  ASSERT_TRUE(report.finished) << "the size limit killed the program";
  EXPECT_EQ(report.errors, QStringList{"Cannot save file \"" + path +
                                       "\". Only 1024 of 4096 bytes could be written; the disk "
                                       "may be full."});
  EXPECT_EQ(report.status, "Unsaved Changes... 3 words");
  EXPECT_EQ(readFile(path), before);
  const QStringList left =
      secondLink ? QStringList{"backup.udb", "mine.udb"} : QStringList{"mine.udb"};
  EXPECT_EQ(folderEntries(), left);
#endif
}

INSTANTIATE_TEST_SUITE_P(SizeLimit, FaultSizeLimitTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InPlace" : "Replaced"; });

// ---- a file that changes between the dialog and the load --------------------------------

struct VanishCase {
  const char* name;
  bool needsPermissions;  // relies on file permissions, which root does not obey
  void (*spoil)(const QString& path);
};

void PrintTo(const VanishCase& c, std::ostream* out) { *out << c.name; }

void removeFile(const QString& path) { QFile::remove(path); }

void replaceWithFolder(const QString& path) {
  QFile::remove(path);
  QDir().mkdir(path);
}

void takeAwayReading(const QString& path) { QFile::setPermissions(path, QFileDevice::WriteOwner); }

class FaultVanishingFileTest : public FaultTest,
                               public ::testing::WithParamInterface<VanishCase> {};

TEST_P(FaultVanishingFileTest, OpenEmptiesTheListKeepsTheCountAndNamesTheFile) {
#ifdef _WIN32
  if (GetParam().needsPermissions)
    GTEST_SKIP() << "Windows has no mode bit that takes reading away";
#endif
  if (GetParam().needsPermissions && runningAsRoot()) {
    GTEST_SKIP() << "root reads files whatever their permissions; the folder case covers an "
                    "unreadable path for root";
  }
  const QString first = tempPath("first.udb");
  addWords({"alpha", "beta"});
  saveAs(first);
  dialogAnswers.push_back(first);
  action("Open1")->trigger();
  ASSERT_EQ(shownStatus(), "Loaded 2 words");

  const QString path = tempPath("spoilt.udb");
  QFile::copy(first, path);
  platform::setFileChooser([&](const platform::FileDialogRequest&) -> std::optional<QString> {
    GetParam().spoil(path);
    return path;
  });
  action("Open1")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, platform::MessageKind::kError);
  EXPECT_TRUE(messages[0].second.contains(asShown(path))) << messages[0].second.toStdString();
  EXPECT_TRUE(listedWords().empty());
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(shownStatus(), "Loaded 2 words");
  EXPECT_EQ(shownTitle(), "Quillix - * spoilt.udb");
  EXPECT_EQ(readFile(first).size(), 4096);  // the file loaded before is untouched
}

INSTANTIATE_TEST_SUITE_P(Spoilt, FaultVanishingFileTest,
                         ::testing::Values(VanishCase{"Removed", false, removeFile},
                                           VanishCase{"ReplacedByAFolder", false,
                                                      replaceWithFolder},
                                           VanishCase{"NoReadPermission", true, takeAwayReading}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a destination that cannot be written ------------------------------------------------

struct DestinationCase {
  const char* name;
  QString (*prepare)(const QString& folder);  // answers the path to save to
  bool needsModeBits = false;                 // Windows ignores a folder's read-only attribute
};

void PrintTo(const DestinationCase& c, std::ostream* out) { *out << c.name; }

QString underAPlainFile(const QString& folder) {
  QFile file(folder + "/plain.txt");
  file.open(QIODevice::WriteOnly);
  return folder + "/plain.txt/mst9.udb";
}

QString underAMissingFolder(const QString& folder) { return folder + "/missing/mst9.udb"; }

QString aFolderOfThatName(const QString& folder) {
  QDir(folder).mkdir("mst9.udb");
  return folder + "/mst9.udb";
}

QString aReadOnlyFile(const QString& folder) {
  const QString path = folder + "/mst9.udb";
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write("theirs");
  file.close();
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
  return path;
}

QString underAReadOnlyFolder(const QString& folder) {
  QDir(folder).mkdir("locked");
  QFile::setPermissions(folder + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther);
  return folder + "/locked/mst9.udb";
}

class FaultUnwritableDestinationTest : public FaultTest,
                                       public ::testing::WithParamInterface<DestinationCase> {};

// The save runs as a user who obeys file permissions: as root, that is nobody.
TEST_P(FaultUnwritableDestinationTest, SaveAsWritesNothingKeepsTheWindowTextsAndNamesTheFile) {
#ifdef _WIN32
  if (GetParam().needsModeBits)
    GTEST_SKIP() << "Windows lets anyone add files to a read-only folder";
#endif
  const QString current = tempPath("current.udb");
  addWords({"alpha"});
  saveAs(current);
  const QByteArray before = readFile(current);
  addWords({"beta"});
  const QString title = shownTitle();
  const QString status = shownStatus();

  const QString path = GetParam().prepare(dir.path());
  fixtures::openToEveryone(platform::toFileSystemPath(dir.path()));
  const bool existed = QFileInfo::exists(path);
  const QByteArray existing = readFile(path);
  const ChildReport report = saveAsInChild(path, fixtures::RunAs::kUnprivileged);

  ASSERT_TRUE(report.finished);
  ASSERT_EQ(report.errors.size(), 1);
  EXPECT_TRUE(report.errors[0].contains(asShown(path))) << report.errors[0].toStdString();
  EXPECT_EQ(QFileInfo::exists(path), existed);
  EXPECT_EQ(readFile(path), existing);
  EXPECT_EQ(report.title, title);
  EXPECT_EQ(report.status, status);
  EXPECT_EQ(report.openFileName, current);  // a later Save still goes to the old file
  EXPECT_EQ(readFile(current), before);
}

INSTANTIATE_TEST_SUITE_P(Unwritable, FaultUnwritableDestinationTest,
                         ::testing::Values(DestinationCase{"ParentIsAPlainFile", underAPlainFile},
                                           DestinationCase{"ParentIsMissing", underAMissingFolder},
                                           DestinationCase{"IsAFolder", aFolderOfThatName},
                                           DestinationCase{"IsAReadOnlyFile", aReadOnlyFile},
                                           DestinationCase{"ParentIsReadOnly", underAReadOnlyFolder,
                                                           true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
