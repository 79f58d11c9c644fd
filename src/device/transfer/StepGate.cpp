// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/StepGate.h"

#include <QApplication>

namespace {

// How often a step that waits for a modal window or another step checks again.
constexpr int kRetryMs = 50;

// True on the user-interface thread while a step of any gate runs there.
thread_local bool insideStep = false;

}  // namespace

StepGate::StepGate(Runner run, QObject* parent) : QObject(parent), run_(std::move(run)) {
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

void StepGate::TurnBetweenCalls() {
  if (insideStep) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool StepGate::Closed() {
  std::lock_guard lock(lock_);
  return closed_;
}

bool StepGate::UserIsBusy() {
  return insideStep || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void StepGate::RunPending() {
  if (UserIsBusy()) {
    retry_.start();
    return;
  }
  Request* request = TakePending();
  if (!request) return;
  // The window paints the last step's texts before this step holds its thread: a repaint
  // waits behind the worker's request otherwise.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  insideStep = true;
  run_(*request->step);
  insideStep = false;
  Finish(*request);
  // A step asked for meanwhile waits for a turn of the event loop.
  QMetaObject::invokeMethod(this, &StepGate::RunPending, Qt::QueuedConnection);
}

StepGate::Request* StepGate::TakePending() {
  std::lock_guard lock(lock_);
  if (pending_.empty()) return nullptr;
  Request* request = pending_.front();
  pending_.pop_front();
  return request;
}

// The worker may return, and its request vanish, as soon as the lock is released.
void StepGate::Finish(Request& request) {
  std::lock_guard lock(lock_);
  request.ran = true;
  request.finished = true;
  finished_.notify_all();
}
