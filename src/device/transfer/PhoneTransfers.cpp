// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneTransfers.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace {

// How often an outcome that waits for a modal window or a popup looks again.
constexpr int kRetryMs = 50;

bool userIsBusy() { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); }

}  // namespace

PhoneTransfers::PhoneTransfers(QWidget& window) : QObject(&window) {
  window.installEventFilter(this);
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &PhoneTransfers::handOver);
}

PhoneTransfers::~PhoneTransfers() {
  stop();
  // The job ends within a moment once stopped; what it still posts goes with this object.
  if (thread_) thread_->wait();
}

bool PhoneTransfers::busy() const { return job_ || ended_ || closed_; }

void PhoneTransfers::start(std::optional<QByteArray> image) {
  // Posted, never waited for: the job goes on while the window is busy elsewhere.
  job_ = std::make_unique<TransferJob>(std::move(image), [this](const QString& text) {
    QMetaObject::invokeMethod(
        this, [this, text] { emit statusReported(text); }, Qt::QueuedConnection);
  });
  thread_.reset(QThread::create([this, job = job_.get()] {
    const TransferOutcome outcome = job->run();
    QMetaObject::invokeMethod(
        this, [this, outcome] { jobEnded(outcome); }, Qt::QueuedConnection);
  }));
  thread_->start();
}

void PhoneTransfers::jobEnded(const TransferOutcome& outcome) {
  thread_->wait();
  thread_.reset();
  job_.reset();
  if (closed_) return;
  ended_ = outcome;
  handOver();
}

void PhoneTransfers::handOver() {
  if (!ended_) return;
  if (userIsBusy()) {
    retry_.start();
    return;
  }
  // Busy until its boxes are closed, so that none of them meets another transfer's.
  const TransferOutcome outcome = *ended_;
  emit ended(outcome);
  ended_.reset();
}

void PhoneTransfers::stop() {
  closed_ = true;
  retry_.stop();
  ended_.reset();
  if (job_) job_->stop();
}

bool PhoneTransfers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched == parent()) stop();
  return QObject::eventFilter(watched, event);
}
