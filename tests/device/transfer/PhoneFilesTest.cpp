// SPDX-License-Identifier: GPL-3.0-or-later
// The phone-file code on its own, against the device simulator, without a window.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <string>

#include "device/transfer/PhoneFiles.h"
#include "support/PhoneFolder.h"

namespace {

class PhoneFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"FAKE_RAPI_FAIL", "FAKE_RAPI_LIE", "FAKE_RAPI_LIE_PATH", "FAKE_RAPI_READ_CAP",
          "FAKE_RAPI_REPORTED_SIZE", "FAKE_RAPI_DROP_AFTER"})
      ClearSetting(name);
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(root.path() / name, std::ios::binary) << bytes;
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(root.path() / name); }

  PhoneFolder root;
  RapiLink link;
};

struct CapCase {
  const char* cap;
  const char* reported;
  phone::FileResult result;
};

class PhoneReadTest : public PhoneFilesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PhoneReadTest, ReadsUntilTheReportedSize) {
  const std::string bytes(4096, '\x5a');
  Put("mst9.udb", bytes);
  SetSetting("FAKE_RAPI_READ_CAP", GetParam().cap);
  if (GetParam().reported) SetSetting("FAKE_RAPI_REPORTED_SIZE", GetParam().reported);
  QByteArray read;
  EXPECT_EQ(phone::ReadWholeFile(link, u"\\mst9.udb", read), GetParam().result);
  if (GetParam().result == phone::FileResult::Read) {
    EXPECT_EQ(read.toStdString(), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Caps, PhoneReadTest,
                         ::testing::Values(CapCase{"1", nullptr, phone::FileResult::Read},
                                           CapCase{"3", nullptr, phone::FileResult::Read},
                                           CapCase{"4095", nullptr, phone::FileResult::Read},
                                           CapCase{"4096", nullptr, phone::FileResult::Read},
                                           CapCase{"1000", "4097", phone::FileResult::Failed}));

TEST_F(PhoneFilesTest, MissingFileIsToldFromAFailedRead) {
  QByteArray read;
  EXPECT_EQ(phone::ReadWholeFile(link, u"\\mst9.udb", read), phone::FileResult::Missing);
  SetSetting("FAKE_RAPI_FAIL", "CeCreateFile:5");
  EXPECT_EQ(phone::ReadWholeFile(link, u"\\mst9.udb", read), phone::FileResult::Failed);
}

TEST_F(PhoneFilesTest, MovesAndDeletesAreJudgedByWhatThePhoneHolds) {
  Put("a", "x");
  SetSetting("FAKE_RAPI_LIE", "CeMoveFile:5");
  EXPECT_TRUE(phone::Moved(link, u"\\a", u"\\b"));
  ClearSetting("FAKE_RAPI_LIE");
  SetSetting("FAKE_RAPI_FAIL", "CeMoveFile:5");
  EXPECT_FALSE(phone::Moved(link, u"\\b", u"\\c"));
  EXPECT_TRUE(Has("b"));
  ClearSetting("FAKE_RAPI_FAIL");
  SetSetting("FAKE_RAPI_LIE", "CeDeleteFile:5");
  EXPECT_TRUE(phone::Deleted(link, u"\\b"));
  EXPECT_FALSE(Has("b"));
  Put("d", "x");
  SetSetting("FAKE_RAPI_FAIL", "CeDeleteFile:5");
  EXPECT_FALSE(phone::Deleted(link, u"\\d"));
  EXPECT_EQ(phone::Look(link, u"\\d"), phone::Presence::Present);
  EXPECT_EQ(phone::Look(link, u"\\e"), phone::Presence::Absent);
}

TEST_F(PhoneFilesTest, SearchListsTheMatchingNamesOrFails) {
  std::vector<phone::FoundFile> found;
  EXPECT_TRUE(phone::FindFiles(link, u"\\mst9*", found));
  EXPECT_TRUE(found.empty());
  Put("mst9.udb", "");
  Put("mst9-12.old", "");
  Put("other.udb", "");
  ASSERT_TRUE(phone::FindFiles(link, u"\\mst9*", found));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, u"mst9-12.old");
  EXPECT_EQ(found[1].name, u"mst9.udb");
  SetSetting("FAKE_RAPI_FAIL", "CeFindNextFile:31");
  EXPECT_FALSE(phone::FindFiles(link, u"\\mst9*", found));
}

TEST(PhoneNamesTest, OnlyTheProgramsOwnReplaceNames) {
  for (const char16_t* name : {u"mst9-1.new", u"mst9-123.old", u"MST9-4-2.OLD"})
    EXPECT_TRUE(phone::IsReplaceName(name)) << QString::fromStdU16String(name).toStdString();
  for (const char16_t* name :
       {u"mst9.udb", u"mst9-1.udb", u"mst9-a.old", u"mst9-.new", u"xmst9-1.old", u"mst9-1.old.x"})
    EXPECT_FALSE(phone::IsReplaceName(name)) << QString::fromStdU16String(name).toStdString();
  EXPECT_TRUE(phone::IsAsideName(u"mst9-1-2.old"));
  EXPECT_FALSE(phone::IsAsideName(u"mst9-1-2.new"));
}

}  // namespace
