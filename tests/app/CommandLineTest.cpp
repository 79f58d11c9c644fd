// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start with a command line: the window made as the program makes it, given an
// argument list, against a fresh window in which File > Open chooses the same file.
#include <QDir>
#include <ostream>

#include "app/CommandLine.h"
#include "support/WindowTest.h"

namespace {

// Everything a window shows of the files it was handed.
struct Outcome {
  QString title;
  QString status;
  std::vector<QString> captions;
  std::vector<std::pair<platform::MessageKind, QString>> messages;
  QString openName;  // the current file
  QString saveName;  // what Save As offers
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "title \"" << outcome.title.toStdString() << "\", status \""
       << outcome.status.toStdString() << "\", " << outcome.captions.size() << " rows, "
       << outcome.messages.size() << " messages";
  for (const auto& message : outcome.messages) *out << " [" << message.second.toStdString() << "]";
  *out << ", open \"" << outcome.openName.toStdString() << "\", save \""
       << outcome.saveName.toStdString() << "\"";
}

class CommandLineTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A name typed in a terminal is relative to the terminal's folder.
    previousFolder_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    writeFile(tempPath("mine.udb"), savedImage({{u"hello", 24}, {u"world", 24}}));
    writeFile(tempPath("other.udb"), savedImage({{u"other", 24}}));
    writeFile(tempPath("notes.txt"), savedImage({{u"notes", 24}}));
    writeFile(tempPath("MST9.UDB"), savedImage({{u"shouted", 24}}));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.udb")));
    // Cut short: the header claims three words, the file holds one.
    writeFile(tempPath("cut.udb"), udb::header(4096, 15, 3) + udb::entry(24, "hi"));
  }

  void TearDown() override {
    QDir::setCurrent(previousFolder_);
    WindowTest::TearDown();
  }

  // Starts the window as the program does, with these arguments after the program's name.
  Outcome startedWith(const QStringList& arguments) {
    form.reset();
    form = startMainWindow(QStringList{QStringLiteral("quillix")} + arguments);
    return seen();
  }

  // A fresh window in which File > Open chooses the first of these files of the test's folder.
  Outcome openedByMenu(const QStringList& names) {
    form = std::make_unique<MainWindow>();
    form->show();
    if (!names.isEmpty()) {
      dialogAnswers.push_back(tempPath(names.first()));
      action("Open1")->trigger();
    }
    return seen();
  }

 private:
  Outcome seen() {
    Outcome outcome{shownTitle(),        shownStatus(),  shownCaptions(),
                    std::move(messages), openFileName(), saveFileName()};
    messages.clear();
    return outcome;
  }

  QString previousFolder_;
};

struct StartCase {
  const char* label;
  QStringList arguments;  // after the program's name; files named relative to the test folder
  const char* title;
  const char* status;
  std::vector<QString> captions;
  bool fileError;  // whether the error display reports the file
};

void PrintTo(const StartCase& start, std::ostream* out) { *out << start.label; }

class StartTest : public CommandLineTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, TheWindowOpensTheNamedFileExactlyAsFileOpenDoes) {
  const StartCase& start = GetParam();
  const Outcome started = startedWith(start.arguments);

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(started.title, start.title);
  EXPECT_EQ(started.status, start.status);
  EXPECT_EQ(started.captions, start.captions);
  if (start.fileError) {
    ASSERT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(started.messages[0].first, platform::MessageKind::kError);
    EXPECT_TRUE(started.messages[0].second.contains(start.arguments[0]));
  } else {
    EXPECT_TRUE(started.messages.empty());
  }
  EXPECT_EQ(started, openedByMenu(start.arguments));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, StartTest,
    ::testing::Values(
        StartCase{"NoFile", {}, "Quillix", "New Dictionary 0 words", {}, false},
        StartCase{"Dictionary",
                  {"mine.udb"},
                  "Quillix - * mine.udb",
                  "Loaded 2 words",
                  {"hello", "world"},
                  false},
        StartCase{"SecondFileIgnored",
                  {"mine.udb", "other.udb"},
                  "Quillix - * mine.udb",
                  "Loaded 2 words",
                  {"hello", "world"},
                  false},
        StartCase{
            "MissingFile", {"missing.udb"}, "Quillix - * missing.udb", "Loaded 0 words", {}, true},
        StartCase{"CutShort", {"cut.udb"}, "Quillix - * cut.udb", "Loaded 3 words", {"hi"}, false},
        StartCase{"AnyExtension",
                  {"notes.txt", "mine.udb"},
                  "Quillix - * notes.txt",
                  "Loaded 1 word",
                  {"notes"},
                  false},
        StartCase{"UpperCaseName",
                  {"MST9.UDB"},
                  "Quillix - * MST9.UDB",
                  "Loaded 1 word",
                  {"shouted"},
                  false},
        StartCase{"Folder", {"folder.udb"}, "Quillix - * folder.udb", "Loaded 0 words", {}, true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.label; });

}  // namespace
