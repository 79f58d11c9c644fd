// SPDX-License-Identifier: GPL-3.0-or-later
// The files beside the program (the help file, the licence, the translations) are found in
// the folder of the real program file however the program was started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/files/FilePaths.h"

namespace {

namespace fs = std::filesystem;

const QString kBinaryFolder = QDir(QStringLiteral(TEST_BINARY_DIR)).canonicalPath();

// Runs the command from another folder and answers what it printed.
std::string outputFrom(const fs::path& folder, const std::string& command) {
  std::string output;
  FILE* pipe = popen(("cd '" + folder.native() + "' && " + command).c_str(), "r");
  if (!pipe) return output;
  char buffer[256];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, got);
  pclose(pipe);
  return output;
}

TEST(FileBesideExecutable, IsInTheFolderOfTheProgramFile) {
  EXPECT_EQ(platform::fileBesideExecutable(QStringLiteral("QUILLIX.HLP")),
            kBinaryFolder + QStringLiteral("/QUILLIX.HLP"));
}

TEST(FileBesideExecutable, IsInTheRealFolderWhenStartedThroughALinkFromElsewhere) {
  std::string pattern = (fs::temp_directory_path() / "quillix-link-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const fs::path link = folder / "linked-program";
  fs::create_symlink(fs::read_symlink("/proc/self/exe"), link);

  const std::string printed = outputFrom(folder, "./linked-program --print-beside");

  fs::remove_all(folder);
  EXPECT_EQ(QString::fromStdString(printed), kBinaryFolder + QStringLiteral("/name"));
}

}  // namespace

// Started with --print-beside, the test program prints where it finds a file beside itself.
int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc == 2 && std::string_view(argv[1]) == "--print-beside") {
    std::cout << platform::fileBesideExecutable(QStringLiteral("name")).toStdString();
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
