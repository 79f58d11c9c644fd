// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/StepGate.h"

#include <QApplication>

#include "platform/widgets/CommandGuard.h"

namespace {
// How often a step that waits for a modal window checks again.
constexpr int kRetryMs = 50;
}  // namespace

StepGate::StepGate(QObject* parent) : QObject(parent) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &StepGate::RunPending);
}

bool StepGate::Run(const std::function<void()>& step) {
  Request request{&step};
  std::unique_lock lock(lock_);
  if (closed_) return false;
  pending_.push_back(&request);
  QMetaObject::invokeMethod(this, &StepGate::RunPending, Qt::QueuedConnection);
  finished_.wait(lock, [&request] { return request.finished; });
  return request.ran;
}

void StepGate::Close() {
  retry_.stop();
  std::lock_guard lock(lock_);
  closed_ = true;
  for (Request* request : pending_) request->finished = true;
  pending_.clear();
  finished_.notify_all();
}

bool StepGate::Closed() {
  std::lock_guard lock(lock_);
  return closed_;
}

bool StepGate::UserIsBusy() {
  return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void StepGate::RunPending() {
  if (running_) return;  // the running step tries again when it ends
  if (UserIsBusy()) {
    retry_.start();
    return;
  }
  Request* request = nullptr;
  {
    std::lock_guard lock(lock_);
    if (pending_.empty()) return;
    request = pending_.front();
    pending_.pop_front();
  }
  running_ = true;
  platform::RunGuarded(*request->step);
  running_ = false;
  Finish(*request);
  RunPending();
}

// The worker may return, and its request vanish, as soon as the lock is released.
void StepGate::Finish(Request& request) {
  std::lock_guard lock(lock_);
  request.ran = true;
  request.finished = true;
  finished_.notify_all();
}
