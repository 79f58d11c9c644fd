// SPDX-License-Identifier: GPL-3.0-or-later
// The binding against the device simulator: every operation reaches its own entry point with
// the caller's arguments, and concurrent first calls see a fully bound library.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "device/rapi/Rapi.h"
#include "platform/system/EventWait.h"
#include "support/PhoneFolder.h"

namespace {

// Gives each test an empty phone folder and default simulator settings, then drives the binding's
// calls and checks their effect both through return values and directly in the folder. The
// settings are environment variables that outlive a test, so SetUp clears the ones that would
// change connections or make calls fail. A test sets its own before the call they should affect,
// and reads the last error right after the call that failed.
class RapiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"FAKE_RAPI_CONNECT", "FAKE_RAPI_CONNECT_DELAY_MS", "FAKE_RAPI_FAIL"})
      clearSetting(name);
  }

  HANDLE create(const char16_t* path, std::uint32_t access, std::uint32_t disposition) {
    return CeCreateFile(path, access, platform::kFileShareRead, nullptr, disposition, 0, nullptr);
  }

  PhoneFolder root;
};

TEST_F(RapiTest, FileOperationsReachTheDeviceWithTheCallersArguments) {
  ASSERT_TRUE(ensureRapiLoaded());
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once: 2 bytes and 11 letters make 13.
  const std::string bytes("\x00\x10phone bytes", 13);

  HANDLE out = create(u"\\dict.udb", platform::kGenericWrite, platform::kCreateAlways);
  ASSERT_NE(out, platform::kInvalidHandleValue);
  std::uint32_t written = 0;
  EXPECT_NE(CeWriteFile(out, bytes.data(), 13, &written, nullptr), 0);
  EXPECT_EQ(written, 13u);
  EXPECT_NE(CeCloseHandle(out), 0);
  EXPECT_EQ(std::filesystem::file_size(root.path() / "dict.udb"), 13u);

  HANDLE in = create(u"\\dict.udb", platform::kGenericRead, platform::kOpenExisting);
  ASSERT_NE(in, platform::kInvalidHandleValue);
  EXPECT_EQ(CeGetFileSize(in, nullptr), 13u);
  char buffer[32] = {};
  std::uint32_t read = 0;
  EXPECT_NE(CeReadFile(in, buffer, sizeof buffer, &read, nullptr), 0);
  // Built from the read count, since the zero byte at the front rules out treating the buffer as a
  // C string.
  EXPECT_EQ(std::string(buffer, read), bytes);
  EXPECT_NE(CeCloseHandle(in), 0);

  EXPECT_EQ(create(u"\\missing\\dict.udb", platform::kGenericRead, platform::kOpenExisting),
            platform::kInvalidHandleValue);
  EXPECT_EQ(CeGetLastError(), 2u);
}

TEST_F(RapiTest, VersionQueryFillsTheRecord) {
  setSetting("FAKE_RAPI_MAJOR", "5");
  CeOsVersionInfo version;
  EXPECT_NE(CeGetVersionEx(&version), 0);
  EXPECT_EQ(version.majorVersion, 5u);
}

TEST_F(RapiTest, InjectedFailureGivesItsErrorNumber) {
  // The setting names an operation and its error number. This number is above 2147483647, so it
  // comes back intact only if it is carried as an unsigned 32-bit value.
  setSetting("FAKE_RAPI_FAIL", "CeReadFile:3221225477");
  // The folder is empty, so the open has to create the file; only the read is set to fail.
  HANDLE in = create(u"\\dict.udb", platform::kGenericRead, platform::kOpenAlways);
  char buffer[4];
  std::uint32_t read = 0;
  EXPECT_EQ(CeReadFile(in, buffer, 4, &read, nullptr), 0);
  EXPECT_EQ(CeGetLastError(), 3221225477u);
  CeCloseHandle(in);
}

// One connection attempt: how the simulator answers and after how long, how long the test waits,
// and what the wait returns. The connected field is compared only when the event was signalled, so
// its value has no effect in the time-out rows.
struct ConnectionCase {
  const char* name;
  const char* outcome;
  const char* delayMs;
  std::uint32_t waitMs;
  std::uint32_t waitResult;
  bool connected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConnectionCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const ConnectionCase& c, std::ostream* out) { *out << c.name; }

class RapiConnectionTest : public RapiTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(RapiConnectionTest, EventAndResultTellTheOutcome) {
  const ConnectionCase& c = GetParam();
  setSetting("FAKE_RAPI_CONNECT", c.outcome);
  setSetting("FAKE_RAPI_CONNECT_DELAY_MS", c.delayMs);
  RapiInit request;
  // Zero means only that the attempt has begun, and a refused connection returns it too. The
  // outcome comes later, through the event and the result.
  EXPECT_EQ(CeRapiInitEx(&request), 0);
  ASSERT_NE(request.event, nullptr);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::waitForSingleObject(request.event, c.waitMs), c.waitResult);
  const auto waited = std::chrono::steady_clock::now() - start;
  if (c.waitResult == platform::kWaitObject0) {
    // Zero or above is a connection, a negative result a refusal.
    EXPECT_EQ(request.result >= 0, c.connected);
  } else {  // a time-out only once the whole time has passed, give or take a timer tick
    // A wait of 200 ms must therefore last at least 180 ms.
    EXPECT_GE(waited, std::chrono::milliseconds(c.waitMs) - std::chrono::milliseconds(20));
  }
  // Also called after a refusal or a time-out. In the DelayBeyondWait case the attempt is still
  // pending here, as its answer is due after 2000 ms and the wait ended after 200.
  EXPECT_EQ(CeRapiUninit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RapiConnectionTest,
    // 5000 ms is the wait of a phone transfer.
    ::testing::Values(ConnectionCase{"Made", "made", "0", 5000, 0, true},
                      ConnectionCase{"Refused", "refused", "0", 5000, 0, false},
                      ConnectionCase{"MadeAfterDelay", "made", "300", 5000, 0, true},
                      ConnectionCase{"DelayBeyondWait", "made", "2000", 200, 0x102, false},
                      ConnectionCase{"Silent", "silent", "0", 5000, 0x102, false}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// The POSIX event is a descriptor, and descriptor 0 would be the null handle.
TEST_F(RapiTest, EventIsNeverTheNullHandleWithStandardInputClosed) {
  ::close(0);
  // POSIX hands out the lowest free descriptor, so with 0 closed an event made now could receive
  // it.
  RapiInit request;
  CeRapiInitEx(&request);
  EXPECT_NE(request.event, nullptr);
  EXPECT_EQ(platform::waitForSingleObject(request.event, 1000), platform::kWaitObject0);
  CeRapiUninit();
}
#endif

TEST_F(RapiTest, ConcurrentFirstCallsAllReachTheLibrary) {
  // The fallback of CeGetLastError is 0xFFFF; the simulator starts with no error. The calls
  // are spread over the time the load takes, so some land while the table is being filled.
  constexpr int kThreads = 64;
  using Clock = std::chrono::steady_clock;
  // The threads gather here first, so the time it takes to create them does not spread out their
  // calls.
  std::atomic<int> waiting{kThreads};
  std::atomic<Clock::rep> start{0};
  // Filled with the fallback, so a slot passes only when its thread got the library's answer. The
  // size is fixed before the threads start, and each thread writes its own element, so no lock is
  // needed.
  std::vector<std::uint32_t> results(kThreads, 0xFFFF);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      // The last thread to arrive sets the common start time; zero means not yet released.
      if (--waiting == 0) start = Clock::now().time_since_epoch().count();
      while (start.load() == 0) std::this_thread::yield();
      // Thread 0 is due at once and thread 63 after 63 x 8 = 504 microseconds.
      const auto due =
          Clock::time_point(Clock::duration(start.load())) + std::chrono::microseconds(8 * i);
      // A busy wait, because a sleep may overshoot by more than the 8 microseconds between two
      // threads.
      while (Clock::now() < due) {
      }
      results[i] = CeGetLastError();
    });
  }
  // The threads use this function's locals by reference, so all must end before the results are
  // read.
  for (std::thread& thread : threads) thread.join();
  for (std::uint32_t result : results) EXPECT_EQ(result, 0u);
}

TEST_F(RapiTest, MovesAndDeletesReachTheDeviceAndNeverReplaceAFile) {
  ASSERT_TRUE(rapiOffers("CeMoveFile"));
  ASSERT_TRUE(rapiOffers("CeDeleteFile"));
  EXPECT_FALSE(rapiOffers("NoSuchEntry"));
  // Each file holds its own name, so its content later shows where it came from.
  for (const char* name : {"a.udb", "b.udb"}) std::ofstream(root.path() / name) << name;
  EXPECT_EQ(CeMoveFile(u"\\a.udb", u"\\b.udb"), 0);
  EXPECT_EQ(CeGetLastError(), 183u);
  // With the target gone the same move succeeds; replacing a file takes a delete first.
  EXPECT_NE(CeDeleteFile(u"\\b.udb"), 0);
  EXPECT_NE(CeMoveFile(u"\\a.udb", u"\\b.udb"), 0);
  EXPECT_FALSE(std::filesystem::exists(root.path() / "a.udb"));
  std::string moved;
  std::ifstream(root.path() / "b.udb") >> moved;
  EXPECT_EQ(moved, "a.udb");
  EXPECT_EQ(CeDeleteFile(u"\\a.udb"), 0);
  EXPECT_EQ(CeGetLastError(), 2u);
}

// The search hands out each matching file once, with its size and name, then says there are no
// more; the attributes tell a file from a missing one.
TEST_F(RapiTest, SearchAndAttributesReachTheDevice) {
  std::filesystem::create_directories(root.path() / "dir");
  std::ofstream(root.path() / "dir" / "mst9.udb") << "four";
  std::ofstream(root.path() / "dir" / "other.txt") << "x";
  CeFindData found;
  HANDLE search = CeFindFirstFile(u"\\dir\\mst9*", &found);
  ASSERT_NE(search, platform::kInvalidHandleValue);
  EXPECT_EQ(std::u16string(found.fileName), u"mst9.udb");
  EXPECT_EQ(found.sizeLow, 4u);
  // Zero alone does not tell the end of the search from a failure; the error number 18 does.
  EXPECT_EQ(CeFindNextFile(search, &found), 0);
  EXPECT_EQ(CeGetLastError(), 18u);
  EXPECT_NE(CeFindClose(search), 0);
  // A search with no match gives no handle, so there is nothing to close, and its error is 2
  // rather than 18.
  EXPECT_EQ(CeFindFirstFile(u"\\dir\\none*", &found), platform::kInvalidHandleValue);
  EXPECT_EQ(CeGetLastError(), 2u);

  EXPECT_EQ(CeGetFileAttributes(u"\\dir\\mst9.udb"), platform::kFileAttributeNormal);
  EXPECT_EQ(CeGetFileAttributes(u"\\dir\\gone.udb"), 0xFFFFFFFFu);
  EXPECT_EQ(CeGetLastError(), 2u);
}

// A read-only file is neither deleted nor written; clearing the attribute lets it go.
TEST_F(RapiTest, ReadOnlyAttributeIsSetAndClearedOnTheDevice) {
  ASSERT_TRUE(rapiOffers("CeSetFileAttributes"));
  std::ofstream(root.path() / "a.udb") << "kept";
  EXPECT_NE(CeSetFileAttributes(u"\\a.udb", platform::kFileAttributeReadOnly), 0);
  EXPECT_EQ(CeGetFileAttributes(u"\\a.udb"), platform::kFileAttributeReadOnly);
  EXPECT_EQ(CeDeleteFile(u"\\a.udb"), 0);
  EXPECT_EQ(CeGetLastError(), 5u);
  // Opening with create-always would empty an existing file, so the refusal has to come at the
  // open.
  EXPECT_EQ(create(u"\\a.udb", platform::kGenericWrite, platform::kCreateAlways),
            platform::kInvalidHandleValue);
  EXPECT_EQ(CeGetLastError(), 5u);
  EXPECT_TRUE(std::filesystem::exists(root.path() / "a.udb"));

  EXPECT_NE(CeSetFileAttributes(u"\\a.udb", platform::kFileAttributeNormal), 0);
  EXPECT_EQ(CeGetFileAttributes(u"\\a.udb"), platform::kFileAttributeNormal);
  EXPECT_NE(CeDeleteFile(u"\\a.udb"), 0);
  // The file was just deleted, so this fails with the number for a missing file, not the 5 of a
  // read-only one.
  EXPECT_EQ(CeSetFileAttributes(u"\\a.udb", platform::kFileAttributeNormal), 0);
  EXPECT_EQ(CeGetLastError(), 2u);
}

}  // namespace
