// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window while a transfer runs: the worker ends within its connection wait, ends
// the connection once, runs no further step and leaves nothing behind.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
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
  const QString folder = QFileInfo(TemporaryFile()).path();
  ASSERT_TRUE(QFileInfo::exists(TemporaryFile()));
  QTest::qWait(100);
  ASSERT_GT(ThreadCount(), threadsAtStart) << "the count must see the waiting worker";

  QElapsedTimer clock;
  clock.start();
  form->close();
  form.reset();
  EXPECT_LT(clock.elapsed(), 5500);
  EXPECT_EQ(ThreadCount(), threadsAtStart);
  EXPECT_EQ(Calls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
  EXPECT_FALSE(QFileInfo::exists(folder));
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

    ASSERT_EQ(CountCalls("CeRapiInitEx"), i);
    ASSERT_EQ(CountCalls("CeRapiUninit"), i);
    ASSERT_EQ(Leftovers(), QStringList());
    // The simulator's own answering threads end within their delay.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ThreadCount() <= threadsAtStart; }, 1000));
  }
}

}  // namespace
