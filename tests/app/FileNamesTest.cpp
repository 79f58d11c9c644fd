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

const std::string kLatin1Name = "caf\xe9.udb";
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
    bytesPath = platform::ToFileSystemPath(dir.path()) / kLatin1Name;
    const QByteArray image = Image({{u"hello", 24}});
    std::ofstream(bytesPath, std::ios::binary).write(image.constData(), image.size());
  }

  // The folder's names, byte for byte.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(bytesPath.parent_path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

 public:
  void OpenByDrop() { EXPECT_TRUE(Drop({platform::FromFileSystemPath(bytesPath)})); }

  void OpenByCommandLine() {
    std::string program = "quillix", file = bytesPath.string();
    char* argv[] = {program.data(), file.data()};
    form.reset();
    form = StartMainWindow(platform::ProgramArguments(2, argv));
  }

  // The file dialog lists such a name with a replacement character and answers it so.
  void OpenByDialog() {
    dialogAnswers.push_back(QString::fromUtf8(bytesPath.string()));
    Action("Open1")->trigger();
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
  EXPECT_EQ(Words(), std::vector<QString>{"hello"});
  EXPECT_EQ(Title(), "Quillix - * " + kShownName);

  Type("world");
  dialogRequests.clear();
  Action("Save1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_TRUE(dialogRequests.empty());
  EXPECT_EQ(Title(), "Quillix - " + kShownName);
  EXPECT_EQ(fixtures::ReadAll(bytesPath), Image({{u"hello", 24}, {u"world", 24}}).toStdString());
  EXPECT_EQ(Names(), std::vector<std::string>{kLatin1Name});
}

INSTANTIATE_TEST_SUITE_P(Ways, FileNamesWayTest,
                         ::testing::Values(WayCase{"Drop", &FileNamesTest::OpenByDrop},
                                           WayCase{"CommandLine",
                                                   &FileNamesTest::OpenByCommandLine},
                                           WayCase{"Dialog", &FileNamesTest::OpenByDialog}),
                         [](const auto& info) { return std::string(info.param.name); });

// Save As onto the file as the dialog shows it writes that file, not a new one.
TEST_F(FileNamesTest, SaveAsOntoTheShownNameReplacesThatFile) {
  Type("world");
  dialogAnswers.push_back(QString::fromUtf8(bytesPath.string()));

  Action("SaveAs1")->trigger();

  EXPECT_TRUE(messages.empty()) << messages.front().second.toStdString();
  EXPECT_EQ(fixtures::ReadAll(bytesPath), Image({{u"world", 24}}).toStdString());
  EXPECT_EQ(Names(), std::vector<std::string>{kLatin1Name});
}

TEST(FilePathsTest, EveryByteOfANameSurvivesTheWayThroughQString) {
#ifdef _WIN32
  GTEST_SKIP() << kTextNames;
#endif
  for (const std::string name : {"caf\xe9.udb", "plain.udb", "\xc3\xa9t\xc3\xa9.udb",
                                 "\xed\xa0\x80.udb", "\xe9\x80.udb", "\xf0\x9f\x98\x80\xff"}) {
    const QString text = platform::FromFileSystemPath(name);
    EXPECT_EQ(platform::ToFileSystemPath(text).string(), name);
  }
  EXPECT_EQ(platform::FromFileSystemPath("\xc3\xa9t\xc3\xa9.udb"),
            QStringLiteral("\u00e9t\u00e9.udb"));
  EXPECT_EQ(platform::Readable(platform::FromFileSystemPath("caf\xe9.udb")), kShownName);
}

}  // namespace
