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
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::optional<std::string> Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name in the folder, sorted: a temporary file left behind shows here.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The file's access list in the system's own notation.
std::wstring AccessList(const fs::path& path) {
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

bool SetAccessList(const fs::path& path, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                            nullptr))
    return false;
  const bool set = SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
  LocalFree(descriptor);
  return set;
}

DWORD LinkCount(const fs::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  BY_HANDLE_FILE_INFORMATION information{};
  GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  return information.nNumberOfLinks;
}

class SaveFileWindowsTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder.path() / "file.udb"; }

  TemporaryFolder folder;
};

TEST_F(SaveFileWindowsTest, ANewFileIsMadeWithNothingBesideIt) {
  EXPECT_EQ(Save(File(), kNew), std::nullopt);
  EXPECT_EQ(Contents(File()), kNew);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"file.udb"});
}

TEST_F(SaveFileWindowsTest, TheUsersOtherFilesOfLikeNamesAreNeverTouched) {
  WriteAll(File(), kOld);
  for (const char* name : {"file.udb.new", "file.udb.tmp", "file.udb.quillix-"})
    WriteAll(folder.path() / name, name);

  EXPECT_EQ(Save(File(), kNew), std::nullopt);

  EXPECT_EQ(Contents(File()), kNew);
  for (const char* name : {"file.udb.new", "file.udb.tmp", "file.udb.quillix-"})
    EXPECT_EQ(Contents(folder.path() / name), name);
  EXPECT_EQ(Names(folder.path()).size(), 4u) << "nothing is left behind";
}

TEST_F(SaveFileWindowsTest, TheFileKeepsItsAttributes) {
  WriteAll(File(), kOld);
  ASSERT_TRUE(SetFileAttributesW(File().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

  EXPECT_EQ(Save(File(), kNew), std::nullopt);

  EXPECT_EQ(Contents(File()), kNew);
  EXPECT_TRUE(GetFileAttributesW(File().c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(SaveFileWindowsTest, TheFileKeepsItsOwnAccessList) {
  WriteAll(File(), kOld);
  // Everyone may read, the administrators do all; nothing is taken from the folder.
  const wchar_t kList[] = L"D:P(A;;FA;;;BA)(A;;FR;;;WD)";
  if (!SetAccessList(File(), kList) || AccessList(File()) != kList)
    GTEST_SKIP() << "this file system keeps no access list of a file's own: it reads back "
                 << AccessList(File()).c_str();

  EXPECT_EQ(Save(File(), kNew), std::nullopt);

  EXPECT_EQ(Contents(File()), kNew);
  EXPECT_EQ(AccessList(File()), kList);
}

TEST_F(SaveFileWindowsTest, AFileWithASecondNameIsWrittenSoBothNamesSeeTheNewContent) {
  WriteAll(File(), kOld);
  const fs::path second = folder.path() / "second.udb";
  ASSERT_TRUE(CreateHardLinkW(second.c_str(), File().c_str(), nullptr));

  EXPECT_EQ(Save(File(), kNew), std::nullopt);

  EXPECT_EQ(Contents(File()), kNew);
  EXPECT_EQ(Contents(second), kNew);
  EXPECT_EQ(LinkCount(File()), 2u);
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"file.udb", "second.udb"}));
}

TEST_F(SaveFileWindowsTest, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  WriteAll(File(), kOld);
  ASSERT_TRUE(SetFileAttributesW(File().c_str(), FILE_ATTRIBUTE_READONLY));

  EXPECT_NE(Save(File(), kNew), std::nullopt);

  EXPECT_EQ(Contents(File()), kOld);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"file.udb"});
  SetFileAttributesW(File().c_str(), FILE_ATTRIBUTE_NORMAL);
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
  WriteAll(File(), kOld);
  const HANDLE held = CreateFileW(File().c_str(), GENERIC_READ, GetParam().sharing, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const std::optional<std::string> failure = Save(File(), kNew);
  CloseHandle(held);

  EXPECT_EQ(failure == std::nullopt, GetParam().saves) << failure.value_or("saved");
  EXPECT_EQ(Contents(File()), GetParam().saves ? kNew : kOld);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"file.udb"});
}

INSTANTIATE_TEST_SUITE_P(Held, SaveFileHeldTest,
                         ::testing::Values(HeldCase{"SharesReadingAndWriting",
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE, true},
                                           HeldCase{"SharesReadingOnly", FILE_SHARE_READ, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
