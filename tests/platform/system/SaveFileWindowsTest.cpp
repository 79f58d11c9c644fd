// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file on Windows: the new content replaces the old only once complete, the file keeps
// its attributes, access list and every name, and nothing else in the folder is touched.
#include <windows.h>
// after windows.h, which they need
#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SaveText.h"
#include "platform/system/WindowsPath.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::optional<std::string> contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name in the folder, sorted: a temporary file left behind shows here.
std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The file's access list in the system's own notation.
std::wstring accessList(const fs::path& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
    return L"(unreadable)";
  wchar_t* text = nullptr;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                       DACL_SECURITY_INFORMATION, &text, nullptr);
  std::wstring list = text ? text : L"(none)";
  LocalFree(text);
  LocalFree(descriptor);
  return list;
}

bool setAccessList(const fs::path& path, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                            nullptr))
    return false;
  const bool set = SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
  LocalFree(descriptor);
  return set;
}

DWORD linkCount(const fs::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  BY_HANDLE_FILE_INFORMATION information{};
  GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  return information.nNumberOfLinks;
}

class SaveFileWindowsTest : public ::testing::Test {
 protected:
  fs::path file() const { return folder.path() / "file.udb"; }

  TemporaryFolder folder;
};

TEST_F(SaveFileWindowsTest, ANewFileIsMadeWithNothingBesideIt) {
  EXPECT_EQ(save(file(), kNew), std::nullopt);
  EXPECT_EQ(contents(file()), kNew);
  EXPECT_EQ(names(folder.path()), std::vector<std::string>{"file.udb"});
}

TEST_F(SaveFileWindowsTest, TheUsersOtherFilesOfLikeNamesAreNeverTouched) {
  writeAll(file(), kOld);
  for (const char* name : {"file.udb.new", "file.udb.tmp", "file.udb.quillix-"})
    writeAll(folder.path() / name, name);

  EXPECT_EQ(save(file(), kNew), std::nullopt);

  EXPECT_EQ(contents(file()), kNew);
  for (const char* name : {"file.udb.new", "file.udb.tmp", "file.udb.quillix-"})
    EXPECT_EQ(contents(folder.path() / name), name);
  EXPECT_EQ(names(folder.path()).size(), 4u) << "nothing is left behind";
}

TEST_F(SaveFileWindowsTest, TheFileKeepsItsAttributes) {
  writeAll(file(), kOld);
  ASSERT_TRUE(SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

  EXPECT_EQ(save(file(), kNew), std::nullopt);

  EXPECT_EQ(contents(file()), kNew);
  EXPECT_TRUE(GetFileAttributesW(file().c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(SaveFileWindowsTest, TheFileKeepsItsOwnAccessList) {
  writeAll(file(), kOld);
  // Everyone may read, the administrators do all; nothing is taken from the folder.
  const wchar_t kList[] = L"D:P(A;;FA;;;BA)(A;;FR;;;WD)";
  if (!setAccessList(file(), kList) || accessList(file()) != kList)
    GTEST_SKIP() << "this file system keeps no access list of a file's own: it reads back "
                 << accessList(file()).c_str();

  EXPECT_EQ(save(file(), kNew), std::nullopt);

  EXPECT_EQ(contents(file()), kNew);
  EXPECT_EQ(accessList(file()), kList);
}

TEST_F(SaveFileWindowsTest, AFileWithASecondNameIsWrittenSoBothNamesSeeTheNewContent) {
  writeAll(file(), kOld);
  const fs::path second = folder.path() / "second.udb";
  ASSERT_TRUE(CreateHardLinkW(second.c_str(), file().c_str(), nullptr));

  EXPECT_EQ(save(file(), kNew), std::nullopt);

  EXPECT_EQ(contents(file()), kNew);
  EXPECT_EQ(contents(second), kNew);
  EXPECT_EQ(linkCount(file()), 2u);
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"file.udb", "second.udb"}));
}

TEST_F(SaveFileWindowsTest, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  writeAll(file(), kOld);
  ASSERT_TRUE(SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_READONLY));

  EXPECT_NE(save(file(), kNew), std::nullopt);

  EXPECT_EQ(contents(file()), kOld);
  EXPECT_EQ(names(folder.path()), std::vector<std::string>{"file.udb"});
  SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// ---- a file that another program holds open ---------------------------------------------

struct HeldCase {
  const char* name;
  DWORD sharing;  // what the other program lets others do with the file
  bool saves;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class SaveFileHeldTest : public SaveFileWindowsTest,
                         public ::testing::WithParamInterface<HeldCase> {};

TEST_P(SaveFileHeldTest, IsWrittenWhereItSharesWritingAndOtherwiseLeftAsItWas) {
  writeAll(file(), kOld);
  const HANDLE held = CreateFileW(file().c_str(), GENERIC_READ, GetParam().sharing, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const std::optional<std::string> failure = save(file(), kNew);
  CloseHandle(held);

  EXPECT_EQ(failure == std::nullopt, GetParam().saves) << failure.value_or("saved");
  EXPECT_EQ(contents(file()), GetParam().saves ? kNew : kOld);
  EXPECT_EQ(names(folder.path()), std::vector<std::string>{"file.udb"});
}

INSTANTIATE_TEST_SUITE_P(Held, SaveFileHeldTest,
                         ::testing::Values(HeldCase{"SharesReadingAndWriting",
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE, true},
                                           HeldCase{"SharesReadingOnly", FILE_SHARE_READ, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- names as the folder lists them, and paths beyond the old limit ------------------------

TEST_F(SaveFileWindowsTest, TheFileKeepsItsListedNameWhateverSpellingSavesIt) {
  writeAll(folder.path() / "MST9.UDB", kOld);

  for (const char* spelling : {"mst9.udb", "Mst9.Udb", "MST9.UDB"}) {
    const std::string content = kNew + spelling;
    EXPECT_EQ(save(folder.path() / spelling, content), std::nullopt) << spelling;
    EXPECT_EQ(names(folder.path()), std::vector<std::string>{"MST9.UDB"}) << spelling;
    EXPECT_EQ(contents(folder.path() / "MST9.UDB"), content) << spelling;
  }
}

// The extended form of a full path, which every file call takes whatever its length.
fs::path extended(const fs::path& path) { return L"\\\\?\\" + path.native(); }

// The names in a folder of an extended path, which the standard library does not list.
std::vector<std::wstring> listedNames(const fs::path& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder / L"*").c_str(), &found);
  for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
    if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..")
      names.push_back(found.cFileName);
  }
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  return names;
}

// A folder of more than 300 characters, and in it a file saved new, then saved over, by its
// plain path.
TEST_F(SaveFileWindowsTest, AFileBeyondThe260CharacterLimitIsSavedNewAndOver) {
  fs::path deep = fs::absolute(folder.path());
  while (deep.native().size() < 300) {
    deep /= std::wstring(60, L'd');
    ASSERT_TRUE(CreateDirectoryW(extended(deep).c_str(), nullptr)) << GetLastError();
  }
  const fs::path file = deep / "mst9.udb";

  EXPECT_EQ(save(file, kOld), std::nullopt);
  EXPECT_EQ(contents(extended(file)), kOld);
  EXPECT_EQ(save(file, kNew), std::nullopt);
  EXPECT_EQ(contents(extended(file)), kNew);
  EXPECT_EQ(listedNames(extended(deep)), std::vector<std::wstring>{L"mst9.udb"});
}

// The form each path takes in the file calls: plain while a temporary name beside it stays
// within 259 characters, extended past that, from the full path the system makes of it.
struct PathFormCase {
  const char* name;
  std::wstring given;
  std::wstring used;
};

void PrintTo(const PathFormCase& c, std::ostream* out) { *out << c.name; }

class PathFormTest : public ::testing::TestWithParam<PathFormCase> {};

TEST_P(PathFormTest, IsExtendedOnlyPastTheLimit) {
  EXPECT_EQ(platform::forFileCalls(GetParam().given).native(), GetParam().used);
}

// "C:\" and a name of `length` characters in all.
std::wstring onDriveC(std::size_t length) { return L"C:\\" + std::wstring(length - 3, L'n'); }

INSTANTIATE_TEST_SUITE_P(
    Forms, PathFormTest,
    ::testing::Values(PathFormCase{"Short", L"C:\\a\\mst9.udb", L"C:\\a\\mst9.udb"},
                      PathFormCase{"JustWithinTheLimit", onDriveC(244), onDriveC(244)},
                      PathFormCase{"JustPastTheLimit", onDriveC(245), L"\\\\?\\" + onDriveC(245)},
                      PathFormCase{"LongWithDotsAndSlashes", L"C:/a/../" + onDriveC(300).substr(3),
                                   L"\\\\?\\" + onDriveC(300)},
                      PathFormCase{"LongOnAShare", L"\\\\server\\share\\" + std::wstring(300, L'n'),
                                   L"\\\\?\\UNC\\server\\share\\" + std::wstring(300, L'n')},
                      PathFormCase{"AlreadyExtended", L"\\\\?\\C:\\a", L"\\\\?\\C:\\a"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
