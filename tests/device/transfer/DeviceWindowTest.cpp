// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QThreadPool>
#include <QToolBar>
#include <optional>

#include "device/transfer/PhoneTransfers.h"

namespace reports {

void PrintTo(const Report& report, std::ostream* out) {
  *out << "{box " << static_cast<int>(report.box) << ", \"" << report.text.toStdString()
       << "\", status \"" << report.status.toStdString() << "\"" << (report.sent ? ", sent}" : "}");
}

}  // namespace reports

namespace {

// The box of a report that the window showed as a box of this kind; an error that a command
// did not catch is no report.
std::optional<reports::Box> boxOf(platform::MessageKind kind) {
  switch (kind) {
    case platform::MessageKind::kPlain:
      return reports::Box::kPlain;
    case platform::MessageKind::kWarning:
      return reports::Box::kWarning;
    case platform::MessageKind::kInformation:
      return reports::Box::kInformation;
    case platform::MessageKind::kError:
      break;
  }
  return std::nullopt;
}

}  // namespace

void DeviceWindowTest::SetUp() {
  WindowTest::SetUp();
  root = tempPath(QStringLiteral("phone"));
  for (const char* storage : {"IPSM", "Storage"})
    ASSERT_TRUE(QDir().mkpath(root + "/" + storage + "/Application Data/System"));
  qputenv("FAKE_RAPI_ROOT", QFile::encodeName(root));
  qputenv("FAKE_RAPI_LOG", QFile::encodeName(tempPath(QStringLiteral("calls.log"))));
  for (const char* name :
       {"FAKE_RAPI_MAJOR", "FAKE_RAPI_CONNECT", "FAKE_RAPI_CONNECT_DELAY_MS", "FAKE_RAPI_FAIL",
        "FAKE_RAPI_FAIL_PATH", "FAKE_RAPI_REPORTED_SIZE", "FAKE_RAPI_READ_EXTRA",
        "FAKE_RAPI_WRITE_LIMIT", "FAKE_RAPI_FAIL_COUNT", "FAKE_RAPI_LIE", "FAKE_RAPI_LIE_PATH",
        "FAKE_RAPI_DROP_AFTER", "FAKE_RAPI_READ_CAP", "FAKE_RAPI_CALL_DELAY_MS", "FAKE_RAPI_HANG",
        "FAKE_RAPI_HANG_PATH", "FAKE_RAPI_HANG_MS", "FAKE_SYNCE_HANG_MS"})
    qunsetenv(name);
  qputenv("FAKE_RAPI_OPEN_FILES", QFile::encodeName(tempPath(QStringLiteral("open-files"))));
  useFoldersOfThisTest();
  platform::setMessageSink([this](platform::MessageKind kind, const QString& text) {
    messages.emplace_back(kind, text);
    if (const auto box = boxOf(kind)) shown.push_back({*box, text, shownStatus()});
  });
  threadsAtStart = threadCount();
  ASSERT_GE(threadsAtStart, 1) << "this system does not tell the threads of a process";
  QObject::connect(form->findChild<QStatusBar*>("StatusBar1"), &QStatusBar::messageChanged,
                   [this](const QString& text) { statuses << text; });
  skipWhereTheLibraryCannot();
}

// A registration against a device library names the cases of the suite that its library
// cannot pass by its nature, and why; its own cases cover the same ground.
void DeviceWindowTest::skipWhereTheLibraryCannot() {
#ifdef DEVICE_CASES_NOT_HERE
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  if ((":" + std::string(DEVICE_CASES_NOT_HERE) + ":").find(":" + name + ":") !=
      std::string::npos) {
    GTEST_SKIP() << DEVICE_CASES_NOT_HERE_WHY;
  }
#endif
}

#ifdef _WIN32
// Windows finds the user's folders through the registry, which no variable of this process
// moves: Qt's test folders stand in for them, emptied first.
void DeviceWindowTest::useFoldersOfThisTest() {
  QStandardPaths::setTestModeEnabled(true);
  for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation}) {
    const QString path = QStandardPaths::writableLocation(location);
    // These folders outlive the test: an earlier one may have left a file where one goes.
    if (QFileInfo(path).isFile()) {
      ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
    }
    ASSERT_TRUE(QDir(path).removeRecursively()) << path.toStdString();
  }
}

QString DeviceWindowTest::userFolder(QStandardPaths::StandardLocation location) const {
  return QStandardPaths::writableLocation(location);
}
#else
void DeviceWindowTest::useFoldersOfThisTest() {
  const std::pair<const char*, const char*> userFolders[] = {{"XDG_RUNTIME_DIR", "runtime"},
                                                             {"XDG_CACHE_HOME", "cache"},
                                                             {"XDG_DATA_HOME", "data"},
                                                             {"XDG_CONFIG_HOME", "config"},
                                                             {"QUILLIX_PHONE_LOCK_FOLDER", "lock"}};
  for (const auto& [variable, name] : userFolders) {
    const QString folder = tempPath(QString::fromLatin1(name));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The runtime folder must be the user's alone. The file dialog keeps its history in the
    // config folder, so a real dialog here leaves the user's settings alone.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(variable, QFile::encodeName(folder));
  }
}

QString DeviceWindowTest::userFolder(QStandardPaths::StandardLocation location) const {
  switch (location) {
    case QStandardPaths::RuntimeLocation:
      return tempPath(QStringLiteral("runtime"));
    case QStandardPaths::CacheLocation:
      return tempPath(QStringLiteral("cache/Quillix"));
    default:
      return tempPath(QStringLiteral("data/Quillix"));
  }
}
#endif

void DeviceWindowTest::TearDown() {
  // A transfer's job ends and is freed through the event loop; let every one of this test end,
  // so none outlives the window it reports to. The idle threads
  // of Qt's global pool, which loading a long list may wake, end here too: Windows tells them
  // from the others by no name.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(QTest::qWaitFor([this] { return threadCount() <= threadsAtStart; }, 10000));
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (checkLeftovers) {
    EXPECT_EQ(leftovers(), QStringList());
  }
  WindowTest::TearDown();
}

QString DeviceWindowTest::phoneFile(const char* storage) const {
  return root + "/" + storage + "/Application Data/System/mst9.udb";
}

QStringList DeviceWindowTest::phoneFolder(const char* storage) const {
  return QDir(root + "/" + storage + "/Application Data/System").entryList(QDir::Files);
}

PhoneTransfers* DeviceWindowTest::transfers() const {
  return form ? form->findChild<PhoneTransfers*>() : nullptr;
}

QStringList DeviceWindowTest::leftovers() const {
  QStringList found;
  // Folders that are not the program's alone (on Windows the runtime folder is the user's
  // home): what a transfer of an earlier version left there.
  for (const QString& folder :
       {platform::fileBesideExecutable(QString()), userFolder(QStandardPaths::RuntimeLocation)}) {
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList({"quillix-*", "pmst9.udb"}, QDir::AllEntries | QDir::System))
      found << entry.filePath();
  }
  // The program's own cache folder holds nothing but the lock file, if that.
  for (const QFileInfo& entry :
       QDir(userFolder(QStandardPaths::CacheLocation))
           .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    if (entry.fileName() != "quillix.phone.lock") found << entry.filePath();
  }
  return found;
}

QString DeviceWindowTest::backupFolder() const {
  return userFolder(QStandardPaths::AppDataLocation) + "/backups";
}

QStringList DeviceWindowTest::backups() const {
  return QDir(backupFolder()).entryList(QDir::Files, QDir::Name);
}

void DeviceWindowTest::clickOpenFromPhone() {
  QTest::mouseClick(toolBar()->widgetForAction(action("ToolButton4")), Qt::LeftButton);
}

void DeviceWindowTest::clickSaveToPhone() { action("SaveonPhone1")->trigger(); }

bool DeviceWindowTest::waitForStatus(const QString& status, int timeoutMs) {
  return QTest::qWaitFor([&] { return shownStatus() == status; }, timeoutMs);
}

bool DeviceWindowTest::waitForUninit(int count, int timeoutMs) {
  return QTest::qWaitFor(
      [&] {
        return countCalls(QStringLiteral("CeRapiUninit")) >= count &&
               !(transfers() && transfers()->busy());
      },
      timeoutMs);
}

QStringList DeviceWindowTest::loggedCalls() const {
  return QString::fromUtf8(readFile(tempPath(QStringLiteral("calls.log"))))
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int DeviceWindowTest::countCalls(const QString& prefix) const {
  int count = 0;
  for (const QString& call : loggedCalls()) count += call.startsWith(prefix);
  return count;
}

int DeviceWindowTest::openPhoneFiles() const {
  const QByteArray count = readFile(tempPath(QStringLiteral("open-files")));
  return count.isEmpty() ? 0 : count.toInt();
}

QByteArray DeviceWindowTest::phoneBytes(const char* storage, const QString& name) const {
  return readFile(QFileInfo(phoneFile(storage)).path() + "/" + name);
}
