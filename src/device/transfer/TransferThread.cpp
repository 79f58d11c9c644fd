// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferThread.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "device/rapi/rapi.h"
#include "device/transfer/PhoneFiles.h"
#include "device/transfer/PhoneLock.h"
#include "device/transfer/PhoneRepair.h"
#include "device/transfer/ReceiveFromPhone.h"
#include "device/transfer/SendToPhone.h"
#include "device/transfer/StepGate.h"
#include "device/transfer/TransferReports.h"
#include "platform/files/FilePaths.h"
#include "platform/system/EventWait.h"

namespace {

const QString kFolderTemplate = QStringLiteral("quillix-XXXXXX");

// Beside the program when its folder takes one, else in the user's runtime or cache folder.
// Made afresh and open to the user alone, so nobody else can put a file or a link in it.
std::unique_ptr<QTemporaryDir> MakeOwnFolder() {
  auto folder = std::make_unique<QTemporaryDir>(platform::FileBesideExecutable(kFolderTemplate));
  for (const auto location : {QStandardPaths::RuntimeLocation, QStandardPaths::CacheLocation}) {
    if (folder->isValid()) return folder;
    const QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty() || !QDir().mkpath(base)) continue;
    folder = std::make_unique<QTemporaryDir>(base + QLatin1Char('/') + kFolderTemplate);
  }
  return folder->isValid() ? std::move(folder) : nullptr;
}

// A phone that could not be searched, or whose dictionary could not be put back, is left as
// it is.
bool MayGoOn(const phone::Repair& repair) {
  using Outcome = phone::Repair::Outcome;
  return repair.outcome == Outcome::Clean || repair.outcome == Outcome::Repaired;
}

}  // namespace

TransferThread::TransferThread(TransferHost& host, StepGate& gate, bool transferToPhone)
    : host_(host), gate_(gate), transferToPhone_(transferToPhone), folder_(MakeOwnFolder()) {
  // A step makes several device calls, each of which may take a while over the link: the
  // window gets a turn of its event loop before each of them.
  SetRapiCallHook(&StepGate::TurnBetweenCalls);
}

QString TransferThread::TemporaryPath() const {
  return folder_ ? folder_->filePath(QStringLiteral("pmst9.udb")) : QString();
}

void TransferThread::RemoveTemporaryFile() const {
  const QString path = TemporaryPath();
  if (!path.isEmpty() && QFile::exists(path)) QFile::remove(path);
}

// Another editor's transfer is let finish first; a window closed meanwhile ends the wait.
bool TransferThread::WaitForThePhone(phone::TransferLock& lock) {
  bool waited = false;
  const bool taken = lock.Take(
      [this, &waited] {
        waited = true;
        gate_.Run([this] { host_.ShowReport(reports::WaitingForTransfer()); });
      },
      [this] { return gate_.Closed(); });
  if (taken && waited) gate_.Run([this] { host_.ShowReport(reports::Connecting()); });
  return taken;
}

void TransferThread::Execute() {
  phone::TransferLock lock;  // held until the connection has ended
  if (!WaitForThePhone(lock)) return;
  connectionRequest_.size = sizeof connectionRequest_;
  CeRapiInitEx(&connectionRequest_);
  waitResult_ = platform::WaitForSingleObject(connectionRequest_.event, kConnectionTimeoutMs);
  if (waitResult_ != platform::WaitObject0 || connectionRequest_.result < 0) {
    CeRapiUninit();
    gate_.Run([this] { ReportConnectionFailure(); });
    return;
  }
  // A gate closed with the window runs no step; the connection ends all the same. The repair
  // is a step of its own, so that the window shows what it put right before the copy begins.
  bool repaired = false;
  gate_.Run([this, &repaired] { repaired = Repair(); });
  if (repaired) gate_.Run([this] { transferToPhone_ ? SendToPhone() : ReceiveFromPhone(); });
  CeRapiUninit();
}

// Whatever an interrupted send left is put right before the dictionary is opened, so that a
// receive never creates an empty dictionary where the real one only moved aside.
bool TransferThread::Repair() {
  host_.ShowReport(reports::Connected(transferToPhone_));
  phoneFolder_ = phone::DictionaryFolder();
  const phone::Repair repair = phone::RepairInterruptedReplace(phoneFolder_);
  host_.ShowReport(reports::Repaired(repair));
  return MayGoOn(repair);
}

void TransferThread::ReceiveFromPhone() {
  transfer::ReceiveFromPhone(host_, phoneFolder_, TemporaryPath());
}

void TransferThread::SendToPhone() { transfer::SendToPhone(host_, phoneFolder_, TemporaryPath()); }

void TransferThread::ReportConnectionFailure() {
  // HRESULT_FROM_WIN32(ERROR_INVALID_PASSWORD): the phone asks for its password first.
  constexpr auto kPhoneLocked = static_cast<std::int32_t>(0x80070056);
  if (!EnsureRapiLoaded()) {
    host_.ShowReport(reports::LibraryMissing());
  } else if (waitResult_ == platform::WaitObject0 && connectionRequest_.result == kPhoneLocked) {
    host_.ShowReport(reports::PhoneLocked());
  } else {
    host_.ShowReport(reports::ConnectionFailed());
  }
  RemoveTemporaryFile();
}
