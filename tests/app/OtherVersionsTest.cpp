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

const QByteArray kTwoWords = udb::SavedImage({{u"alpha", 24}, {u"beta", 24}});
const QByteArray kThreeWords = udb::SavedImage({{u"alpha", 24}, {u"beta", 24}, {u"gamma", 24}});
// Another program's versions: one of the same length, and one cut short as a careless tool
// leaves it.
const QByteArray kTheirs = udb::SavedImage({{u"alpha", 24}, {u"delta", 24}});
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

  fs::path File() const { return platform::ToFileSystemPath(TempPath("mine.udb")); }

  void Open() {
    dialogAnswers.push_back(TempPath("mine.udb"));
    Action("Open1")->trigger();
  }

  // The copies kept, each as its name and content.
  std::vector<std::pair<QString, QByteArray>> Copies() const {
    std::vector<std::pair<QString, QByteArray>> copies;
    const QDir folder(unsaved::Folder());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
      copies.emplace_back(name, ReadFile(folder.filePath(name)));
    return copies;
  }
};

void Overwrite(const fs::path& path, const QByteArray& bytes, std::ios::openmode mode) {
  std::ofstream(path, std::ios::binary | mode).write(bytes.constData(), bytes.size());
}

void AgeByAnHour(const fs::path& path) {
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

// What the other program does to the file between Quillix's load or save and the next save.
void ReplaceByRename(const fs::path& path) {
  const fs::path written = path.parent_path() / "theirs.tmp";
  Overwrite(written, kTheirs, std::ios::trunc);
  fs::rename(written, path);
}
void WriteInPlace(const fs::path& path) { Overwrite(path, kTheirs, std::ios::in); }
void CutShortInPlace(const fs::path& path) { Overwrite(path, kTheirsShort, std::ios::trunc); }
// In place, and within the same tick of a coarse clock: only the bytes tell.
void WriteInPlaceKeepingTheTime(const fs::path& path) {
  const fs::file_time_type modified = fs::last_write_time(path);
  WriteInPlace(path);
  fs::last_write_time(path, modified);
}
// Rewritten with the very bytes it held: nothing to keep.
void RewriteTheSameBytes(const fs::path& path) {
  const QByteArray same = QByteArray::fromStdString(fixtures::ReadAll(path));
  const fs::path written = path.parent_path() / "theirs.tmp";
  Overwrite(written, same, std::ios::trunc);
  fs::rename(written, path);
}
void Remove(const fs::path& path) { fs::remove(path); }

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
  WriteFile(TempPath("mine.udb"), kTwoWords);
  if (c.oldFile) AgeByAnHour(File());
  Open();
  ASSERT_EQ(Status(), "Loaded 2 words");
  if (c.savedFirst) Action("Save1")->trigger();
  Type("gamma");

  c.other(File());
  Action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(Status(), "File Saved, 3 words");
  EXPECT_EQ(Title(), "Quillix - mine.udb");
  EXPECT_EQ(ReadFile(TempPath("mine.udb")), kThreeWords);
  const auto copies = Copies();
  ASSERT_EQ(copies.size(), c.kept ? 1u : 0u);
  if (!c.kept) return;
  EXPECT_TRUE(copies[0].first.startsWith("mine-")) << copies[0].first.toStdString();
  EXPECT_EQ(copies[0].second, *c.kept);

  // The copy opens as any dictionary file does.
  dialogAnswers.push_back(QDir(unsaved::Folder()).filePath(copies[0].first));
  Action("Open1")->trigger();
  EXPECT_EQ(Words(), (std::vector<QString>{"alpha", "delta"}));
}

INSTANTIATE_TEST_SUITE_P(
    Others, OtherVersionsCaseTest,
    ::testing::Values(
        OtherCase{"ReplacedByRename", true, false, ReplaceByRename, &kTheirs},
        OtherCase{"WrittenInPlace", true, false, WriteInPlace, &kTheirs},
        OtherCase{"CutShortInPlace", true, false, CutShortInPlace, &kTheirsShort},
        OtherCase{"InPlaceWithinOneClockTick", false, false, WriteInPlaceKeepingTheTime, &kTheirs},
        // Only the change time, which no program can set, tells.
        OtherCase{"InPlaceWithTheTimePutBack", true, false, WriteInPlaceKeepingTheTime, &kTheirs},
        OtherCase{"AfterQuillixSavedIt", false, true, WriteInPlaceKeepingTheTime, &kTheirs},
        OtherCase{"RewrittenWithTheSameBytes", false, false, RewriteTheSameBytes, nullptr},
        OtherCase{"AfterQuillixSavedItTheSameBytes", false, true, RewriteTheSameBytes, nullptr},
        OtherCase{"Removed", true, false, Remove, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that was not there when Quillix tried to open it, made by another program since.
TEST_F(OtherVersionsTest, AFileMadeWhereThereWasNoneIsKept) {
  Open();
  ASSERT_EQ(messages.size(), 1u);
  messages.clear();
  Type("gamma");
  WriteFile(TempPath("mine.udb"), kTheirs);

  Action("Save1")->trigger();

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ReadFile(TempPath("mine.udb")), udb::SavedImage({{u"gamma", 24}}));
  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].second, kTheirs);
}

// Where no copy can be made, the save stops rather than lose the other program's version.
TEST_F(OtherVersionsTest, WithoutACopyTheFileKeepsTheOtherVersionAndTheUserIsTold) {
  WriteFile(TempPath("mine.udb"), kTwoWords);
  Open();
  Type("gamma");
  WriteInPlace(File());
  // The copies' folder cannot be made: a file stands in its place.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(unsaved::Folder()).path()));
  WriteFile(unsaved::Folder(), "in the way");

  Action("Save1")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, "Cannot save file \"" + AsShown(TempPath("mine.udb")) +
                                    "\". Another program has changed it, and a copy of its "
                                    "version could not be kept.");
  EXPECT_EQ(Status(), "Unsaved Changes... 3 words");
  EXPECT_EQ(ReadFile(TempPath("mine.udb")), kTheirs);
}

// A FAT card through FUSE keeps no owners, offers no unnamed files, refuses to set a file to
// the length it has and ignores letter case: a save there writes every word, says so, leaves
// nothing behind and keeps the name as the card lists it, whatever spelling opened it.
TEST_F(OtherVersionsTest, ASaveToAFatCardKeepsEveryWordAndTheCardsNameOfTheFile) {
#ifdef _WIN32
  GTEST_SKIP() << "FUSE mounts are Linux's";
#else
  const fixtures::FatMount card(platform::ToFileSystemPath(TempPath("card")));
  if (!card.Unavailable().empty()) GTEST_SKIP() << card.Unavailable();
  WriteFile(TempPath("card/MST9.UDB"), kTwoWords);
  WriteFile(TempPath("card/MST9.UDB.quillix-Ab3dE9"), kTwoWords);  // left by a killed save
  dialogAnswers.push_back(TempPath("card/mst9.udb"));
  Action("Open1")->trigger();
  ASSERT_EQ(Status(), "Loaded 2 words");
  Type("gamma");

  Action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(Status(), "File Saved, 3 words");
  EXPECT_EQ(
      QDir(TempPath("card")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      QStringList{"MST9.UDB"});
  EXPECT_EQ(ReadFile(TempPath("card/MST9.UDB")), kThreeWords);
#endif
}

}  // namespace
