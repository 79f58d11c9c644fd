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
  typeText("desk");
  clickSaveToPhone();
  ASSERT_TRUE(QTest::qWaitFor([this] { return countCalls("CeRapiInitEx") == 1; }));
  ASSERT_GT(threadCount(), threadsAtStart) << "the count must see the waiting job";

  QElapsedTimer clock;
  clock.start();
  form->close();
  form.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  // A joined thread may take a moment more to leave the system's list of the process's.
  EXPECT_TRUE(QTest::qWaitFor([this] { return threadCount() == threadsAtStart; }, 200))
      << threadCount() << " threads, " << threadsAtStart << " at the start";
  EXPECT_EQ(loggedCalls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
  EXPECT_TRUE(messages.empty());
}

// A window closed while a slow call is under way stops the job before its next call.
TEST_F(TransferShutdownTest, ClosingDuringACallMakesNoFurtherCall) {
  writeFile(phoneFile("Storage"), udb::oracleImage({u"phone"}));
  qputenv("FAKE_RAPI_CALL_DELAY_MS", "200");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Receiving Smartphone Dictionary..."));
  const int before = static_cast<int>(loggedCalls().size());

  QElapsedTimer clock;
  clock.start();
  form->close();
  form.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  // The call under way, then only the end of the connection.
  QTest::qWait(300);
  const QStringList calls = loggedCalls();
  EXPECT_LE(calls.size(), before + 2) << calls.join('|').toStdString();
  EXPECT_EQ(calls.back(), "CeRapiUninit");
  EXPECT_EQ(countCalls("CeRapiUninit"), 1);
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
    typeText("w" + QString::number(i));
    i % 2 ? clickSaveToPhone() : clickOpenFromPhone();
    QTimer::singleShot(static_cast<int>(random() % 60), form.get(), [this] { form->close(); });
    ASSERT_EQ(QApplication::exec(), 0);
    form.reset();

    // A window closed before its job reached the phone keeps it from the phone altogether.
    // SynCE's end of an attempt abandoned comes once the attempt is answered.
    ASSERT_LE(countCalls("CeRapiInitEx"), i);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return countCalls("CeRapiUninit") == countCalls("CeRapiInitEx"); }, 1000));
    ASSERT_EQ(leftovers(), QStringList());
    // The simulator's own answering threads end within their delay.
    ASSERT_TRUE(QTest::qWaitFor([this] { return threadCount() <= threadsAtStart; }, 1000));
  }
}

}  // namespace
