// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own folder, which the help file and the phone's temporary file sit in, must be
// the folder of the real program file however the program was started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/system/ExecutableFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBinaryFolder = fs::weakly_canonical(TEST_BINARY_DIR);

// Runs the command and answers what it printed.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[256];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, got);
  pclose(pipe);
  return output;
}

TEST(ExecutableFolder, IsTheFolderOfTheProgramFile) {
  EXPECT_EQ(platform::ExecutableFolder(), kBinaryFolder);
}

TEST(ExecutableFolder, IsTheRealFolderWhenStartedThroughALink) {
  std::string pattern = (fs::temp_directory_path() / "quillix-link-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const fs::path link = folder / "linked-program";
  fs::create_symlink(fs::read_symlink("/proc/self/exe"), link);

  const std::string printed = Output("'" + link.native() + "' --print-folder");

  fs::remove_all(folder);
  EXPECT_EQ(fs::path(printed), kBinaryFolder);
}

}  // namespace

// Started with --print-folder, the test program prints the folder it finds for itself.
int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--print-folder") {
    std::cout << platform::ExecutableFolder().string();
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
