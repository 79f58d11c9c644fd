// SPDX-License-Identifier: GPL-3.0-or-later
// A phone that stops answering in the middle of a call: the transfer gives the call up as a
// lost link within the limit, says what a lost link leaves, and the window answers all the
// while; the next transfer puts right what was left.
#include <QElapsedTimer>
#include <QTest>
#include <chrono>

#include "DeviceWindowTest.h"
#include "device/rapi/RapiLink.h"

namespace {

using reports::Box;

constexpr std::chrono::milliseconds kLimit{300};
constexpr int kHangMs = 2000;  // the phone's answer, had anyone waited

struct HangCase {
  const char* name;
  bool send;
  const char* call;  // FAKE_RAPI_HANG
  const char* path;  // FAKE_RAPI_HANG_PATH
  Box box;
  const char* message;
  const char* status;  // null: the report leaves the status panel as it was
  const char* next;    // what the next receive loads
};

void PrintTo(const HangCase& c, std::ostream* out) { *out << c.name; }

class TransferHangTest : public DeviceWindowTest, public ::testing::WithParamInterface<HangCase> {
 protected:
  void SetUp() override {
    DeviceWindowTest::SetUp();
    RapiLink::setCallLimit(kLimit);
  }
  void TearDown() override {
    RapiLink::setCallLimit(std::chrono::seconds(30));
    DeviceWindowTest::TearDown();
  }
};

TEST_P(TransferHangTest, UnansweredCallEndsTheTransferAsALostLink) {
  const HangCase& c = GetParam();
  writeFile(phoneFile("Storage"), udb::oracleImage({u"before"}));
  qputenv("FAKE_RAPI_HANG", c.call);
  if (c.path) qputenv("FAKE_RAPI_HANG_PATH", c.path);
  qputenv("FAKE_RAPI_HANG_MS", QByteArray::number(kHangMs));
  typeText("after");

  QElapsedTimer clock;
  clock.start();
  c.send ? clickSaveToPhone() : clickOpenFromPhone();
  // The window takes a word while the phone keeps silent.
  QTest::qWait(static_cast<int>(kLimit.count() / 2));
  typeText("meanwhile");
  EXPECT_EQ(listedWords(), (std::vector<QString>{"after", "meanwhile"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, kHangMs));
  EXPECT_LT(clock.elapsed(), kHangMs);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].box, c.box);
  EXPECT_EQ(shown[0].text, c.message);
  if (c.status) {
    EXPECT_EQ(shown[0].status, c.status);
  }
  EXPECT_EQ(listedWords(), (std::vector<QString>{"after", "meanwhile"}));
  // Nothing more reached the phone after the call that hung, but the end of the connection,
  // which goes once that call has returned.
  ASSERT_TRUE(waitForUninit(1, 3 * kHangMs));
  const QStringList calls = loggedCalls();
  ASSERT_GE(calls.size(), 2);
  EXPECT_TRUE(calls[calls.size() - 2].startsWith(c.call)) << calls.join('|').toStdString();

  for (const char* name : {"FAKE_RAPI_HANG", "FAKE_RAPI_HANG_PATH"}) qunsetenv(name);
  shown.clear();
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit(2));
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{c.next});
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TransferHangTest,
    ::testing::Values(
        HangCase{"ReceiveRead", false, "CeReadFile", nullptr, Box::kPlain,
                 "Error: The connection to the Smartphone was lost while its dictionary was "
                 "being read.\r\nNothing was loaded; the Smartphone keeps its dictionary.",
                 "Failed to load Smartphone Dictionary", "before"},
        HangCase{"SendWrite", true, "CeWriteFile", nullptr, Box::kPlain,
                 "Failed to Write Dictionary to Phone", nullptr, "before"},
        // The move is made, its answer lost: the phone holds the new dictionary, and the old
        // one aside, which the next transfer keeps in the backups.
        HangCase{"SendMoveIn", true, "CeMoveFile", ".new", Box::kPlain,
                 "Error: The connection to the Smartphone was lost while the new dictionary was "
                 "being put in place; the Smartphone may hold either the old or the new "
                 "dictionary.\r\nThe next Open from Phone or Save to Phone puts back what was "
                 "interrupted.",
                 "Interrupted, phone may hold either dictionary", "after"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
