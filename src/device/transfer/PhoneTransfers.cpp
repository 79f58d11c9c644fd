// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneTransfers.h"

#include <QEvent>
#include <QWidget>

// Keeps one worker at a time for a window. A caller asks Busy, takes a transfer from Prepare and
// passes it to Start, which checks nothing itself; the finished signal then leads to Ended, which
// frees the worker.
TPhoneTransfers::TPhoneTransfers(TTransferHost& host, QWidget& window)
    : QObject(&window), host_(host) {
  window.installEventFilter(this);
}

TPhoneTransfers::~TPhoneTransfers() {
  // Closed before the wait below, since a worker waiting for a step on this thread would otherwise
  // never end.
  gate_.Close();
  // The worker ends within its connection wait once the gate lets it go; its folder and the
  // temporary file in it go with it.
  if (running_) running_->wait();
}

TPhoneTransfers& TPhoneTransfers::Of(TTransferHost& host, QWidget& window) {
  auto* transfers = window.findChild<TPhoneTransfers*>(QString(), Qt::FindDirectChildrenOnly);
  return transfers ? *transfers : *new TPhoneTransfers(host, window);
}

bool TPhoneTransfers::Busy() const { return running_ || closed_; }

std::unique_ptr<TGetDictionary> TPhoneTransfers::Prepare(bool transferToPhone) {
  return std::make_unique<TGetDictionary>(host_, gate_, transferToPhone);
}

void TPhoneTransfers::Start(std::unique_ptr<TGetDictionary> transfer) {
  running_ = std::move(transfer);
  connect(running_.get(), &QThread::finished, this, &TPhoneTransfers::Ended);
  running_->start();
}

QString TPhoneTransfers::TemporaryPath() const {
  return running_ ? running_->TemporaryPath() : QString();
}

void TPhoneTransfers::Ended() {
  if (!running_ || !running_->isFinished()) return;
  // QThread emits finished just before its thread ends, and must not be destroyed while running,
  // so the wait precedes the reset.
  running_->wait();
  running_.reset();
}

bool TPhoneTransfers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched == parent()) {
    closed_ = true;
    gate_.Close();
  }
  return QObject::eventFilter(watched, event);
}
