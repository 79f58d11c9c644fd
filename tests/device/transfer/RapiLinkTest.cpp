// SPDX-License-Identifier: GPL-3.0-or-later
// The link on its own against the device simulator: a call that does not answer in time is
// given up as a lost link, nothing more reaches the phone but the end of the connection, and
// the late answer touches nothing of the caller's.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "device/rapi/RapiLink.h"
#include "support/PhoneFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kLimit{200};

class RapiLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    callLog = root.path() / "calls.log";
    setSetting("FAKE_RAPI_LOG", callLog.string().c_str());
    std::ofstream(root.path() / "mst9.udb", std::ios::binary) << std::string(4096, 'w');
    RapiLink::setCallLimit(kLimit);
  }
  void TearDown() override {
    for (const char* name : {"FAKE_RAPI_LOG", "FAKE_RAPI_HANG", "FAKE_RAPI_HANG_MS"})
      clearSetting(name);
    RapiLink::setCallLimit(std::chrono::seconds(30));
  }
  std::string log() const {
    std::ifstream in(callLog);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  PhoneFolder root;
  std::filesystem::path callLog;
};

TEST_F(RapiLinkTest, CallThatDoesNotAnswerIsGivenUpAsALostLink) {
  setSetting("FAKE_RAPI_HANG", "CeReadFile");
  setSetting("FAKE_RAPI_HANG_MS", "1000");
  auto link = std::make_unique<RapiLink>();
  link->ceRapiInitEx(kLimit);
  const HANDLE file = link->ceCreateFile(u"\\mst9.udb", platform::kGenericRead,
                                         platform::kFileShareRead, platform::kOpenExisting, 0);
  ASSERT_NE(file, platform::kInvalidHandleValue);
  const auto start = Clock::now();
  {
    // The buffer is gone long before the library writes its late answer.
    auto buffer = std::make_unique<char[]>(4096);
    std::uint32_t read = 7;
    EXPECT_EQ(link->ceReadFile(file, buffer.get(), 4096, &read), 0);
    EXPECT_EQ(read, 7u);
  }
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, kLimit);
  EXPECT_LT(waited, milliseconds(900));
  EXPECT_TRUE(link->lost());
  EXPECT_EQ(link->ceGetLastError(), 1167u);
  EXPECT_EQ(link->ceCloseHandle(file), 0);
  const std::string before = log();
  EXPECT_EQ(before.find("CeCloseHandle"), std::string::npos) << before;
  // The connection still ends, once the call under way has returned; nobody waits for that.
  link->ceRapiUninit();
  link.reset();
  EXPECT_LT(Clock::now() - start, milliseconds(900));
  std::this_thread::sleep_for(milliseconds(1200));
  EXPECT_EQ(log(), before + "CeRapiUninit\n");
}

TEST_F(RapiLinkTest, StoppedLinkOnlyEndsItsConnection) {
  RapiLink link;
  link.ceRapiInitEx(kLimit);
  EXPECT_EQ(link.ceGetFileAttributes(u"\\mst9.udb"), 0x80u);
  link.stop();
  EXPECT_EQ(link.ceGetFileAttributes(u"\\mst9.udb"), 0xFFFFFFFFu);
  EXPECT_EQ(link.ceGetLastError(), 1167u);
  link.ceRapiUninit();
  EXPECT_EQ(log(), "CeRapiInitEx\nCeGetFileAttributes /mst9.udb\nCeRapiUninit\n");
}

// A link stopped before it connected never ends a connection it did not ask for.
TEST_F(RapiLinkTest, LinkStoppedBeforeConnectingMakesNoCall) {
  RapiLink link;
  link.stop();
  EXPECT_EQ(link.ceRapiInitEx(kLimit), 0xFFFF);
  EXPECT_EQ(link.connectionEvent(), nullptr);
  link.ceRapiUninit();
  EXPECT_EQ(log(), "");
}

}  // namespace
