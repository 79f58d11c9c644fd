// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "device/transfer/StepGate.h"
#include "device/transfer/TransferHost.h"
#include "device/transfer/TransferThread.h"

class QWidget;

// The phone transfers of one window: at most one at a time, its steps handed to the window's
// thread through one gate, and none left running once the window is gone. Made as a child of
// the window; closing the window stops every step that has not begun, and destroying it
// waits for the transfer's worker to end.
class PhoneTransfers : public QObject {
  Q_OBJECT

 public:
  PhoneTransfers(TransferHost& host, QWidget& window);
  ~PhoneTransfers() override;

  // The window's transfers, made at the first call.
  static PhoneTransfers& Of(TransferHost& host, QWidget& window);

  // True while a transfer runs or after the window closed: no new one may start.
  bool Busy() const;
  // A transfer with its own temporary file, to be started with Start.
  std::unique_ptr<TransferThread> Prepare(bool transferToPhone);
  void Start(std::unique_ptr<TransferThread> transfer);

  // The temporary file of the running transfer; empty when none runs.
  QString TemporaryPath() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ended();

  TransferHost& host_;
  StepGate gate_;
  std::unique_ptr<TransferThread> running_;
  bool closed_ = false;
};
