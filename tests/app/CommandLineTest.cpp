// The program's start with a command line: the window made as the program makes it, given an
// argument list, against a fresh window onto which the same files are really dropped.
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <ostream>

#include "CommandLine.h"
#include "WindowTest.h"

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

QByteArray Value(std::uint16_t value) {
  const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  return QByteArray(bytes, 2);
}

// A dictionary file as the phone stores it: the header, then usage, LastIndex and text of each
// word. Neither checksum is checked on loading, so both are left zero.
QByteArray Udb(std::uint16_t count, const std::vector<QString>& words) {
  QByteArray bytes = Value(4096) + Value(0) + Value(0) + Value(15) + Value(count);
  for (const QString& word : words) {
    bytes += Value(24) + Value(static_cast<std::uint16_t>(word.size() - 1));
    for (const QChar unit : word) bytes += Value(unit.unicode());
  }
  return bytes;
}

class CommandLineTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A name typed in a terminal is relative to the terminal's folder.
    previousFolder_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    WriteFile(TempPath("mine.udb"), Udb(2, {"hello", "world"}));
    WriteFile(TempPath("other.udb"), Udb(1, {"other"}));
    WriteFile(TempPath("cut.udb"), Udb(3, {"hi"}));  // claims three words, holds one
    WriteFile(TempPath("notes.txt"), Udb(1, {"notes"}));
  }

  void TearDown() override {
    QDir::setCurrent(previousFolder_);
    WindowTest::TearDown();
  }

  // Starts the window as the program does, with these arguments after the program's name.
  Outcome Started(const QStringList& arguments) {
    form.reset();
    form = StartMainWindow(QStringList{QStringLiteral("quillix")} + arguments);
    return Seen();
  }

  // A fresh window onto which these files of the test's folder are dropped.
  Outcome Dropped(const QStringList& names) {
    form = std::make_unique<TForm1>();
    form->show();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& name : names) urls << QUrl::fromLocalFile(TempPath(name));
    data.setUrls(urls);
    const QPoint point(120, 150);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    return Seen();
  }

 private:
  Outcome Seen() {
    Outcome outcome{Title(),
                    Status(),
                    Captions(),
                    std::move(messages),
                    form->OpenDialog1.FileName,
                    form->SaveDialog1.FileName};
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

TEST_P(StartTest, TheWindowOpensTheNamedFileExactlyAsADropOfIt) {
  const StartCase& start = GetParam();
  const Outcome started = Started(start.arguments);

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(started.title, start.title);
  EXPECT_EQ(started.status, start.status);
  EXPECT_EQ(started.captions, start.captions);
  if (start.fileError) {
    ASSERT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(started.messages[0].first, platform::MessageKind::Error);
    EXPECT_TRUE(started.messages[0].second.contains(start.arguments[0]));
  } else {
    EXPECT_TRUE(started.messages.empty());
  }
  EXPECT_EQ(started, Dropped(start.arguments));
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
        StartCase{"NotADictionary",
                  {"notes.txt", "mine.udb"},
                  "Quillix",
                  "New Dictionary 0 words",
                  {},
                  false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.label; });

}  // namespace
