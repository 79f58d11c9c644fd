// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneTransfers.h"

#include <QEvent>
#include <QWidget>

PhoneTransfers::PhoneTransfers(TransferHost& host, QWidget& window)
    : QObject(&window),
      host_(host),
      gate_([&host](const std::function<void()>& step) { host.RunStep(step); }) {
  window.installEventFilter(this);
}

PhoneTransfers::~PhoneTransfers() {
  gate_.Close();
  // The worker ends within its connection wait once the gate lets it go; its folder and the
  // temporary file in it go with it.
  if (running_) running_->wait();
}

PhoneTransfers& PhoneTransfers::Of(TransferHost& host, QWidget& window) {
  auto* transfers = window.findChild<PhoneTransfers*>(QString(), Qt::FindDirectChildrenOnly);
  return transfers ? *transfers : *new PhoneTransfers(host, window);
}

bool PhoneTransfers::Busy() const { return running_ || closed_; }

std::unique_ptr<TransferThread> PhoneTransfers::Prepare(bool transferToPhone) {
  return std::make_unique<TransferThread>(host_, gate_, transferToPhone);
}

void PhoneTransfers::Start(std::unique_ptr<TransferThread> transfer) {
  running_ = std::move(transfer);
  connect(running_.get(), &QThread::finished, this, &PhoneTransfers::Ended);
  running_->start();
}

QString PhoneTransfers::TemporaryPath() const {
  return running_ ? running_->TemporaryPath() : QString();
}

void PhoneTransfers::Ended() {
  if (!running_ || !running_->isFinished()) return;
  running_->wait();
  running_.reset();
}

bool PhoneTransfers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched == parent()) {
    closed_ = true;
    gate_.Close();
  }
  return QObject::eventFilter(watched, event);
}
