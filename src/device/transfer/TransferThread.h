// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <memory>
#include <string>

#include "device/rapi/RapiTypes.h"
#include "device/transfer/TransferHost.h"

class StepGate;
namespace phone {
class TransferLock;
}

// One phone transfer: the worker thread and its connection. The worker only connects and
// waits; every step, file operation and message runs on the user-interface thread, handed over
// through the gate, while the worker waits for it. Whoever starts it deletes it once it has
// ended.
class TransferThread : public QThread {
 public:
  TransferThread(TransferHost& host, StepGate& gate, bool transferToPhone);

  void Execute();

  // Steps, run on the user-interface thread.
  void ReceiveFromPhone();
  void SendToPhone();
  void ReportConnectionFailure();

  // The file this transfer passes the dictionary through, in a folder of its own that goes
  // with the transfer; empty when no such folder could be made.
  QString TemporaryPath() const;

  static constexpr std::uint32_t kConnectionTimeoutMs = 5000;

 private:
  void run() override { Execute(); }
  void RemoveTemporaryFile() const;
  bool WaitForThePhone(phone::TransferLock& lock);
  bool Repair();

  TransferHost& host_;
  StepGate& gate_;
  TRapiInit connectionRequest_{0, nullptr, 0};
  std::uint32_t waitResult_ = 0;
  bool transferToPhone_;
  std::u16string phoneFolder_;  // chosen by the first step
  std::unique_ptr<QTemporaryDir> folder_;
};
