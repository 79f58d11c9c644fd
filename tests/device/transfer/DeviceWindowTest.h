// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "device/transfer/TransferReports.h"
#include "support/ThreadCount.h"
#include "support/WindowTest.h"

class PhoneTransfers;

namespace reports {
void PrintTo(const Report& report, std::ostream* out);
}

// The real window with a simulated phone: the phone's two dictionary folders live in the
// test's temporary folder, and the simulator logs every call it receives. The user's runtime,
// cache and data folders are folders of the test's own (on Windows, Qt's test folders).
class DeviceWindowTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "IPSM" or "Storage": the phone's dictionary file in that folder, and every file there.
  QString phoneFile(const char* storage) const;
  QStringList phoneFolder(const char* storage) const;
  // Whatever transfers left beside the program or in the user's runtime and cache folders,
  // where nothing but the lock file may stay.
  QStringList leftovers() const;
  // The copies of the phone's dictionary that sends kept, oldest first.
  QString backupFolder() const;
  QStringList backups() const;

  void clickOpenFromPhone();
  void clickSaveToPhone();
  // Waits for the status text; false when it did not appear in time.
  bool waitForStatus(const QString& status, int timeoutMs = 5000);
  // Waits until the simulator has ended `count` connections and the window's transfer has
  // ended, so no worker is left running.
  bool waitForUninit(int count = 1, int timeoutMs = 5000);
  QStringList loggedCalls() const;  // the simulator's log, one call per line
  int countCalls(const QString& prefix) const;
  // The user's folder of that kind as this test has it.
  QString userFolder(QStandardPaths::StandardLocation location) const;
  // How many phone files the simulator holds open now.
  int openPhoneFiles() const;
  // A file of the phone's dictionary folder.
  QByteArray phoneBytes(const char* storage, const QString& name) const;

  QString root;
  int threadsAtStart = 0;
  QStringList statuses;  // every text the status panel showed, in order
  // Every report the window showed with a box: the box and the status panel behind it, as the
  // user met them. The title that a report sets is checked on its own.
  std::vector<reports::Report> shown;
  // Off where another editor's transfer may be running beside this one.
  bool checkLeftovers = true;

 private:
  void useFoldersOfThisTest();
  void skipWhereTheLibraryCannot();
  PhoneTransfers* transfers() const;
};
