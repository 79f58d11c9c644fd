// SPDX-License-Identifier: GPL-3.0-or-later
// A file whose name is not valid UTF-8 (here Latin-1, "caf\xe9.udb"): opened by a drop, from
// the command line or through the file dialog, it shows readably in the title and is saved
// back under the very same bytes.
#include <QDir>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/FileFixtures.h"
#include "support/WindowTest.h"

namespace fs = std::filesystem;

namespace {

// Writes a file whose name holds the lone byte 0xE9, takes it through open, edit and Save in the
// window, then compares the title, the content and the folder's names. SetUp keeps the raw path in
// bytesPath, which the open methods hand over as a drop, a program argument or a dialog answer.
// One parameterised test runs the same steps for each of them. Save As and the path conversion
// itself are checked apart.
const std::string kLatin1Name = "caf\xe9.udb";
// 0xE9 would begin a three-byte UTF-8 sequence, but a dot follows, so the byte is malformed and
// shows as one U+FFFD.
const QString kShownName = QStringLiteral("caf\uFFFD.udb");
#ifdef _WIN32
constexpr char kTextNames[] = "Windows names files in UTF-16: every name there is text";
#endif

class FileNamesTest : public WindowTest {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << kTextNames;
#endif
    WindowTest::SetUp();
    bytesPath = platform::toFileSystemPath(dir.path()) / kLatin1Name;
    const QByteArray image = savedImage({{u"hello", 24}});
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test opens it.
    std::ofstream(bytesPath, std::ios::binary).write(image.constData(), image.size());
  }

  // The folder's names, byte for byte.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(bytesPath.parent_path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

 public:
  void openByDrop() { EXPECT_TRUE(dropFiles({platform::fromFileSystemPath(bytesPath)})); }

  void openByCommandLine() {
    std::string program = "quillix", file = bytesPath.string();
    char* argv[] = {program.data(), file.data()};
    // The window from SetUp goes first; the assignment alone would destroy it only after the
    // second window had been made.
    form.reset();
    form = startMainWindow(platform::programArguments(2, argv));
  }

  // The file dialog lists such a name with a replacement character and answers it so.
  void openByDialog() {
    // fromUtf8 loses the byte: the answer is kShownName in the folder, a path that does not exist,
    // and the window has to find the real file from it.
    dialogAnswers.push_back(QString::fromUtf8(bytesPath.string()));
    action("Open1")->trigger();
  }

 protected:
  fs::path bytesPath;
};

struct WayCase {
  const char* name;
  void (FileNamesTest::*open)();
};

void PrintTo(const WayCase& c, std::ostream* out) { *out << c.name; }

class FileNamesWayTest : public FileNamesTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(FileNamesWayTest, OpensShowsReadablyAndSavesBackToTheSameBytes) {
  (this->*GetParam().open)();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{"hello"});
  EXPECT_EQ(shownTitle(), "Quillix - * " + kShownName);

  typeText("world");
  // The dialog way has already asked for a file once, so the list is emptied to show that Save
  // asks for none.
  dialogRequests.clear();
  action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_TRUE(dialogRequests.empty());
  EXPECT_EQ(shownTitle(), "Quillix - " + kShownName);
  EXPECT_EQ(fixtures::readAll(bytesPath),
            savedImage({{u"hello", 24}, {u"world", 24}}).toStdString());
  EXPECT_EQ(names(), std::vector<std::string>{kLatin1Name});
}

INSTANTIATE_TEST_SUITE_P(Ways, FileNamesWayTest,
                         ::testing::Values(WayCase{"Drop", &FileNamesTest::openByDrop},
                                           WayCase{"CommandLine",
                                                   &FileNamesTest::openByCommandLine},
                                           WayCase{"Dialog", &FileNamesTest::openByDialog}),
                         [](const auto& info) { return std::string(info.param.name); });

// Save As onto the file as the dialog shows it writes that file, not a new one.
TEST_F(FileNamesTest, SaveAsOntoTheShownNameReplacesThatFile) {
  // The file on disk holds "hello" and is never opened here, so finding only "world" in it
  // afterwards proves that it was replaced.
  typeText("world");
  dialogAnswers.push_back(QString::fromUtf8(bytesPath.string()));

  action("SaveAs1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(fixtures::readAll(bytesPath), savedImage({{u"world", 24}}).toStdString());
  EXPECT_EQ(names(), std::vector<std::string>{kLatin1Name});
}

TEST(FilePathsTest, EveryByteOfANameSurvivesTheWayThroughQString) {
#ifdef _WIN32
  GTEST_SKIP() << kTextNames;
#endif
  // Besides plain and valid names these are a lone lead byte, an encoded surrogate (ED A0 80), a
  // sequence cut after two of three bytes, and a valid four-byte character followed by 0xFF.
  for (const std::string name : {"caf\xe9.udb", "plain.udb", "\xc3\xa9t\xc3\xa9.udb",
                                 "\xed\xa0\x80.udb", "\xe9\x80.udb", "\xf0\x9f\x98\x80\xff"}) {
    const QString text = platform::fromFileSystemPath(name);
    EXPECT_EQ(platform::toFileSystemPath(text).string(), name);
  }
  EXPECT_EQ(platform::fromFileSystemPath("\xc3\xa9t\xc3\xa9.udb"),
            QStringLiteral("\u00e9t\u00e9.udb"));
  // U+FFFD could stand for any bad byte, so it appears only in the readable form, not in the text
  // that must convert back.
  EXPECT_EQ(platform::readable(platform::fromFileSystemPath("caf\xe9.udb")), kShownName);
}

}  // namespace
