// The binding against the device simulator: every operation reaches its own entry point with
// the caller's arguments, and concurrent first calls see a fully bound library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "EventWait.h"
#include "rapi.h"

namespace {

// Calls the binding directly, without a window, and gives the simulator a fresh folder as its root
// for each test.
class RapiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    setenv("FAKE_RAPI_ROOT", QFile::encodeName(root.path()).constData(), 1);
    for (const char* name : {"FAKE_RAPI_CONNECT", "FAKE_RAPI_CONNECT_DELAY_MS", "FAKE_RAPI_FAIL"})
      unsetenv(name);
  }

  // Opens with the arguments these tests keep fixed (shared reading, no flags), leaving the access
  // and the disposition to vary.
  HANDLE Create(const char16_t* path, std::uint32_t access, std::uint32_t disposition) {
    return CeCreateFile(path, access, platform::FileShareRead, nullptr, disposition, 0, nullptr);
  }

  QTemporaryDir root;
};

TEST_F(RapiTest, FileOperationsReachTheDeviceWithTheCallersArguments) {
  ASSERT_TRUE(EnsureRapiLoaded());
  // The explicit length keeps the leading zero byte, at which a plain C string would end: 2 raw
  // bytes and 11 characters make 13.
  const QByteArray bytes("\x00\x10phone bytes", 13);

  HANDLE out = Create(u"\\dict.udb", platform::GenericWrite, platform::CreateAlways);
  ASSERT_NE(out, platform::INVALID_HANDLE_VALUE);
  std::uint32_t written = 0;
  EXPECT_NE(CeWriteFile(out, bytes.constData(), 13, &written, nullptr), 0);
  EXPECT_EQ(written, 13u);
  EXPECT_NE(CeCloseHandle(out), 0);
  // Device path \dict.udb lands directly under the simulator's root, so the file can be checked
  // from the host side after the close.
  EXPECT_EQ(QFile(root.filePath("dict.udb")).size(), 13);

  HANDLE in = Create(u"\\dict.udb", platform::GenericRead, platform::OpenExisting);
  ASSERT_NE(in, platform::INVALID_HANDLE_VALUE);
  EXPECT_EQ(CeGetFileSize(in, nullptr), 13u);
  char buffer[32] = {};
  std::uint32_t read = 0;
  EXPECT_NE(CeReadFile(in, buffer, sizeof buffer, &read, nullptr), 0);
  // The buffer holds 32 bytes but only 13 arrive, so the comparison is cut to the count the read
  // reported.
  EXPECT_EQ(QByteArray(buffer, static_cast<int>(read)), bytes);
  EXPECT_NE(CeCloseHandle(in), 0);

  EXPECT_EQ(Create(u"\\missing\\dict.udb", platform::GenericRead, platform::OpenExisting),
            platform::INVALID_HANDLE_VALUE);
  EXPECT_EQ(CeGetLastError(), 2u);
}

TEST_F(RapiTest, VersionQueryFillsTheRecord) {
  setenv("FAKE_RAPI_MAJOR", "5", 1);
  TCeOsVersionInfo version;
  EXPECT_NE(CeGetVersionEx(&version), 0);
  EXPECT_EQ(version.majorVersion, 5u);
}

// The number is above 2147483647, so it also shows that errors pass through as unsigned 32-bit
// values. OpenAlways creates the missing file, which leaves the read as the step that fails.
TEST_F(RapiTest, InjectedFailureGivesItsErrorNumber) {
  setenv("FAKE_RAPI_FAIL", "CeReadFile:3221225477", 1);
  HANDLE in = Create(u"\\dict.udb", platform::GenericRead, platform::OpenAlways);
  char buffer[4];
  std::uint32_t read = 0;
  EXPECT_EQ(CeReadFile(in, buffer, 4, &read, nullptr), 0);
  EXPECT_EQ(CeGetLastError(), 3221225477u);
  CeCloseHandle(in);
}

// One simulated connection and what the caller must see. The connected field counts only where the
// wait ends with the event signalled.
struct ConnectionCase {
  const char* name;
  const char* outcome;
  const char* delayMs;
  std::uint32_t waitMs;
  std::uint32_t waitResult;
  bool connected;
};

void PrintTo(const ConnectionCase& c, std::ostream* out) { *out << c.name; }

class RapiConnectionTest : public RapiTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(RapiConnectionTest, EventAndResultTellTheOutcome) {
  const ConnectionCase& c = GetParam();
  setenv("FAKE_RAPI_CONNECT", c.outcome, 1);
  setenv("FAKE_RAPI_CONNECT_DELAY_MS", c.delayMs, 1);
  TRapiInit request;
  // Starting the request succeeds even when the phone will refuse; the outcome comes later,
  // through the event and the result field.
  EXPECT_EQ(CeRapiInitEx(&request), 0);
  ASSERT_NE(request.event, nullptr);
  EXPECT_EQ(platform::WaitForSingleObject(request.event, c.waitMs), c.waitResult);
  // After a timeout the attempt is still undecided, so its result is not looked at.
  if (c.waitResult == platform::WaitObject0) {
    EXPECT_EQ(request.result >= 0, c.connected);
  }
  EXPECT_EQ(CeRapiUninit(), 0);
}

// With a 300 ms delay the event comes well within the 3000 ms wait; with a 2000 ms delay the 200
// ms wait runs out first and gives 0x102, the timeout result.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RapiConnectionTest,
    ::testing::Values(ConnectionCase{"Made", "made", "0", 1000, 0, true},
                      ConnectionCase{"Refused", "refused", "0", 1000, 0, false},
                      ConnectionCase{"MadeAfterDelay", "made", "300", 3000, 0, true},
                      ConnectionCase{"DelayBeyondWait", "made", "2000", 200, 0x102, false},
                      ConnectionCase{"Silent", "silent", "0", 200, 0x102, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing descriptor 0 makes it the lowest free number, which the system hands to the next
// descriptor opened. An event whose handle were that bare number would then compare equal to null.
TEST_F(RapiTest, EventIsNeverTheNullHandleWithStandardInputClosed) {
  ::close(0);
  TRapiInit request;
  CeRapiInitEx(&request);
  EXPECT_NE(request.event, nullptr);
  EXPECT_EQ(platform::WaitForSingleObject(request.event, 1000), platform::WaitObject0);
  CeRapiUninit();
}

TEST_F(RapiTest, ConcurrentFirstCallsAllReachTheLibrary) {
  // The fallback of CeGetLastError is 0xFFFF; the simulator starts with no error. The calls
  // are spread over the time the load takes, so some land while the table is being filled.
  constexpr int kThreads = 64;
  using Clock = std::chrono::steady_clock;
  // The last thread to arrive sets the common start time, and the others yield until it is
  // nonzero. Thread i then calls 8 * i microseconds later, so the last of the 64 calls is due 504
  // microseconds after the start.
  std::atomic<int> waiting{kThreads};
  std::atomic<Clock::rep> start{0};
  std::vector<std::uint32_t> results(kThreads, 0xFFFF);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      if (--waiting == 0) start = Clock::now().time_since_epoch().count();
      while (start.load() == 0) std::this_thread::yield();
      const auto due =
          Clock::time_point(Clock::duration(start.load())) + std::chrono::microseconds(8 * i);
      // Spinning keeps the 8 microsecond steps, which a sleep would be too coarse for.
      while (Clock::now() < due) {
      }
      // Each thread writes only its own element, so the vector needs no lock; the elements are
      // read after the joins.
      results[i] = CeGetLastError();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::uint32_t result : results) EXPECT_EQ(result, 0u);
}

}  // namespace
