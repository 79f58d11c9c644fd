// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window while a transfer runs: the job stops before its next device call, ends
// the connection once, shows nothing and leaves nothing behind, and the window goes at once.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <random>

#include "DeviceWindowTest.h"

namespace {

class TransferShutdownTest : public DeviceWindowTest {};

TEST_F(TransferShutdownTest, ClosingDuringTheConnectionWaitEndsTheTransfer) {
  qputenv("FAKE_RAPI_CONNECT", "silent");
  Type("desk");
  ClickSaveToPhone();
  ASSERT_TRUE(QTest::qWaitFor([this] { return CountCalls("CeRapiInitEx") == 1; }));
  ASSERT_GT(ThreadCount(), threadsAtStart) << "the count must see the waiting job";

  QElapsedTimer clock;
  clock.start();
  form->close();
  form.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  // A joined thread may take a moment more to leave the system's list of the process's.
  EXPECT_TRUE(QTest::qWaitFor([this] { return ThreadCount() == threadsAtStart; }, 200))
      << ThreadCount() << " threads, " << threadsAtStart << " at the start";
  EXPECT_EQ(Calls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
  EXPECT_TRUE(messages.empty());
}

// A window closed while a slow call is under way stops the job before its next call.
TEST_F(TransferShutdownTest, ClosingDuringACallMakesNoFurtherCall) {
  WriteFile(PhoneFile("Storage"), udb::OracleImage({u"phone"}));
  qputenv("FAKE_RAPI_CALL_DELAY_MS", "200");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Receiving Smartphone Dictionary..."));
  const int before = static_cast<int>(Calls().size());

  QElapsedTimer clock;
  clock.start();
  form->close();
  form.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  // The call under way, then only the end of the connection.
  QTest::qWait(300);
  const QStringList calls = Calls();
  EXPECT_LE(calls.size(), before + 2) << calls.join('|').toStdString();
  EXPECT_EQ(calls.back(), "CeRapiUninit");
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
  EXPECT_TRUE(messages.empty());
}

// The way the program itself ends: the event loop returns once the window has closed, and the
// window is destroyed after it.
TEST_F(TransferShutdownTest, ClosesAtRandomMomentsLeaveNothingBehind) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  for (int i = 1; i <= 100; ++i) {
    qputenv("FAKE_RAPI_CONNECT_DELAY_MS", std::to_string(random() % 40).c_str());
    if (!form) {
      form = std::make_unique<MainWindow>();
      form->show();
    }
    Type("w" + QString::number(i));
    i % 2 ? ClickSaveToPhone() : ClickOpenFromPhone();
    QTimer::singleShot(static_cast<int>(random() % 60), form.get(), [this] { form->close(); });
    ASSERT_EQ(QApplication::exec(), 0);
    form.reset();

    // A window closed before its job reached the phone keeps it from the phone altogether.
    // SynCE's end of an attempt abandoned comes once the attempt is answered.
    ASSERT_LE(CountCalls("CeRapiInitEx"), i);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return CountCalls("CeRapiUninit") == CountCalls("CeRapiInitEx"); }, 1000));
    ASSERT_EQ(Leftovers(), QStringList());
    // The simulator's own answering threads end within their delay.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ThreadCount() <= threadsAtStart; }, 1000));
  }
}

}  // namespace
