// SPDX-License-Identifier: GPL-3.0-or-later
// The binding through SynCE's library, where no RAPI.DLL is found: it behaves as RAPI.DLL
// does, connected on one thread and used from another.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "device/rapi/Rapi.h"
#include "platform/system/EventWait.h"
#include "support/PhoneFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Connects on a thread of its own, as the transfer's worker does, and ends the connection from
// that thread when it goes; the test uses the connection from its own thread meanwhile.
class Worker {
 public:
  Worker()
      : thread_([this] {
          CeRapiInitEx(&request_);
          const bool answered = platform::waitForSingleObject(request_.event, 5000) == 0;
          connected_.set_value(answered ? request_.result : -1);
          end_.get_future().wait();
          CeRapiUninit();
        }) {}
  ~Worker() {
    end_.set_value();
    thread_.join();
  }
  // The connection's result code, or -1 when it did not answer.
  std::int32_t result() { return result_.get(); }

 private:
  RapiInit request_;
  std::promise<std::int32_t> connected_;
  std::future<std::int32_t> result_ = connected_.get_future();
  std::promise<void> end_;
  std::thread thread_;
};

class RapiSynceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"FAKE_RAPI_CONNECT", "FAKE_RAPI_CONNECT_DELAY_MS", "FAKE_RAPI_FAIL",
                             "FAKE_RAPI_DROP_AFTER", "FAKE_RAPI_MAJOR", "FAKE_RAPI_LOG"})
      clearSetting(name);
  }

  static HANDLE create(const char16_t* path, std::uint32_t access, std::uint32_t disposition) {
    return CeCreateFile(path, access, platform::kFileShareRead, nullptr, disposition, 0, nullptr);
  }

  PhoneFolder root;
};

TEST_F(RapiSynceTest, SynceIsLoadedAndOffersWhatTheTransferCalls) {
  ASSERT_TRUE(ensureRapiLoaded());
  EXPECT_NE(::dlopen("libsynce.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
  for (const char* name :
       {"CeRapiInitEx", "CeRapiUninit", "CeCreateFile", "CeReadFile", "CeWriteFile",
        "CeCloseHandle", "CeGetLastError", "CeGetFileSize", "CeGetVersionEx", "CeMoveFile",
        "CeDeleteFile", "CeFindFirstFile", "CeFindNextFile", "CeFindClose", "CeGetFileAttributes"})
    EXPECT_TRUE(rapiOffers(name)) << name;
  EXPECT_FALSE(rapiOffers("CeRapiInit"));  // the adapter's table holds only what it adapts
}

TEST_F(RapiSynceTest, ConnectedOnAWorkerUsedFromThisThread) {
  Worker worker;
  ASSERT_EQ(worker.result(), 0);
  std::ofstream(root.path() / "dict.udb", std::ios::binary) << "phone bytes";
  // Two handles at once, as the copy and the backup take them.
  HANDLE in = create(u"\\dict.udb", platform::kGenericRead, platform::kOpenExisting);
  HANDLE out = create(u"\\copy.udb", platform::kGenericWrite, platform::kCreateAlways);
  ASSERT_NE(in, platform::kInvalidHandleValue);
  ASSERT_NE(out, platform::kInvalidHandleValue);
  EXPECT_NE(in, out);
  EXPECT_EQ(CeGetFileSize(in, nullptr), 11u);
  char buffer[16] = {};
  std::uint32_t count = 0;
  ASSERT_NE(CeReadFile(in, buffer, sizeof buffer, &count, nullptr), 0);
  ASSERT_NE(CeWriteFile(out, buffer, count, &count, nullptr), 0);
  for (HANDLE file : {in, out}) EXPECT_NE(CeCloseHandle(file), 0);
  std::ifstream copy(root.path() / "copy.udb", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "phone bytes");

  // A failed open is the invalid handle of this system, all ones, not a widened 0xFFFFFFFF.
  EXPECT_EQ(create(u"\\missing\\dict.udb", platform::kGenericRead, platform::kOpenExisting),
            platform::kInvalidHandleValue);
  EXPECT_EQ(CeGetLastError(), 2u);
  CeFindData found;
  EXPECT_EQ(CeFindFirstFile(u"\\none*", &found), platform::kInvalidHandleValue);
}

TEST_F(RapiSynceTest, VersionRecordTakesNoMoreThanItsSize) {
  setSetting("FAKE_RAPI_MAJOR", "5");
  Worker worker;
  ASSERT_EQ(worker.result(), 0);
  struct {
    CeOsVersionInfo version;
    unsigned char after[256];
  } record{};
  EXPECT_NE(CeGetVersionEx(&record.version), 0);
  EXPECT_EQ(record.version.majorVersion, 5u);
  EXPECT_EQ(record.version.size, 276u);
  for (const unsigned char byte : record.after) ASSERT_EQ(byte, 0);
}

TEST_F(RapiSynceTest, LostLinkTellsDeviceNotConnected) {
  setSetting("FAKE_RAPI_FAIL", "CeReadFile:87");
  setSetting("FAKE_RAPI_DROP_AFTER", "4");  // the request, an open, a read, its error number
  Worker worker;
  ASSERT_EQ(worker.result(), 0);
  HANDLE in = create(u"\\dict.udb", platform::kGenericRead, platform::kOpenAlways);
  ASSERT_NE(in, platform::kInvalidHandleValue);
  char buffer[4];
  std::uint32_t read = 0;
  EXPECT_EQ(CeReadFile(in, buffer, 4, &read, nullptr), 0);
  EXPECT_EQ(CeGetLastError(), 87u);
  // Now the link is gone, and the library would still answer 87.
  EXPECT_EQ(CeGetFileSize(in, nullptr), 0xFFFFFFFFu);
  EXPECT_EQ(CeGetLastError(), 1167u);
  CeCloseHandle(in);
}

struct OutcomeCase {
  const char* name;
  const char* outcome;
  const char* delayMs;
  std::int32_t result;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class RapiSynceOutcomeTest : public RapiSynceTest,
                             public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RapiSynceOutcomeTest, ResultIsTheLibrarysAnswer) {
  const OutcomeCase& c = GetParam();
  setSetting("FAKE_RAPI_CONNECT", c.outcome);
  setSetting("FAKE_RAPI_CONNECT_DELAY_MS", c.delayMs);
  std::optional<Worker> worker(std::in_place);
  EXPECT_EQ(worker->result(), c.result);
  worker.reset();
  // Calls after the end of the connection reach nothing.
  EXPECT_EQ(CeGetFileAttributes(u"\\"), 0xFFFFFFFFu);
  EXPECT_EQ(CeGetLastError(), 1167u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RapiSynceOutcomeTest,
    ::testing::Values(OutcomeCase{"Made", "made", "0", 0},
                      OutcomeCase{"MadeLater", "made", "300", 0},
                      OutcomeCase{"NoPhone", "refused", "0", static_cast<std::int32_t>(0x80004005)},
                      OutcomeCase{"Locked", "locked", "0", static_cast<std::int32_t>(0x80070056)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RapiSynceTest, AbandonedAttemptLeavesTheRequestAlone) {
  const std::string log = (root.path() / "calls.log").string();
  setSetting("FAKE_RAPI_LOG", log.c_str());
  setSetting("FAKE_RAPI_CONNECT_DELAY_MS", "400");
  RapiInit request;
  CeRapiInitEx(&request);
  ASSERT_NE(request.event, nullptr);
  const auto start = Clock::now();
  CeRapiUninit();
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
  request.result = 12345;
  // The answer comes, finds the attempt abandoned, and the library's connection ends.
  const auto lines = [&log] {
    std::ifstream in(log);
    std::string line, all;
    while (std::getline(in, line)) all += line + ";";
    return all;
  };
  while (lines() != "CeRapiInitEx;CeRapiUninit;" && Clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(lines(), "CeRapiInitEx;CeRapiUninit;");
  EXPECT_EQ(request.result, 12345);

  // And the next attempt connects.
  Worker next;
  EXPECT_EQ(next.result(), 0);
}

}  // namespace
