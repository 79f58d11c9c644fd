/*
 * Surrounds each window test with a simulated phone: setup creates its folders and sets the
 * environment variables that steer the simulator, and teardown waits for the transfer threads to
 * end before the window goes. The click helpers only start a transfer, so a test follows them with
 * a wait helper, which keeps the event loop running while the transfer goes on. What reached the
 * phone is read back from the files under the root and from the simulator's log.
 */
#include "DeviceWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolBar>
#include <cstdlib>

#include "GetDictionary.h"

void DeviceWindowTest::SetUp() {
  WindowTest::SetUp();
  root = TempPath(QStringLiteral("phone"));
  for (const char* storage : {"IPSM", "Storage"})
    ASSERT_TRUE(QDir().mkpath(root + "/" + storage + "/Application Data/System"));
  setenv("FAKE_RAPI_ROOT", QFile::encodeName(root).constData(), 1);
  setenv("FAKE_RAPI_LOG", QFile::encodeName(TempPath(QStringLiteral("calls.log"))).constData(), 1);
  // The environment outlives a test, so a setting left by an earlier one would steer this one too.
  for (const char* name : {"FAKE_RAPI_MAJOR", "FAKE_RAPI_CONNECT", "FAKE_RAPI_CONNECT_DELAY_MS",
                           "FAKE_RAPI_FAIL", "FAKE_RAPI_REPORTED_SIZE"})
    unsetenv(name);
  QFile::remove(TemporaryFile());
  // Taken after the base setup, so threads already running by then are not waited for in TearDown.
  threadsAtStart_ = ThreadCount();
}

void DeviceWindowTest::TearDown() {
  // A worker frees itself through the event loop once its thread has ended; let every worker
  // of this test end and be freed, so none outlives the window it reports to.
  EXPECT_TRUE(QTest::qWaitFor([this] { return ThreadCount() <= threadsAtStart_; }, 10000));
  QCoreApplication::processEvents();
  // processEvents() does not reliably deliver deferred deletes outside a running event loop, so
  // they are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QFile::remove(TemporaryFile());
  WindowTest::TearDown();
}

int DeviceWindowTest::ThreadCount() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QString DeviceWindowTest::PhoneFile(const char* storage) const {
  return root + "/" + storage + "/Application Data/System/mst9.udb";
}

QString DeviceWindowTest::TemporaryFile() { return TGetDictionary::TemporaryPath(); }

void DeviceWindowTest::ClickOpenFromPhone() {
  QTest::mouseClick(ToolBar1()->widgetForAction(Action("ToolButton4")), Qt::LeftButton);
}

void DeviceWindowTest::ClickSaveToPhone() { Action("SaveonPhone1")->trigger(); }

bool DeviceWindowTest::WaitForStatus(const QString& status, int timeoutMs) {
  return QTest::qWaitFor([&] { return Status() == status; }, timeoutMs);
}

bool DeviceWindowTest::WaitForUninit(int count, int timeoutMs) {
  return QTest::qWaitFor([&] { return CountCalls(QStringLiteral("CeRapiUninit")) >= count; },
                         timeoutMs);
}

QStringList DeviceWindowTest::Calls() const {
  return QString::fromUtf8(ReadFile(TempPath(QStringLiteral("calls.log"))))
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int DeviceWindowTest::CountCalls(const QString& prefix) const {
  int count = 0;
  for (const QString& call : Calls()) count += call.startsWith(prefix);
  return count;
}
