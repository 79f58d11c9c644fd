// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>

#include "device/transfer/TransferJob.h"

class QWidget;

// The phone transfers of one window: at most one at a time, each a job on a thread of its
// own, so the window's thread never waits for the phone. Status texts reach the window as the
// job makes them; the outcome is handed over once the job has ended, at a quiet moment: never
// inside a modal window or a popup menu, whose event loops would have it arrive in the middle
// of what the user is doing there. Made as a child of the window; closing the window stops
// the job, and destroying it waits the moment the job takes to end.
class PhoneTransfers : public QObject {
  Q_OBJECT

 public:
  explicit PhoneTransfers(QWidget& window);
  ~PhoneTransfers() override;

  // True while a transfer runs or its outcome waits to be shown, and once the window closed:
  // no new one may start.
  bool busy() const;
  // Starts a receive; given an image, a send of it.
  void start(std::optional<QByteArray> image);

 signals:
  void statusReported(const QString& text);
  void ended(const TransferOutcome& outcome);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void jobEnded(const TransferOutcome& outcome);
  void handOver();
  void stop();

  std::unique_ptr<TransferJob> job_;
  std::unique_ptr<QThread> thread_;       // a thread of Qt's own, as the job posts to the window
  std::optional<TransferOutcome> ended_;  // waiting for a quiet moment
  QTimer retry_;
  bool closed_ = false;
};
