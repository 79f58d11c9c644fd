// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file's whole content: what may be replaced is replaced only once complete and
// keeps what made it the user's; anything else is left exactly as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "SaveText.h"
#include "support/FileFixtures.h"

namespace fs = std::filesystem;

namespace {

// Every name under `folder`, relative to it, sorted: a temporary file left behind shows here.
std::string treeOf(const fs::path& folder) {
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
    for (const char* name : {"FAULTSHIM_PATH", "FAULTSHIM_SYNC", "FAULTSHIM_RENAME",
                             "FAULTSHIM_TMPFILE", "FAULTSHIM_CHOWN", "FAULTSHIM_TRUNCATE"})
      unsetenv(name);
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

void plainFile(const fs::path& dir) { fixtures::writeAll(dir / "file.udb", kOld); }

void linkToFile(const fs::path& dir) {
  fixtures::writeAll(dir / "real.udb", kOld);
  fixtures::makeLink(dir / "link.udb", "real.udb");
}

void chainAcrossFolders(const fs::path& dir) {
  fs::create_directory(dir / "sub");
  fixtures::writeAll(dir / "sub/real.udb", kOld);
  fixtures::makeLink(dir / "sub/hop.udb", "real.udb");
  fixtures::makeLink(dir / "link.udb", "sub/hop.udb");
}

void danglingLink(const fs::path& dir) { fixtures::makeLink(dir / "link.udb", "new.udb"); }

class SaveFileLinkTest : public SaveFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveFileLinkTest, WritesTheFileTheNameLeadsToAndKeepsEveryLink) {
  GetParam().make(folder.path());
  const fs::path saved = folder / GetParam().saved;
  const bool wasLink = fs::is_symlink(saved);

  EXPECT_EQ(save(saved, kNew), std::nullopt);

  EXPECT_EQ(fixtures::readAll(folder / GetParam().target), kNew);
  EXPECT_EQ(fs::is_symlink(saved), wasLink);
  EXPECT_EQ(treeOf(folder.path()), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SaveFileLinkTest,
    ::testing::Values(
        LinkCase{"PlainFile", "file.udb", "file.udb", "file.udb", plainFile},
        LinkCase{"LinkToFile", "link.udb", "real.udb", "link.udb real.udb", linkToFile},
        LinkCase{"ChainAcrossFolders", "link.udb", "sub/real.udb",
                 "link.udb sub sub/hop.udb sub/real.udb", chainAcrossFolders},
        LinkCase{"DanglingLink", "link.udb", "new.udb", "link.udb new.udb", danglingLink}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- anything but a regular file is left alone ---------------------------------------------

class SaveFileSpecialTest : public SaveFileTest,
                            public ::testing::WithParamInterface<fixtures::SpecialFile> {};

TEST_P(SaveFileSpecialTest, IsRefusedAtOnceAndLeftAsItWas) {
  if (GetParam().needsRoot && !fixtures::runningAsRoot()) GTEST_SKIP() << "only root makes devices";
  const fs::path path = folder / "x.udb";
  ASSERT_TRUE(GetParam().make(path));
  const fs::file_type type = fs::status(path).type();
  const std::string tree = treeOf(folder.path());

  alarm(10);  // a save that blocks ends the test as a failure
  EXPECT_EQ(save(path, kNew), "It is not a regular file.");
  alarm(0);

  EXPECT_EQ(fs::status(path).type(), type);
  EXPECT_EQ(treeOf(folder.path()), tree);
}

INSTANTIATE_TEST_SUITE_P(Special, SaveFileSpecialTest,
                         ::testing::ValuesIn(fixtures::specialFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the replaced file keeps its owner, group and mode --------------------------------------

class SaveFileOwnerTest : public SaveFileTest,
                          public ::testing::WithParamInterface<fixtures::Ownership> {};

TEST_P(SaveFileOwnerTest, KeepsOwnerGroupAndEveryModeBit) {
  const fixtures::Ownership& c = GetParam();
  if (c.needsRoot && !fixtures::runningAsRoot()) GTEST_SKIP() << "needs root to set up";
  const fs::path path = folder / "x.udb";
  fixtures::writeAll(path, kOld);
  const uid_t user = c.needsRoot ? c.user : geteuid();
  const gid_t group = c.needsRoot ? c.group : getegid();
  ASSERT_EQ(chown(path.c_str(), user, group), 0);
  ASSERT_EQ(chmod(path.c_str(), c.mode), 0);

  EXPECT_EQ(save(path, kNew), std::nullopt);

  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(after.st_uid, user);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, c.mode);
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveFileOwnerTest, ::testing::ValuesIn(fixtures::ownerships()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, ANewFileGetsTheModeTheUserMaskAllows) {
  const mode_t previous = umask(027);
  const std::optional<std::string> failure = save(folder / "x.udb", kNew);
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
  fixtures::writeAll(path, kOld);
  ASSERT_TRUE(fixtures::lockInItsFolder(path, c.fileMode));
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const std::string content = kNew + std::string(4096, 'x');

  const auto failure = fixtures::runInChild(
      [&] {
        const rlimit limit{c.sizeLimit, c.sizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);  // going past the limit then fails with EFBIG
        return save(path, content).value_or("");
      },
      fixtures::RunAs::kUnprivileged);

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, c.reason);
  EXPECT_EQ(fixtures::readAll(path), c.saved ? content : kOld);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(treeOf(locked), "x.udb");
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
  fixtures::writeAll(path, kOld);
  // The new content has no name until it is complete, so every file of the folder is hit.
  setenv("FAULTSHIM_PATH", folder.path().c_str(), 1);
  setenv(GetParam().variable, "5", 1);  // EIO

  EXPECT_EQ(save(path, kNew), "Input/output error");

  EXPECT_EQ(fixtures::readAll(path), kOld);
  EXPECT_EQ(treeOf(folder.path()), "x.udb");
}

INSTANTIATE_TEST_SUITE_P(Commit, SaveFileCommitTest,
                         ::testing::Values(CommitCase{"Flush", "FAULTSHIM_SYNC"},
                                           CommitCase{"Rename", "FAULTSHIM_RENAME"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a replacement only where it loses nothing; in place otherwise ---------------------------

ino_t inodeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(SaveFileTest, AFileWithASecondNameIsWrittenInPlaceSoBothNamesSeeTheNewContent) {
  const fs::path path = folder / "mst9.udb";
  fixtures::writeAll(path, kOld);
  fs::create_hard_link(path, folder / "backup.udb");

  EXPECT_EQ(save(path, kNew), std::nullopt);

  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(fixtures::readAll(folder / "backup.udb"), kNew);
  EXPECT_EQ(inodeOf(path), inodeOf(folder / "backup.udb"));
  EXPECT_EQ(treeOf(folder.path()), "backup.udb mst9.udb");
}

// An ACL as the system stores it: a version, then (tag, permissions, id) entries by tag.
std::string acl(std::initializer_list<std::array<unsigned, 3>> entries) {
  std::string bytes{2, 0, 0, 0};
  for (const auto& [tag, perms, id] : entries) {
    for (unsigned value : {tag, tag >> 8, perms, perms >> 8, id, id >> 8, id >> 16, id >> 24})
      bytes += static_cast<char>(value & 0xFF);
  }
  return bytes;
}

constexpr unsigned kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 0x10, kOther = 0x20;
constexpr unsigned kNoId = 0xFFFFFFFF;

// User 1000 may read and write, the owning group only read, the mask lets both through.
const std::string kSharedAcl = acl({{kUserObj, 6, kNoId},
                                    {kUser, 6, 1000},
                                    {kGroupObj, 4, kNoId},
                                    {kMask, 6, kNoId},
                                    {kOther, 0, kNoId}});

bool setAttribute(const fs::path& path, const char* name, const std::string& value) {
  return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

std::map<std::string, std::string> attributes(const fs::path& path) {
  std::map<std::string, std::string> attributes;
  std::string names(4096, '\0');
  const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
  for (std::size_t at = 0; size > 0 && at < static_cast<std::size_t>(size);) {
    const std::string name = names.c_str() + at;
    std::string value(4096, '\0');
    const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    attributes[name] = value.substr(0, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    at += name.size() + 1;
  }
  return attributes;
}

TEST_F(SaveFileTest, TheAclAndExtendedAttributesOfTheFileSurviveTheSave) {
  const fs::path path = folder / "x.udb";
  fixtures::writeAll(path, kOld);
  if (!setAttribute(path, "user.origin", "phone") ||
      !setAttribute(path, "system.posix_acl_access", kSharedAcl))
    GTEST_SKIP() << "the temporary folder's file system takes no ACL or user attribute";
  const auto before = attributes(path);
  ASSERT_EQ(fs::status(path).permissions(), fs::perms(0660));

  EXPECT_EQ(save(path, kNew), std::nullopt);

  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(attributes(path), before);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0660));
  EXPECT_EQ(treeOf(folder.path()), "x.udb");
}

TEST_F(SaveFileTest, AFolderDefaultAclAddsNothingToAFileThatHadNone) {
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  const std::string inherited = acl({{kUserObj, 7, kNoId},
                                     {kUser, 7, 1000},
                                     {kGroupObj, 5, kNoId},
                                     {kMask, 7, kNoId},
                                     {kOther, 5, kNoId}});
  fixtures::writeAll(shared / "x.udb", kOld);
  fs::permissions(shared / "x.udb", fs::perms(0600));
  if (!setAttribute(shared, "system.posix_acl_default", inherited))
    GTEST_SKIP() << "the temporary folder's file system takes no ACL";

  EXPECT_EQ(save(shared / "x.udb", kNew), std::nullopt);

  EXPECT_EQ(fixtures::readAll(shared / "x.udb"), kNew);
  EXPECT_EQ(attributes(shared / "x.udb"), (std::map<std::string, std::string>{}));
  EXPECT_EQ(fs::status(shared / "x.udb").permissions(), fs::perms(0600));
}

// A writable file of user 1000 in a folder that everyone may write, saved by nobody, who
// cannot give a new file to user 1000: written in place, it stays theirs.
struct ForeignCase {
  const char* name;
  mode_t folderMode;
};

void PrintTo(const ForeignCase& c, std::ostream* out) { *out << c.name; }

class SaveFileForeignTest : public SaveFileTest,
                            public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(SaveFileForeignTest, AnotherUsersWritableFileStaysTheirs) {
  if (!fixtures::runningAsRoot()) GTEST_SKIP() << "needs root to give the file to user 1000";
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  const fs::path path = shared / "x.udb";
  fixtures::writeAll(path, kOld);
  ASSERT_EQ(chown(path.c_str(), 1000, 1000), 0);
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(shared.c_str(), GetParam().folderMode), 0);
  fixtures::openToEveryone(shared);
  const ino_t inode = inodeOf(path);

  const auto failure = fixtures::runInChild([&] { return save(path, kNew).value_or(""); },
                                            fixtures::RunAs::kUnprivileged);

  EXPECT_EQ(failure, "");
  EXPECT_EQ(fixtures::readAll(path), kNew);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, 1000u);
  EXPECT_EQ(after.st_gid, 1000u);
  EXPECT_EQ(after.st_mode & 07777, 0666u);
  EXPECT_EQ(after.st_ino, inode);
  EXPECT_EQ(treeOf(shared), "x.udb");
}

INSTANTIATE_TEST_SUITE_P(Foreign, SaveFileForeignTest,
                         ::testing::Values(ForeignCase{"SharedFolder", 0777},
                                           ForeignCase{"StickyFolder", 01777}),
                         [](const auto& info) { return std::string(info.param.name); });

// The attributes are read by name, so a file its owner may write but not read is replaced too.
TEST_F(SaveFileTest, AWriteOnlyFileOfTheSaverIsReplacedKeepingItsMode) {
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  const fs::path path = shared / "x.udb";
  fixtures::writeAll(path, kOld);
  ASSERT_EQ(chown(path.c_str(), fixtures::unprivilegedUser(), fixtures::unprivilegedGroup()), 0);
  ASSERT_EQ(chmod(path.c_str(), 0200), 0);
  ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
  fixtures::openToEveryone(shared);

  const auto failure = fixtures::runInChild([&] { return save(path, kNew).value_or(""); },
                                            fixtures::RunAs::kUnprivileged);

  EXPECT_EQ(failure, "");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0200));
  fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(treeOf(shared), "x.udb");
}

// A rename that the system refuses for the place, not for the disk, is not the end of it.
struct RefusedRenameCase {
  const char* name;
  const char* error;  // the fault shim's error number for the rename
};

void PrintTo(const RefusedRenameCase& c, std::ostream* out) { *out << c.name; }

class SaveFileRefusedRenameTest : public SaveFileTest,
                                  public ::testing::WithParamInterface<RefusedRenameCase> {};

TEST_P(SaveFileRefusedRenameTest, WritesInPlaceInstead) {
  const fs::path path = folder / "x.udb";
  fixtures::writeAll(path, kOld);
  const ino_t inode = inodeOf(path);
  setenv("FAULTSHIM_PATH", "x.udb", 1);
  setenv("FAULTSHIM_RENAME", GetParam().error, 1);

  EXPECT_EQ(save(path, kNew), std::nullopt);

  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(inodeOf(path), inode);
  EXPECT_EQ(treeOf(folder.path()), "x.udb");
}

INSTANTIATE_TEST_SUITE_P(RefusedRename, SaveFileRefusedRenameTest,
                         ::testing::Values(RefusedRenameCase{"Busy", "16"},
                                           RefusedRenameCase{"NotPermitted", "1"},
                                           RefusedRenameCase{"AcrossDevices", "18"}),
                         [](const auto& info) { return std::string(info.param.name); });

// As in containers: the file is a mount of another, which no rename may replace.
TEST_F(SaveFileTest, ABindMountedFileIsWrittenThroughTheMount) {
  const fs::path path = folder / "x.udb";
  const fs::path source = folder / "source.udb";
  fixtures::writeAll(path, "");
  fixtures::writeAll(source, kOld);
  if (::mount(source.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "this process may not bind-mount a file: " << std::strerror(errno);

  const std::optional<std::string> failure = save(path, kNew);
  const std::string seen = fixtures::readAll(path);
  ::umount2(path.c_str(), MNT_DETACH);

  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(seen, kNew);
  EXPECT_EQ(fixtures::readAll(source), kNew);
  EXPECT_EQ(treeOf(folder.path()), "source.udb x.udb");
}

// ---- temporary names fit the folder ----------------------------------------------------------

struct LongNameCase {
  const char* name;
  bool exists;
  bool unnamedRefused;  // the system offers no unnamed file, so the new content gets a name
};

void PrintTo(const LongNameCase& c, std::ostream* out) { *out << c.name; }

class SaveFileLongNameTest : public SaveFileTest,
                             public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(SaveFileLongNameTest, ANameOfTheFolderLimitIsSaved) {
  const long limit = pathconf(folder.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(limit, 4);
  const std::string name = std::string(static_cast<std::size_t>(limit) - 4, 'n') + ".udb";
  const fs::path path = folder.path() / name;
  if (GetParam().exists) fixtures::writeAll(path, kOld);
  if (GetParam().unnamedRefused) setenv("FAULTSHIM_TMPFILE", "95", 1);  // EOPNOTSUPP

  EXPECT_EQ(save(path, kNew), std::nullopt);

  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(treeOf(folder.path()), name);
}

INSTANTIATE_TEST_SUITE_P(LongName, SaveFileLongNameTest,
                         ::testing::Values(LongNameCase{"NewFile", false, false},
                                           LongNameCase{"ExistingFile", true, false},
                                           LongNameCase{"NewFileNamedAtOnce", false, true},
                                           LongNameCase{"ExistingFileNamedAtOnce", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a save killed at any moment -------------------------------------------------------------

// Saves two images in turn for ever; tells `ready` once the first save is through.
[[noreturn]] void saveForEver(const fs::path& path, const std::string& a, const std::string& b,
                              int ready) {
  for (unsigned n = 0;; ++n) {
    save(path, n % 2 == 0 ? b : a);
    if (n == 0 && ::write(ready, "r", 1) != 1) ::_exit(1);
  }
}

TEST_F(SaveFileTest, SixtyKillsLeaveAWholeImageEachTimeAndAtMostTwoLeftovers) {
  const fs::path path = folder / "x.udb";
  const std::string a(4096, 'a'), b(4096, 'b');
  fixtures::writeAll(path, a);
  std::mt19937 pick(std::random_device{}());
  for (int kill = 0; kill < 60; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      saveForEver(path, a, b, ready[1]);
    }
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::usleep(pick() % 3000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const std::string content = fixtures::readAll(path);
    EXPECT_TRUE(content == a || content == b)
        << "after kill " << kill << ": " << content.size() << " bytes";
  }
  EXPECT_LE(std::distance(fs::directory_iterator(folder.path()), {}), 3) << treeOf(folder.path());
}

// A save clears away what saves of the same file that were killed left, and nothing else:
// not a save still under way (it holds its file locked), not the user's own files.
TEST_F(SaveFileTest, ASaveRemovesOnlyWhatKilledSavesOfTheSameFileLeft) {
  const fs::path path = folder / "x.udb";
  fixtures::writeAll(path, kOld);
  const char* kept[] = {"x.udb.backup", "x.udb.quillix-short", "y.udb.quillix-Ab3dE9",
                        "x.udb.quillix-InUse9"};
  for (const char* name : kept) fixtures::writeAll(folder / name, kOld);
  fixtures::writeAll(folder / "x.udb.quillix-Ab3dE9", kNew);
  const int inUse = ::open((folder / "x.udb.quillix-InUse9").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(inUse, LOCK_EX), 0);

  EXPECT_EQ(save(path, kNew), std::nullopt);
  ::close(inUse);

  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(treeOf(folder.path()),
            "x.udb x.udb.backup x.udb.quillix-InUse9 x.udb.quillix-short y.udb.quillix-Ab3dE9");
}

// ---- file systems that keep no owners or refuse length changes -----------------------------

// As a FAT card through FUSE answers: fchown "not implemented" or "not permitted" even for the
// owner the file already has, ftruncate "not permitted".
struct NoOwnersCase {
  const char* name;
  const char* chownError;  // the fault shim's error numbers, or nullptr
  const char* truncateError;
  bool secondName;      // a hard link, so that the file is written in place
  const char* content;  // what is saved over kOld
  const char* failure;  // nullptr when the save succeeds
};

void PrintTo(const NoOwnersCase& c, std::ostream* out) { *out << c.name; }

class SaveFileNoOwnersTest : public SaveFileTest,
                             public ::testing::WithParamInterface<NoOwnersCase> {};

TEST_P(SaveFileNoOwnersTest, SavesWhereNothingIsLostAndFailsOnlyWhereTheFileIsNotTheNewContent) {
  const NoOwnersCase& c = GetParam();
  const fs::path path = folder / "x.udb";
  fixtures::writeAll(path, kOld);
  fs::permissions(path, fs::perms(0600));  // what the new file gets
  if (c.secondName) fs::create_hard_link(path, folder / "y.udb");
  fixtures::writeAll(folder / "x.udb.quillix-Ab3dE9", "left by a killed save");
  const ino_t inode = inodeOf(path);
  setenv("FAULTSHIM_PATH", folder.path().c_str(), 1);
  if (c.chownError) setenv("FAULTSHIM_CHOWN", c.chownError, 1);
  if (c.truncateError) setenv("FAULTSHIM_TRUNCATE", c.truncateError, 1);

  const std::optional<std::string> failure = save(path, c.content);

  EXPECT_EQ(failure.value_or("saved"), c.failure ? c.failure : "saved");
  EXPECT_EQ(fixtures::readAll(path), c.failure ? kOld : c.content);
  EXPECT_EQ(inodeOf(path) == inode, c.secondName) << "replaced by a rename unless it has two names";
  // A failed save leaves the leftover to the next one.
  const std::string leftover = c.failure ? " x.udb.quillix-Ab3dE9" : "";
  EXPECT_EQ(treeOf(folder.path()), "x.udb" + leftover + (c.secondName ? " y.udb" : ""));
}

const std::string kLonger = kOld + " and then some";

INSTANTIATE_TEST_SUITE_P(
    NoOwners, SaveFileNoOwnersTest,
    ::testing::Values(NoOwnersCase{"ChownNotImplemented", "38", nullptr, false, kNew.c_str(),
                                   nullptr},
                      NoOwnersCase{"ChownNotPermitted", "1", nullptr, false, kNew.c_str(), nullptr},
                      NoOwnersCase{"NoOwnersNoTruncation", "38", "1", false, kNew.c_str(), nullptr},
                      NoOwnersCase{"InPlaceLongerWithoutTruncation", nullptr, "1", true,
                                   kLonger.c_str(), nullptr},
                      NoOwnersCase{"InPlaceSameLengthWithoutTruncation", nullptr, "1", true,
                                   kOld.c_str(), nullptr},
                      NoOwnersCase{"InPlaceShorterWithoutTruncation", nullptr, "1", true,
                                   kNew.c_str(), "Operation not permitted"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the owner would change, a refused fchown still means "not without loss".
TEST_F(SaveFileTest, AnotherUsersFileStaysTheirsWhereTheOwnerCannotBeGiven) {
  if (!fixtures::runningAsRoot()) GTEST_SKIP() << "needs root to give the file to user 1000";
  const fs::path path = folder / "x.udb";
  fixtures::writeAll(path, kOld);
  ASSERT_EQ(chown(path.c_str(), 1000, 1000), 0);
  const ino_t inode = inodeOf(path);
  setenv("FAULTSHIM_PATH", folder.path().c_str(), 1);
  setenv("FAULTSHIM_CHOWN", "1", 1);

  EXPECT_EQ(save(path, kNew), std::nullopt);

  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(fixtures::readAll(path), kNew);
  EXPECT_EQ(after.st_uid, 1000u);
  EXPECT_EQ(after.st_ino, inode);
}

// A real FAT file system: the file keeps its name as listed, whatever spelling it is saved by,
// and what a killed save left goes.
TEST_F(SaveFileTest, OnAFatCardTheListedNameStaysAndLeftoversGo) {
  fixtures::FatMount card(folder / "card");
  if (!card.unavailable().empty()) GTEST_SKIP() << card.unavailable();
  fixtures::writeAll(card.path() / "MST9.UDB", kOld);
  fixtures::writeAll(card.path() / "MST9.UDB.quillix-Ab3dE9", "left by a killed save");

  for (const char* spelling : {"mst9.udb", "Mst9.Udb", "MST9.UDB"}) {
    const std::string content = kNew + spelling;
    EXPECT_EQ(save(card.path() / spelling, content), std::nullopt) << spelling;
    EXPECT_EQ(fixtures::readAll(card.path() / "MST9.UDB"), content) << spelling;
    EXPECT_EQ(treeOf(card.path()), "MST9.UDB") << spelling;
  }
}

}  // namespace
