// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferJob.h"

#include <chrono>
#include <utility>

#include "device/rapi/rapi.h"
#include "device/transfer/Backups.h"
#include "device/transfer/PhoneFiles.h"
#include "device/transfer/PhoneLock.h"
#include "device/transfer/PhoneRepair.h"
#include "platform/system/EventWait.h"

namespace {

// How often the wait for the connection asks whether the job was stopped.
constexpr std::chrono::milliseconds kStopCheck{20};

// HRESULT_FROM_WIN32(ERROR_INVALID_PASSWORD): the phone asks for its password first.
constexpr auto kPhoneLocked = static_cast<std::int32_t>(0x80070056);

// A phone that could not be searched, or whose dictionary could not be put back, is left as
// it is.
bool MayGoOn(const phone::Repair& repair) {
  using Outcome = phone::Repair::Outcome;
  return repair.outcome == Outcome::Clean || repair.outcome == Outcome::Repaired;
}

}  // namespace

TransferJob::TransferJob(std::optional<QByteArray> image, StatusSink showStatus)
    : image_(std::move(image)), showStatus_(std::move(showStatus)) {}

void TransferJob::Stop() {
  stopped_ = true;
  link_.Stop();
}

TransferOutcome TransferJob::Run() {
  phone::TransferLock lock;  // held until the connection has ended
  if (!WaitForThePhone(lock)) return {};
  link_.CeRapiInitEx(std::chrono::milliseconds(kConnectionTimeoutMs));
  const std::uint32_t waited = WaitForTheConnection();
  if (waited != platform::WaitObject0 || link_.ConnectionResult() < 0) {
    link_.CeRapiUninit();
    ReportConnectionFailure(waited);
    return std::move(outcome_);
  }
  if (Repair()) image_ ? Send() : Receive();
  link_.CeRapiUninit();
  return std::move(outcome_);
}

void TransferJob::Report(reports::Report report) {
  if (report.box == reports::Box::None && report.status.isEmpty()) return;
  if (!report.status.isEmpty()) showStatus_(report.status);
  outcome_.reports.push_back(std::move(report));
}

// Another editor's transfer is let finish first; a window closed meanwhile ends the wait, and
// the phone never hears of this one.
bool TransferJob::WaitForThePhone(phone::TransferLock& lock) {
  bool waited = false;
  const bool taken = lock.Take(
      [this, &waited] {
        waited = true;
        Report(reports::WaitingForTransfer());
      },
      [this] { return stopped_.load(); });
  if (taken && waited) Report(reports::Connecting());
  return taken && !stopped_;
}

// At most the connection's time-out, and no longer than it takes to notice a stop.
std::uint32_t TransferJob::WaitForTheConnection() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kConnectionTimeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const auto slice = std::max(std::chrono::milliseconds(0), std::min(left, kStopCheck));
    const std::uint32_t result = platform::WaitForSingleObject(
        link_.ConnectionEvent(), static_cast<std::uint32_t>(slice.count()));
    if (result != platform::WaitTimeout || left <= kStopCheck || stopped_) return result;
  }
}

void TransferJob::ReportConnectionFailure(std::uint32_t waitResult) {
  if (!EnsureRapiLoaded()) {
    Report(reports::LibraryMissing());
  } else if (waitResult == platform::WaitObject0 && link_.ConnectionResult() == kPhoneLocked) {
    Report(reports::PhoneLocked());
  } else {
    Report(reports::ConnectionFailed());
  }
}

// Whatever an interrupted send left is put right before the dictionary is opened, so that a
// receive never meets an empty dictionary where the real one only moved aside.
bool TransferJob::Repair() {
  Report(reports::Connected(image_.has_value()));
  folder_ = phone::DictionaryFolder(link_);
  const phone::Repair repair = phone::RepairInterruptedReplace(link_, folder_);
  Report(reports::Repaired(repair));
  return MayGoOn(repair);
}

// The phone's file is opened as it is, never created, and read whole whatever its size.
void TransferJob::Receive() {
  const phone::DeviceFile file(link_,
                               phone::OpenForReading(link_, folder_ + phone::kDictionaryName));
  if (!file.IsOpen()) {
    // A missing dictionary is told as the read that found none.
    const std::uint32_t error = link_.CeGetLastError();
    return Report(phone::IsMissing(error) ? reports::ReadFailed(error)
                                          : ReadFailure(error, reports::RemoteNotOpened()));
  }
  phone::WholeRead read = phone::ReadToEnd(link_, file.Get());
  switch (read.result) {
    case phone::ReadResult::Read:
      outcome_.received = std::move(read.bytes);
      return;
    case phone::ReadResult::NoBuffer: {
      // A size this computer cannot hold is reported like a failed size query.
      const std::uint32_t error = link_.CeGetLastError();
      return Report(ReadFailure(error, reports::AllocationFailed(error)));
    }
    case phone::ReadResult::Short:
      return Report(
          reports::ReadShort(static_cast<std::uint32_t>(read.bytes.size()), read.reported));
    case phone::ReadResult::Long:
      return Report(reports::ReadLong(read.reported));
    case phone::ReadResult::Failed:
      break;
  }
  const std::uint32_t error = link_.CeGetLastError();
  Report(ReadFailure(error, reports::ReadFailed(error)));
}

// A lost link is told as one: the advice for a missing dictionary would have the user write
// an empty one over the real one.
reports::Report TransferJob::ReadFailure(std::uint32_t error, const reports::Report& otherwise) {
  return phone::IsLinkLost(error) ? reports::LinkLostWhileReading() : otherwise;
}

// What the phone holds is copied into the backups before anything on it changes.
void TransferJob::Send() {
  QByteArray held;
  const phone::FileResult read =
      phone::ReadWholeFile(link_, folder_ + phone::kDictionaryName, held);
  const bool hadDictionary = read == phone::FileResult::Read;
  const QString copy = hadDictionary ? backups::Keep(held) : QString();
  // A dictionary that may be there unread is no loss where the new one is moved in: the move
  // never replaces a file that is there.
  const bool backedUp = read == phone::FileResult::Missing || !copy.isEmpty() ||
                        (read == phone::FileResult::NotOpened && phone::CanReplaceFiles());
  if (!backedUp) return Report(reports::BackupFailed());
  if (phone::CanReplaceFiles()) {
    Replace(held, hadDictionary);
  } else {
    WriteInPlace(held, copy);
  }
}

void TransferJob::Replace(const QByteArray& held, bool hadDictionary) {
  switch (phone::ReplaceDictionary(link_, folder_, *image_, hadDictionary ? &held : nullptr)) {
    case phone::SendResult::NotCreated:
      return Report(reports::PhoneNotCreated());
    case phone::SendResult::NotWritten:
      return Report(reports::PhoneNotWritten());
    case phone::SendResult::Interrupted:
      return Report(reports::Interrupted());
    case phone::SendResult::Uncertain:
      return Report(reports::MayHoldEither());
    case phone::SendResult::Disturbed:
      return Report(reports::Disturbed());
    case phone::SendResult::Sent:
      return Report(reports::Sent());
  }
}

// Without moves on the phone its file is written where it is; a write that fails part way
// has cut it, so what it held goes back at once.
void TransferJob::WriteInPlace(const QByteArray& held, const QString& copy) {
  const std::u16string target = folder_ + phone::kDictionaryName;
  switch (phone::WriteFile(link_, target, *image_)) {
    case phone::SendResult::NotCreated:
      return Report(reports::PhoneNotCreated());
    case phone::SendResult::Sent:
      return Report(reports::Sent());
    default:
      break;
  }
  if (phone::WriteFile(link_, target, held) == phone::SendResult::Sent) {
    Report(reports::WrittenBack());
  } else {
    Report(reports::NotWrittenBack(copy));
  }
}
