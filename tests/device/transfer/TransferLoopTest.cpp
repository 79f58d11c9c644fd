// SPDX-License-Identifier: GPL-3.0-or-later
// The window never waits for the phone: over a slow link its event loop keeps turning, every
// status is shown while the calls still go on, and keys typed meanwhile reach it at once.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "DeviceWindowTest.h"

namespace {

// Far longer than the event loop may wait, however busy the machine.
constexpr char kCallDelayMs[] = "100";
constexpr qint64 kLongestGapMs = 50;

// Notes how long each key press waited since it was posted.
class KeyClock : public QObject {
 public:
  KeyClock(const QElapsedTimer& clock, std::deque<qint64>& posted, qint64& longest)
      : clock_(clock), posted_(posted), longest_(longest) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !posted_.empty()) {
      longest_ = std::max(longest_, clock_.elapsed() - posted_.front());
      posted_.pop_front();
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  std::deque<qint64>& posted_;
  qint64& longest_;
};

class TransferLoopTest : public DeviceWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferLoopTest, EventLoopTurnsAndKeysArriveDuringTheTransfer) {
  const bool send = GetParam();
  writeFile(phoneFile("Storage"), udb::oracleImage({u"before"}));
  qputenv("FAKE_RAPI_CALL_DELAY_MS", kCallDelayMs);
  typeText("after");

  QElapsedTimer clock;
  clock.start();
  qint64 lastTurn = 0, longestGap = 0, longestKeyWait = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, clock.elapsed() - lastTurn);
    lastTurn = clock.elapsed();
  });
  // Keys as the user types them, each waiting in the event queue until the window takes it.
  QString typed;
  std::deque<qint64> posted;
  KeyClock arrivals(clock, posted, longestKeyWait);
  newWordEdit()->installEventFilter(&arrivals);
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    const int letter = static_cast<int>(typed.size() % 26);
    typed += QChar(QLatin1Char(static_cast<char>('a' + letter)));
    posted.push_back(clock.elapsed());
    QCoreApplication::postEvent(newWordEdit(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A + letter,
                                                             Qt::NoModifier, typed.right(1)));
  });
  probe.start(1);
  typist.start(20);

  send ? clickSaveToPhone() : clickOpenFromPhone();
  const int callsWhenConnected = [&] {
    EXPECT_TRUE(waitForStatus(send ? "Sending Smartphone Dictionary..."
                                   : "Receiving Smartphone Dictionary..."));
    return static_cast<int>(loggedCalls().size());
  }();
  ASSERT_TRUE(waitForUninit(1, 20000));
  probe.stop();
  typist.stop();
  QCoreApplication::processEvents();

  EXPECT_LT(longestGap, kLongestGapMs);
  EXPECT_LT(longestKeyWait, kLongestGapMs);
  // Shown as it happened: with the phone's first call, not at the end.
  EXPECT_LE(callsWhenConnected, 2) << loggedCalls().join('|').toStdString();
  EXPECT_GT(typed.size(), 10);
  EXPECT_EQ(newWordEdit()->text(), typed);
  EXPECT_EQ(listedWords(), std::vector<QString>{send ? "after" : "before"});
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferLoopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Send" : "Receive"; });

}  // namespace
