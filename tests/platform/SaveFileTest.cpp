// Saving a file's whole content: what may be replaced is replaced only once complete and
// keeps what made it the user's; anything else is left exactly as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FileFixtures.h"
#include "SaveFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kOld = "the old content, longer than the new";
const std::string kNew = "new content";

std::optional<std::string> Save(const fs::path& path, const std::string& bytes) {
  return platform::SaveFileContents(
      path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Every name under `folder`, relative to it, sorted: a temporary file left behind shows here.
std::string Tree(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(entry.path().lexically_relative(folder).string());
  std::sort(names.begin(), names.end());
  std::string tree;
  for (const std::string& name : names) tree += (tree.empty() ? "" : " ") + name;
  return tree;
}

class SaveFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("FAULTSHIM_PATH");
    unsetenv("FAULTSHIM_SYNC");
    unsetenv("FAULTSHIM_RENAME");
  }

  fixtures::TempFolder folder;
};

// ---- links are followed to the file they name ---------------------------------------------

struct LinkCase {
  const char* name;
  const char* saved;   // the name saved to
  const char* target;  // the file that must hold the new content
  const char* tree;    // everything in the folder afterwards
  void (*make)(const fs::path& dir);
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

void PlainFile(const fs::path& dir) { fixtures::WriteAll(dir / "file.udb", kOld); }

void LinkToFile(const fs::path& dir) {
  fixtures::WriteAll(dir / "real.udb", kOld);
  fixtures::MakeLink(dir / "link.udb", "real.udb");
}

void ChainAcrossFolders(const fs::path& dir) {
  fs::create_directory(dir / "sub");
  fixtures::WriteAll(dir / "sub/real.udb", kOld);
  fixtures::MakeLink(dir / "sub/hop.udb", "real.udb");
  fixtures::MakeLink(dir / "link.udb", "sub/hop.udb");
}

void DanglingLink(const fs::path& dir) { fixtures::MakeLink(dir / "link.udb", "new.udb"); }

class SaveFileLinkTest : public SaveFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveFileLinkTest, WritesTheFileTheNameLeadsToAndKeepsEveryLink) {
  GetParam().make(folder.Path());
  const fs::path saved = folder / GetParam().saved;
  const bool wasLink = fs::is_symlink(saved);

  EXPECT_EQ(Save(saved, kNew), std::nullopt);

  EXPECT_EQ(fixtures::ReadAll(folder / GetParam().target), kNew);
  EXPECT_EQ(fs::is_symlink(saved), wasLink);
  EXPECT_EQ(Tree(folder.Path()), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SaveFileLinkTest,
    ::testing::Values(
        LinkCase{"PlainFile", "file.udb", "file.udb", "file.udb", PlainFile},
        LinkCase{"LinkToFile", "link.udb", "real.udb", "link.udb real.udb", LinkToFile},
        LinkCase{"ChainAcrossFolders", "link.udb", "sub/real.udb",
                 "link.udb sub sub/hop.udb sub/real.udb", ChainAcrossFolders},
        LinkCase{"DanglingLink", "link.udb", "new.udb", "link.udb new.udb", DanglingLink}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- anything but a regular file is left alone ---------------------------------------------

class SaveFileSpecialTest : public SaveFileTest,
                            public ::testing::WithParamInterface<fixtures::SpecialFile> {};

TEST_P(SaveFileSpecialTest, IsRefusedAtOnceAndLeftAsItWas) {
  if (GetParam().needsRoot && !fixtures::RunningAsRoot()) GTEST_SKIP() << "only root makes devices";
  const fs::path path = folder / "x.udb";
  ASSERT_TRUE(GetParam().make(path));
  const fs::file_type type = fs::status(path).type();
  const std::string tree = Tree(folder.Path());

  alarm(10);  // a save that blocks ends the test as a failure
  EXPECT_EQ(Save(path, kNew), "It is not a regular file.");
  alarm(0);

  EXPECT_EQ(fs::status(path).type(), type);
  EXPECT_EQ(Tree(folder.Path()), tree);
}

INSTANTIATE_TEST_SUITE_P(Special, SaveFileSpecialTest,
                         ::testing::ValuesIn(fixtures::SpecialFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the replaced file keeps its owner, group and mode --------------------------------------

class SaveFileOwnerTest : public SaveFileTest,
                          public ::testing::WithParamInterface<fixtures::Ownership> {};

TEST_P(SaveFileOwnerTest, KeepsOwnerGroupAndEveryModeBit) {
  const fixtures::Ownership& c = GetParam();
  if (c.needsRoot && !fixtures::RunningAsRoot()) GTEST_SKIP() << "needs root to set up";
  const fs::path path = folder / "x.udb";
  fixtures::WriteAll(path, kOld);
  const uid_t user = c.needsRoot ? c.user : geteuid();
  const gid_t group = c.needsRoot ? c.group : getegid();
  ASSERT_EQ(chown(path.c_str(), user, group), 0);
  ASSERT_EQ(chmod(path.c_str(), c.mode), 0);

  EXPECT_EQ(Save(path, kNew), std::nullopt);

  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(fixtures::ReadAll(path), kNew);
  EXPECT_EQ(after.st_uid, user);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, c.mode);
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveFileOwnerTest, ::testing::ValuesIn(fixtures::Ownerships()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, ANewFileGetsTheModeTheUserMaskAllows) {
  const mode_t previous = umask(027);
  const std::optional<std::string> failure = Save(folder / "x.udb", kNew);
  umask(previous);
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(fs::status(folder / "x.udb").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---- a folder where no temporary file can be made -------------------------------------------

struct InPlaceCase {
  const char* name;
  mode_t fileMode;
  rlim_t sizeLimit;    // the largest file the saver may write, as on a nearly full disk
  bool saved;          // the new content is expected in the file
  const char* reason;  // the failure expected, or nothing
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

class SaveFileInPlaceTest : public SaveFileTest,
                            public ::testing::WithParamInterface<InPlaceCase> {};

// The file belongs to the unprivileged user, the folder does not let that user add a file.
TEST_P(SaveFileInPlaceTest, WritesAWritableFileDirectlyAndNothingElse) {
  const InPlaceCase& c = GetParam();
  const fs::path locked = folder / "locked";
  const fs::path path = locked / "x.udb";
  fs::create_directory(locked);
  fixtures::WriteAll(path, kOld);
  ASSERT_TRUE(fixtures::LockInItsFolder(path, c.fileMode));
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const std::string content = kNew + std::string(4096, 'x');

  const auto failure = fixtures::RunInChild(
      [&] {
        const rlimit limit{c.sizeLimit, c.sizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);  // going past the limit then fails with EFBIG
        return Save(path, content).value_or("");
      },
      fixtures::RunAs::Unprivileged);

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, c.reason);
  EXPECT_EQ(fixtures::ReadAll(path), c.saved ? content : kOld);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(Tree(locked), "x.udb");
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, SaveFileInPlaceTest,
    ::testing::Values(InPlaceCase{"WritableFile", 0644, RLIM_INFINITY, true, ""},
                      InPlaceCase{"ReadOnlyFile", 0444, RLIM_INFINITY, false, "Permission denied"},
                      InPlaceCase{"DiskTooSmall", 0644, 1000, false, "File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a flush or a rename that fails --------------------------------------------------------

struct CommitCase {
  const char* name;
  const char* variable;  // the fault shim's switch
};

void PrintTo(const CommitCase& c, std::ostream* out) { *out << c.name; }

class SaveFileCommitTest : public SaveFileTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(SaveFileCommitTest, FailsAndKeepsTheOldFileWithoutDebris) {
  const fs::path path = folder / "x.udb";
  fixtures::WriteAll(path, kOld);
  setenv("FAULTSHIM_PATH", "x.udb", 1);
  setenv(GetParam().variable, "5", 1);  // EIO

  EXPECT_EQ(Save(path, kNew), "Input/output error");

  EXPECT_EQ(fixtures::ReadAll(path), kOld);
  EXPECT_EQ(Tree(folder.Path()), "x.udb");
}

INSTANTIATE_TEST_SUITE_P(Commit, SaveFileCommitTest,
                         ::testing::Values(CommitCase{"Flush", "FAULTSHIM_SYNC"},
                                           CommitCase{"Rename", "FAULTSHIM_RENAME"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
