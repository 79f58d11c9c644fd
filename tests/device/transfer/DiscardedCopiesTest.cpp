// SPDX-License-Identifier: GPL-3.0-or-later
// What New, Open, a drop, Open from Phone and closing the window discard is kept first in the
// user's data folder when it holds changes not loaded or saved; nothing else is kept, and a
// copy that cannot be made changes none of these commands.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <ostream>

#include "DeviceWindowTest.h"
#include "app/unsaved/UnsavedCopies.h"

namespace {

const QByteArray kMine = udb::savedImage({{u"hello", 24}});
const QByteArray kMineEdited = udb::savedImage({{u"hello", 24}, {u"world", 24}});
const QByteArray kOther = udb::savedImage({{u"other", 24}});
// The moment, and the number that orders the copies.
const QString kStamp = QStringLiteral(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-\d{3}-\d{6})");

#ifndef _WIN32
std::filesystem::perms mode(const QString& path) {
  return std::filesystem::status(platform::toFileSystemPath(path)).permissions();
}
#endif

class DiscardedCopiesTest : public DeviceWindowTest {
 protected:
  void SetUp() override {
    DeviceWindowTest::SetUp();
    writeFile(tempPath("mine.udb"), kMine);
    writeFile(tempPath("other.udb"), kOther);
    writeFile(phoneFile("Storage"), kOther);
    dialogAnswers.push_back(tempPath("mine.udb"));
    action("Open1")->trigger();
    ASSERT_EQ(shownStatus(), "Loaded 1 word");
  }

  QDir keptCopies() const { return QDir(unsaved::copiesFolder()); }
  QStringList copyNames() const {
    return keptCopies().entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

 public:
  void newDictionary() { action("New1")->trigger(); }
  void open() {
    dialogAnswers.push_back(tempPath("other.udb"));
    action("Open1")->trigger();
  }
  void dropFile() { EXPECT_TRUE(dropFiles({tempPath("other.udb")})); }
  void openFromPhone() {
    clickOpenFromPhone();
    EXPECT_TRUE(waitForStatus("Loaded 1 word"));
    EXPECT_TRUE(waitForUninit());
  }
  void close() { form->close(); }
};

struct CommandCase {
  const char* name;
  void (DiscardedCopiesTest::*run)();
  bool changed;  // a word was added since the file was loaded
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class DiscardedCopiesCommandTest : public DiscardedCopiesTest,
                                   public ::testing::WithParamInterface<CommandCase> {};

TEST_P(DiscardedCopiesCommandTest, KeepsWhatItDiscardsOnlyWhenItWasChanged) {
  if (GetParam().changed) typeText("world");

  (this->*GetParam().run)();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  const QStringList copies = copyNames();
  if (!GetParam().changed) {
    EXPECT_EQ(copies, QStringList{});
    return;
  }
  ASSERT_EQ(copies.size(), 1);
  EXPECT_TRUE(QRegularExpression("^mine-" + kStamp + "\\.udb$").match(copies[0]).hasMatch())
      << copies[0].toStdString();
  EXPECT_EQ(readFile(keptCopies().filePath(copies[0])), kMineEdited);
#ifndef _WIN32  // Windows keeps a user's data folder to that user by its own rights
  EXPECT_EQ(mode(keptCopies().path()), std::filesystem::perms(0700));
  EXPECT_EQ(mode(keptCopies().filePath(copies[0])), std::filesystem::perms(0600));
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DiscardedCopiesCommandTest,
    ::testing::Values(CommandCase{"NewUnsaved", &DiscardedCopiesTest::newDictionary, true},
                      CommandCase{"NewSaved", &DiscardedCopiesTest::newDictionary, false},
                      CommandCase{"OpenUnsaved", &DiscardedCopiesTest::open, true},
                      CommandCase{"OpenSaved", &DiscardedCopiesTest::open, false},
                      CommandCase{"DropUnsaved", &DiscardedCopiesTest::dropFile, true},
                      CommandCase{"DropSaved", &DiscardedCopiesTest::dropFile, false},
                      CommandCase{"OpenFromPhoneUnsaved", &DiscardedCopiesTest::openFromPhone,
                                  true},
                      CommandCase{"OpenFromPhoneSaved", &DiscardedCopiesTest::openFromPhone, false},
                      CommandCase{"CloseUnsaved", &DiscardedCopiesTest::close, true},
                      CommandCase{"CloseSaved", &DiscardedCopiesTest::close, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Saved, the changes are no longer unsaved; a dictionary never saved is kept as "untitled".
TEST_F(DiscardedCopiesTest, ASavedChangeIsNotKeptAndANamelessDictionaryIsUntitled) {
  typeText("world");
  action("Save1")->trigger();
  newDictionary();
  EXPECT_EQ(copyNames(), QStringList{});

  typeText("again");
  newDictionary();
  const QStringList copies = copyNames();
  ASSERT_EQ(copies.size(), 1);
  EXPECT_TRUE(QRegularExpression("^untitled-" + kStamp + "\\.udb$").match(copies[0]).hasMatch())
      << copies[0].toStdString();
}

// The phone's dictionary arrives a while after the command: what was typed meanwhile is kept
// as well, under no file's name, as the command left none current.
TEST_F(DiscardedCopiesTest, WhatIsTypedWhileThePhoneAnswersIsKeptWhenItsDictionaryArrives) {
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "300");
  typeText("world");
  clickOpenFromPhone();
  typeText("later");
  ASSERT_TRUE(waitForStatus("Loaded 1 word"));
  ASSERT_TRUE(waitForUninit());

  const QStringList copies = copyNames();
  ASSERT_EQ(copies.size(), 2);
  EXPECT_TRUE(copies[0].startsWith("mine-"));
  EXPECT_EQ(readFile(keptCopies().filePath(copies[0])), kMineEdited);
  EXPECT_TRUE(copies[1].startsWith("untitled-"));
  EXPECT_EQ(readFile(keptCopies().filePath(copies[1])),
            udb::savedImage({{u"hello", 24}, {u"world", 24}, {u"later", 24}}));
}

// Fifty stamped copies are kept; only names of the program's own stamped form are rotated,
// and the copy just made stays even when every other one carries a later stamp.
struct RotationCase {
  const char* name;
  const char* firstStamp;  // of the fifty copies already there, a millisecond apart
  const char* removed;     // the one copy expected gone
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class DiscardedCopiesRotationTest : public DiscardedCopiesTest,
                                    public ::testing::WithParamInterface<RotationCase> {};

TEST_P(DiscardedCopiesRotationTest, KeepsTheLastFiftyAndTouchesNothingElse) {
  ASSERT_TRUE(QDir().mkpath(keptCopies().path()));
  const QDateTime first = QDateTime::fromString(GetParam().firstStamp, "yyyy-MM-dd_HH-mm-ss-zzz");
  ASSERT_TRUE(first.isValid());
  for (int i = 0; i < unsaved::kKept; ++i) {
    const QString stamp = first.addMSecs(i).toString("yyyy-MM-dd_HH-mm-ss-zzz");
    writeFile(keptCopies().filePath((i % 2 ? "mine-" : "a-b-") + stamp + ".udb"), kOther);
  }
  const QStringList others{"notes.txt", "mine.udb", "mine-2020-01-01.udb",
                           "mine-2020-01-01_00-00-00-000.udb.bak",
                           "MINE-2020-01-01_00-00-00-000.UDB"};
  for (const QString& name : others) writeFile(keptCopies().filePath(name), "theirs");
  const QStringList before = copyNames();

  typeText("world");
  newDictionary();

  QStringList after = copyNames();
  EXPECT_EQ(after.size(), before.size());
  EXPECT_FALSE(after.contains(GetParam().removed));
  for (const QString& name : others) EXPECT_EQ(readFile(keptCopies().filePath(name)), "theirs");
  int made = 0;
  for (const QString& name : after) made += !before.contains(name);
  EXPECT_EQ(made, 1) << "the new copy is kept";
}

INSTANTIATE_TEST_SUITE_P(Rotation, DiscardedCopiesRotationTest,
                         ::testing::Values(RotationCase{"OlderCopies", "2020-01-01_00-00-00-000",
                                                        "a-b-2020-01-01_00-00-00-000.udb"},
                                           RotationCase{"LaterCopies", "2999-01-01_00-00-00-000",
                                                        "a-b-2999-01-01_00-00-00-000.udb"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where no copy can be written (the data folder is a plain file), New acts as ever, and the
// status says that the changes are gone.
TEST_F(DiscardedCopiesTest, ACopyThatCannotBeWrittenIsToldAndChangesNothingElse) {
  const QString blocked = userFolder(QStandardPaths::AppDataLocation);
  ASSERT_TRUE(QDir(blocked).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(blocked).path()));
  writeFile(blocked, "a file, not a folder");
  typeText("world");

  newDictionary();

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(shownTitle(), "Quillix");
  EXPECT_EQ(shownStatus(), "Unsaved changes discarded, no copy kept");
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(readFile(blocked), "a file, not a folder");
}

}  // namespace
