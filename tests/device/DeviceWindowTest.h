#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "WindowTest.h"

// The real window with a simulated phone: the phone's two dictionary folders live in the
// test's temporary folder, and the simulator logs every call it receives.
class DeviceWindowTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "IPSM" or "Storage": the phone's dictionary file in that folder.
  QString PhoneFile(const char* storage) const;
  static QString TemporaryFile();

  void ClickOpenFromPhone();
  void ClickSaveToPhone();
  // Waits for the status text; false when it did not appear in time.
  bool WaitForStatus(const QString& status, int timeoutMs = 5000);
  // Waits until the simulator has ended `count` connections, so no worker is left running.
  bool WaitForUninit(int count = 1, int timeoutMs = 5000);
  QStringList Calls() const;  // the simulator's log, one call per line
  int CountCalls(const QString& prefix) const;

  QString root;

 private:
  static int ThreadCount();
  int threadsAtStart_ = 0;
};
