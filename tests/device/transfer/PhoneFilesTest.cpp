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

// Checks how phone files are read, moved, deleted, searched for and recognised by name. The
// fixture's tests put files straight into root's folder, which the phone functions reach through
// link as paths such as \mst9.udb. Settings make the simulator fail, misreport or shorten chosen
// calls, and each test compares the function's answer with what the folder really holds. Some
// tests end with a setting still on, so SetUp clears them before the next one starts.
class PhoneFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"FAKE_RAPI_FAIL", "FAKE_RAPI_LIE", "FAKE_RAPI_LIE_PATH", "FAKE_RAPI_READ_CAP",
          "FAKE_RAPI_REPORTED_SIZE", "FAKE_RAPI_DROP_AFTER"})
      clearSetting(name);
  }
  void put(const std::string& name, const std::string& bytes) {
    // Binary mode keeps Windows from turning a \n byte into two; the temporary stream closes at
    // the end of the statement, so the file is complete before a phone function looks at it.
    std::ofstream(root.path() / name, std::ios::binary) << bytes;
  }
  bool has(const std::string& name) const { return std::filesystem::exists(root.path() / name); }

  PhoneFolder root;
  RapiLink link;
};

struct CapCase {
  const char* cap;
  // Null leaves the size setting cleared, so the file's real size counts.
  const char* reported;
  phone::FileResult result;
};

class PhoneReadTest : public PhoneFilesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PhoneReadTest, ReadsUntilTheReportedSize) {
  const std::string bytes(4096, '\x5a');
  put("mst9.udb", bytes);
  setSetting("FAKE_RAPI_READ_CAP", GetParam().cap);
  if (GetParam().reported) setSetting("FAKE_RAPI_REPORTED_SIZE", GetParam().reported);
  QByteArray read;
  EXPECT_EQ(phone::readWholeFile(link, u"\\mst9.udb", read), GetParam().result);
  if (GetParam().result == phone::FileResult::kRead) {
    EXPECT_EQ(read.toStdString(), bytes);
  }
}

// Against the 4096 bytes, cap 4095 leaves a single byte for a second read, and cap 3 ends on one
// byte after 1365 full reads. A reported 4097 is one byte more than exists, so the read must fail,
// not pass off a short file as whole.
INSTANTIATE_TEST_SUITE_P(Caps, PhoneReadTest,
                         ::testing::Values(CapCase{"1", nullptr, phone::FileResult::kRead},
                                           CapCase{"3", nullptr, phone::FileResult::kRead},
                                           CapCase{"4095", nullptr, phone::FileResult::kRead},
                                           CapCase{"4096", nullptr, phone::FileResult::kRead},
                                           CapCase{"1000", "4097", phone::FileResult::kFailed}));

TEST_F(PhoneFilesTest, MissingFileIsToldFromAFailedRead) {
  QByteArray read;
  EXPECT_EQ(phone::readWholeFile(link, u"\\mst9.udb", read), phone::FileResult::kMissing);
  setSetting("FAKE_RAPI_FAIL", "CeCreateFile:5");
  EXPECT_EQ(phone::readWholeFile(link, u"\\mst9.udb", read), phone::FileResult::kFailed);
}

// LIE carries the call out but reports an error, so the answer must still be true; FAIL leaves the
// file where it was. The steps build on each other: a becomes b, b survives the failed move to c,
// then goes.
TEST_F(PhoneFilesTest, MovesAndDeletesAreJudgedByWhatThePhoneHolds) {
  put("a", "x");
  setSetting("FAKE_RAPI_LIE", "CeMoveFile:5");
  EXPECT_TRUE(phone::moved(link, u"\\a", u"\\b"));
  clearSetting("FAKE_RAPI_LIE");
  setSetting("FAKE_RAPI_FAIL", "CeMoveFile:5");
  EXPECT_FALSE(phone::moved(link, u"\\b", u"\\c"));
  EXPECT_TRUE(has("b"));
  clearSetting("FAKE_RAPI_FAIL");
  setSetting("FAKE_RAPI_LIE", "CeDeleteFile:5");
  EXPECT_TRUE(phone::deleted(link, u"\\b"));
  EXPECT_FALSE(has("b"));
  put("d", "x");
  setSetting("FAKE_RAPI_FAIL", "CeDeleteFile:5");
  EXPECT_FALSE(phone::deleted(link, u"\\d"));
  EXPECT_EQ(phone::look(link, u"\\d"), phone::Presence::kPresent);
  EXPECT_EQ(phone::look(link, u"\\e"), phone::Presence::kAbsent);
}

TEST_F(PhoneFilesTest, SearchListsTheMatchingNamesOrFails) {
  std::vector<phone::FoundFile> found;
  EXPECT_TRUE(phone::findFiles(link, u"\\mst9*", found));
  EXPECT_TRUE(found.empty());
  put("mst9.udb", "");
  put("mst9-12.old", "");
  put("other.udb", "");
  ASSERT_TRUE(phone::findFiles(link, u"\\mst9*", found));
  ASSERT_EQ(found.size(), 2u);
  // Listed first though written second: '-' sorts before '.'.
  EXPECT_EQ(found[0].name, u"mst9-12.old");
  EXPECT_EQ(found[1].name, u"mst9.udb");
  // The search breaks off after it has begun, and a partial list must not count as success.
  setSetting("FAKE_RAPI_FAIL", "CeFindNextFile:31");
  EXPECT_FALSE(phone::findFiles(link, u"\\mst9*", found));
}

TEST(PhoneNamesTest, OnlyTheProgramsOwnReplaceNames) {
  // One or two groups of digits, either ending, in any letter case.
  for (const char16_t* name : {u"mst9-1.new", u"mst9-123.old", u"MST9-4-2.OLD"})
    EXPECT_TRUE(phone::isReplaceName(name)) << QString::fromStdU16String(name).toStdString();
  for (const char16_t* name :
       {u"mst9.udb", u"mst9-1.udb", u"mst9-a.old", u"mst9-.new", u"xmst9-1.old", u"mst9-1.old.x",
        u"mst9-1-2-3.old", u"mst9-1-.new", u"mst9--1.new"})
    EXPECT_FALSE(phone::isReplaceName(name)) << QString::fromStdU16String(name).toStdString();
  EXPECT_TRUE(phone::isAsideName(u"mst9-1-2.old"));
  EXPECT_FALSE(phone::isAsideName(u"mst9-1-2.new"));
}

}  // namespace
