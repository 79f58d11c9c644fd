#pragma once

#include <QString>
#include <QThread>
#include <cstdint>
#include <functional>

#include "RapiTypes.h"
#include "TransferHost.h"

// One phone transfer. The worker only connects and waits; every step, file operation and
// message runs on the user-interface thread while the worker waits for it. The worker deletes
// itself when it ends. The host is the main window, which outlives every transfer.
class TGetDictionary : public QThread {
 public:
  TGetDictionary(TTransferHost& host, bool transferToPhone);

  void Execute();

  // Steps, run on the user-interface thread.
  void ReceiveFromPhone();
  void SendToPhone();
  void ReportConnectionFailure();

  // The file both directions pass through, beside the executable.
  static QString TemporaryPath();

  static constexpr std::uint32_t kConnectionTimeoutMs = 5000;

 private:
  void run() override { Execute(); }
  // Runs `step` on the user-interface thread and waits for it; an error it raises is shown
  // there and never reaches the event loop.
  static void RunOnUiThread(const std::function<void()>& step);

  TTransferHost& host_;
  TRapiInit connectionRequest_{0, nullptr, 0};
  std::uint32_t waitResult_ = 0;
  bool transferToPhone_;
};
