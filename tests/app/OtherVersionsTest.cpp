// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file that another program wrote after Quillix last read or wrote it: that
// program's version is kept where discarded changes are kept, silently, before the save
// replaces it; a file that only looks touched is saved without a copy. And saving to a FAT
// card, as mounted through FUSE, keeps every word and the file's own name.
#include <QAction>
#include <QDir>
#include <QFile>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/unsaved/UnsavedCopies.h"
#include "support/FileFixtures.h"
#include "support/WindowTest.h"

namespace fs = std::filesystem;

namespace {

const QByteArray kTwoWords = udb::savedImage({{u"alpha", 24}, {u"beta", 24}});
const QByteArray kThreeWords = udb::savedImage({{u"alpha", 24}, {u"beta", 24}, {u"gamma", 24}});
// Another program's versions: one of the same length, and one cut short as a careless tool
// leaves it.
const QByteArray kTheirs = udb::savedImage({{u"alpha", 24}, {u"delta", 24}});
const QByteArray kTheirsShort = kTheirs.left(100);

class OtherVersionsTest : public WindowTest {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives a test no data folder of its own: the copies that tests "
                    "running beside it keep would count here";
#endif
    WindowTest::SetUp();
  }

  fs::path file() const { return platform::toFileSystemPath(tempPath("mine.udb")); }

  void open() {
    dialogAnswers.push_back(tempPath("mine.udb"));
    action("Open1")->trigger();
  }

  // The copies kept, each as its name and content.
  std::vector<std::pair<QString, QByteArray>> keptCopies() const {
    std::vector<std::pair<QString, QByteArray>> copies;
    const QDir folder(unsaved::copiesFolder());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
      copies.emplace_back(name, readFile(folder.filePath(name)));
    return copies;
  }
};

void overwrite(const fs::path& path, const QByteArray& bytes, std::ios::openmode mode) {
  std::ofstream(path, std::ios::binary | mode).write(bytes.constData(), bytes.size());
}

void ageByAnHour(const fs::path& path) {
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

// What the other program does to the file between Quillix's load or save and the next save.
void replaceByRename(const fs::path& path) {
  const fs::path written = path.parent_path() / "theirs.tmp";
  overwrite(written, kTheirs, std::ios::trunc);
  fs::rename(written, path);
}
void writeInPlace(const fs::path& path) { overwrite(path, kTheirs, std::ios::in); }
void cutShortInPlace(const fs::path& path) { overwrite(path, kTheirsShort, std::ios::trunc); }
// In place, and within the same tick of a coarse clock: only the bytes tell.
void writeInPlaceKeepingTheTime(const fs::path& path) {
  const fs::file_time_type modified = fs::last_write_time(path);
  writeInPlace(path);
  fs::last_write_time(path, modified);
}
// Rewritten with the very bytes it held: nothing to keep.
void rewriteTheSameBytes(const fs::path& path) {
  const QByteArray same = QByteArray::fromStdString(fixtures::readAll(path));
  const fs::path written = path.parent_path() / "theirs.tmp";
  overwrite(written, same, std::ios::trunc);
  fs::rename(written, path);
}
void remove(const fs::path& path) { fs::remove(path); }

struct OtherCase {
  const char* name;
  bool oldFile;     // the file was last written an hour before Quillix loaded it
  bool savedFirst;  // Quillix saved the file once before the other program came
  void (*other)(const fs::path& path);
  const QByteArray* kept;  // the one copy expected, or nullptr for none
};

void PrintTo(const OtherCase& c, std::ostream* out) { *out << c.name; }

class OtherVersionsCaseTest : public OtherVersionsTest,
                              public ::testing::WithParamInterface<OtherCase> {};

// The user keeps both: Quillix's words in the file, the other program's in a copy that File >
// Open reads back.
TEST_P(OtherVersionsCaseTest, TheOtherProgramsVersionIsKeptThenTheFileSaved) {
  const OtherCase& c = GetParam();
  writeFile(tempPath("mine.udb"), kTwoWords);
  if (c.oldFile) ageByAnHour(file());
  open();
  ASSERT_EQ(shownStatus(), "Loaded 2 words");
  if (c.savedFirst) action("Save1")->trigger();
  typeText("gamma");

  c.other(file());
  action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(shownStatus(), "File Saved, 3 words");
  EXPECT_EQ(shownTitle(), "Quillix - mine.udb");
  EXPECT_EQ(readFile(tempPath("mine.udb")), kThreeWords);
  const auto copies = keptCopies();
  ASSERT_EQ(copies.size(), c.kept ? 1u : 0u);
  if (!c.kept) return;
  EXPECT_TRUE(copies[0].first.startsWith("mine-")) << copies[0].first.toStdString();
  EXPECT_EQ(copies[0].second, *c.kept);

  // The copy opens as any dictionary file does.
  dialogAnswers.push_back(QDir(unsaved::copiesFolder()).filePath(copies[0].first));
  action("Open1")->trigger();
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha", "delta"}));
}

INSTANTIATE_TEST_SUITE_P(
    Others, OtherVersionsCaseTest,
    ::testing::Values(
        OtherCase{"ReplacedByRename", true, false, replaceByRename, &kTheirs},
        OtherCase{"WrittenInPlace", true, false, writeInPlace, &kTheirs},
        OtherCase{"CutShortInPlace", true, false, cutShortInPlace, &kTheirsShort},
        OtherCase{"InPlaceWithinOneClockTick", false, false, writeInPlaceKeepingTheTime, &kTheirs},
        // Only the change time, which no program can set, tells.
        OtherCase{"InPlaceWithTheTimePutBack", true, false, writeInPlaceKeepingTheTime, &kTheirs},
        OtherCase{"AfterQuillixSavedIt", false, true, writeInPlaceKeepingTheTime, &kTheirs},
        OtherCase{"RewrittenWithTheSameBytes", false, false, rewriteTheSameBytes, nullptr},
        OtherCase{"AfterQuillixSavedItTheSameBytes", false, true, rewriteTheSameBytes, nullptr},
        OtherCase{"Removed", true, false, remove, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that was not there when Quillix tried to open it, made by another program since.
TEST_F(OtherVersionsTest, AFileMadeWhereThereWasNoneIsKept) {
  open();
  ASSERT_EQ(messages.size(), 1u);
  messages.clear();
  typeText("gamma");
  writeFile(tempPath("mine.udb"), kTheirs);

  action("Save1")->trigger();

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(readFile(tempPath("mine.udb")), udb::savedImage({{u"gamma", 24}}));
  const auto copies = keptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].second, kTheirs);
}

// Where no copy can be made, the save stops rather than lose the other program's version.
TEST_F(OtherVersionsTest, WithoutACopyTheFileKeepsTheOtherVersionAndTheUserIsTold) {
  writeFile(tempPath("mine.udb"), kTwoWords);
  open();
  typeText("gamma");
  writeInPlace(file());
  // The copies' folder cannot be made: a file stands in its place.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(unsaved::copiesFolder()).path()));
  writeFile(unsaved::copiesFolder(), "in the way");

  action("Save1")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, "Cannot save file \"" + asShown(tempPath("mine.udb")) +
                                    "\". Another program has changed it, and a copy of its "
                                    "version could not be kept.");
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 3 words");
  EXPECT_EQ(readFile(tempPath("mine.udb")), kTheirs);
}

// A FAT card through FUSE keeps no owners, offers no unnamed files, refuses to set a file to
// the length it has and ignores letter case: a save there writes every word, says so, leaves
// nothing behind and keeps the name as the card lists it, whatever spelling opened it.
TEST_F(OtherVersionsTest, ASaveToAFatCardKeepsEveryWordAndTheCardsNameOfTheFile) {
#ifdef _WIN32
  GTEST_SKIP() << "FUSE mounts are Linux's";
#else
  const fixtures::FatMount card(platform::toFileSystemPath(tempPath("card")));
  if (!card.unavailable().empty()) GTEST_SKIP() << card.unavailable();
  writeFile(tempPath("card/MST9.UDB"), kTwoWords);
  writeFile(tempPath("card/MST9.UDB.quillix-Ab3dE9"), kTwoWords);  // left by a killed save
  dialogAnswers.push_back(tempPath("card/mst9.udb"));
  action("Open1")->trigger();
  ASSERT_EQ(shownStatus(), "Loaded 2 words");
  typeText("gamma");

  action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(shownStatus(), "File Saved, 3 words");
  EXPECT_EQ(
      QDir(tempPath("card")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      QStringList{"MST9.UDB"});
  EXPECT_EQ(readFile(tempPath("card/MST9.UDB")), kThreeWords);
#endif
}

}  // namespace
