// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps painting while a transfer's steps hold its thread: the event loop turns
// between every two device calls, and every status a step sets is painted before the next
// device call goes out.
#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <set>

#include "DeviceWindowTest.h"

namespace {

// What the window did, each with the number of device calls the simulator had taken by then.
class LoopLog : public QObject {
 public:
  explicit LoopLog(QString calls) : calls_(std::move(calls)) {}

  void Watch(QStatusBar& statusBar) {
    statusBar.installEventFilter(this);
    connect(&statusBar, &QStatusBar::messageChanged, this,
            [this](const QString& text) { set.emplace_back(text, Calls()); });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
            [this] { turns.insert(Calls()); });
  }

  std::set<int> turns;
  std::vector<std::pair<QString, int>> set;
  std::set<std::pair<QString, int>> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.emplace(static_cast<QStatusBar*>(watched)->currentMessage(), Calls());
    return false;
  }

 private:
  int Calls() const {
    QFile log(calls_);
    return log.open(QIODevice::ReadOnly) ? static_cast<int>(log.readAll().count('\n')) : 0;
  }

  QString calls_;
};

class TransferLoopTest : public DeviceWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferLoopTest, WindowPaintsBetweenEveryTwoDeviceCalls) {
  const bool send = GetParam();
  const QString folder = QFileInfo(PhoneFile("Storage")).path();
  WriteFile(PhoneFile("Storage"), udb::OracleImage({u"before"}));
  // A leftover, so that the repair has a status of its own to show before the copy.
  WriteFile(folder + "/mst9-99999.new", udb::OracleImage({u"left"}));
  LoopLog log(TempPath(QStringLiteral("calls.log")));
  log.Watch(*form->findChild<QStatusBar*>("StatusBar1"));
  Type("after");

  send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  const QStringList calls = Calls();
  ASSERT_GT(calls.size(), 4) << calls.join('\n').toStdString();
  ASSERT_EQ(calls.front(), "CeRapiInitEx");
  ASSERT_EQ(calls.back(), "CeRapiUninit");
  ASSERT_TRUE(statuses.contains("1 leftover file backed up and removed"))
      << statuses.join('|').toStdString();

  // The steps' calls are all but the connection's first and last; a turn after call k comes
  // before call k + 1.
  const int lastOfTheSteps = static_cast<int>(calls.size()) - 1;
  for (int k = 2; k < lastOfTheSteps; ++k) {
    EXPECT_TRUE(log.turns.count(k))
        << "no turn of the event loop between " << calls[k - 1].toStdString() << " and "
        << calls[k].toStdString();
  }
  // Every status set once the phone answered, with a device call after it, was painted
  // before that call.
  for (const auto& [text, at] : log.set) {
    if (at < 1 || at >= lastOfTheSteps) continue;
    EXPECT_TRUE(log.painted.count({text, at}))
        << '"' << text.toStdString() << "\" not painted before " << calls[at].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferLoopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Send" : "Receive"; });

}  // namespace
