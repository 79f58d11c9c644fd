// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/rapi/RapiLink.h"
#include "device/transfer/TransferReports.h"

namespace phone {
class TransferLock;
}

// What a transfer did: its reports in the order it made them, and for a receive that brought
// the phone's dictionary whole, its bytes.
struct TransferOutcome {
  std::vector<reports::Report> reports;
  std::optional<QByteArray> received;
};

// One phone transfer, run whole on the thread that calls Run: it takes the lock that lets one
// transfer at a time talk to the phone, connects and waits for the phone, puts right what an
// interrupted send left, then receives the dictionary, or backs it up and puts the image in
// its place, and ends the connection. It knows no window: the status of each report goes to
// `showStatus` as it is made, from the job's thread, and Run answers everything at the end.
class TransferJob {
 public:
  using StatusSink = std::function<void(const QString&)>;

  // A receive; given an image, a send of it.
  TransferJob(std::optional<QByteArray> image, StatusSink showStatus);

  TransferOutcome run();
  // From any thread: no device call goes out any more but the end of the connection, and Run
  // returns within a moment.
  void stop();

  static constexpr std::uint32_t kConnectionTimeoutMs = 5000;

 private:
  void report(reports::Report report);
  bool waitForThePhone(phone::TransferLock& lock);
  std::uint32_t waitForTheConnection();
  void reportConnectionFailure(std::uint32_t waitResult);
  bool repair();
  void receive();
  reports::Report readFailure(std::uint32_t error, const reports::Report& otherwise);
  void send();
  void replace(const QByteArray& held, bool hadDictionary);
  void writeInPlace(const QByteArray& held, const QString& copy);

  const std::optional<QByteArray> image_;
  const StatusSink showStatus_;
  std::atomic<bool> stopped_{false};
  RapiLink link_;
  std::u16string folder_;  // the dictionary's, chosen once connected
  TransferOutcome outcome_;
};
