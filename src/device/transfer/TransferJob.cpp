// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferJob.h"

#include <chrono>
#include <utility>

#include "device/rapi/Rapi.h"
#include "device/transfer/PhoneFiles.h"
#include "device/transfer/PhoneRepair.h"
#include "device/transfer/Shelf.h"
#include "device/transfer/TransferLock.h"
#include "platform/system/EventWait.h"

namespace {

// How often the wait for the connection asks whether the job was stopped.
constexpr std::chrono::milliseconds kStopCheck{20};

// HRESULT_FROM_WIN32(ERROR_INVALID_PASSWORD): the phone asks for its password first.
constexpr auto kPhoneLocked = static_cast<std::int32_t>(0x80070056);

// A phone that could not be searched, or whose dictionary could not be put back, is left as
// it is.
bool mayGoOn(const phone::Repair& repair) {
  using Outcome = phone::Repair::Outcome;
  return repair.outcome == Outcome::kClean || repair.outcome == Outcome::kRepaired;
}

}  // namespace

TransferJob::TransferJob(std::optional<QByteArray> image, StatusSink showStatus)
    : image_(std::move(image)), showStatus_(std::move(showStatus)) {}

void TransferJob::stop() {
  stopped_ = true;
  link_.stop();
}

TransferOutcome TransferJob::run() {
  phone::TransferLock lock;  // held until the connection has ended
  if (!waitForThePhone(lock)) return {};
  link_.ceRapiInitEx(std::chrono::milliseconds(kConnectionTimeoutMs));
  const std::uint32_t waited = waitForTheConnection();
  if (waited != platform::kWaitObject0 || link_.connectionResult() < 0) {
    link_.ceRapiUninit();
    reportConnectionFailure(waited);
    return std::move(outcome_);
  }
  if (repair()) image_ ? send() : receive();
  link_.ceRapiUninit();
  return std::move(outcome_);
}

void TransferJob::report(reports::Report report) {
  if (report.box == reports::Box::kNone && report.status.isEmpty()) return;
  if (!report.status.isEmpty()) showStatus_(report.status);
  outcome_.reports.push_back(std::move(report));
}

// Another editor's transfer is let finish first; a window closed meanwhile ends the wait, and
// the phone never hears of this one.
bool TransferJob::waitForThePhone(phone::TransferLock& lock) {
  bool waited = false;
  const bool taken = lock.take(
      [this, &waited] {
        waited = true;
        report(reports::waitingForTransfer());
      },
      [this] { return stopped_.load(); });
  if (taken && waited) report(reports::connecting());
  return taken && !stopped_;
}

// At most the connection's time-out, and no longer than it takes to notice a stop.
std::uint32_t TransferJob::waitForTheConnection() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kConnectionTimeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const auto slice = std::max(std::chrono::milliseconds(0), std::min(left, kStopCheck));
    const std::uint32_t result = platform::waitForSingleObject(
        link_.connectionEvent(), static_cast<std::uint32_t>(slice.count()));
    if (result != platform::kWaitTimeout || left <= kStopCheck || stopped_) return result;
  }
}

void TransferJob::reportConnectionFailure(std::uint32_t waitResult) {
  if (!ensureRapiLoaded()) {
    report(reports::libraryMissing());
  } else if (waitResult == platform::kWaitObject0 && link_.connectionResult() == kPhoneLocked) {
    report(reports::phoneLocked());
  } else {
    report(reports::connectionFailed());
  }
}

// Whatever an interrupted send left is put right before the dictionary is opened, so that a
// receive never meets an empty dictionary where the real one only moved aside.
bool TransferJob::repair() {
  report(reports::connected(image_.has_value()));
  folder_ = phone::dictionaryFolder(link_);
  const phone::Repair repair = phone::repairInterruptedReplace(link_, folder_);
  report(reports::repaired(repair));
  return mayGoOn(repair);
}

// The phone's file is opened as it is, never created, and read whole whatever its size.
void TransferJob::receive() {
  const phone::DeviceFile file(link_,
                               phone::openForReading(link_, folder_ + phone::kDictionaryName));
  if (!file.isOpen()) {
    // A missing dictionary is told as the read that found none.
    const std::uint32_t error = link_.ceGetLastError();
    return report(phone::isMissing(error) ? reports::readFailed(error)
                                          : readFailure(error, reports::remoteNotOpened()));
  }
  phone::WholeRead read = phone::readToEnd(link_, file.get());
  switch (read.result) {
    case phone::ReadResult::kRead:
      outcome_.received = std::move(read.bytes);
      return;
    case phone::ReadResult::kNoBuffer: {
      // A size this computer cannot hold is reported like a failed size query.
      const std::uint32_t error = link_.ceGetLastError();
      return report(readFailure(error, reports::allocationFailed(error)));
    }
    case phone::ReadResult::kShort:
      return report(
          reports::readShort(static_cast<std::uint32_t>(read.bytes.size()), read.reported));
    case phone::ReadResult::kLong:
      return report(reports::readLong(read.reported));
    case phone::ReadResult::kFailed:
      break;
  }
  const std::uint32_t error = link_.ceGetLastError();
  report(readFailure(error, reports::readFailed(error)));
}

// A lost link is told as one: the advice for a missing dictionary would have the user write
// an empty one over the real one.
reports::Report TransferJob::readFailure(std::uint32_t error, const reports::Report& otherwise) {
  return phone::isLinkLost(error) ? reports::linkLostWhileReading() : otherwise;
}

// What the phone holds is copied into the backups before anything on it changes.
void TransferJob::send() {
  QByteArray held;
  const phone::FileResult read =
      phone::readWholeFile(link_, folder_ + phone::kDictionaryName, held);
  const bool hadDictionary = read == phone::FileResult::kRead;
  const QString copy = hadDictionary ? backups::keep(held) : QString();
  // A dictionary that may be there unread is no loss where the new one is moved in: the move
  // never replaces a file that is there.
  const bool backedUp = read == phone::FileResult::kMissing || !copy.isEmpty() ||
                        (read == phone::FileResult::kNotOpened && phone::canReplaceFiles());
  if (!backedUp) return report(reports::backupFailed());
  if (phone::canReplaceFiles()) {
    replace(held, hadDictionary);
  } else {
    writeInPlace(held, copy);
  }
}

void TransferJob::replace(const QByteArray& held, bool hadDictionary) {
  switch (phone::replaceDictionary(link_, folder_, *image_, hadDictionary ? &held : nullptr)) {
    case phone::SendResult::kNotCreated:
      return report(reports::phoneNotCreated());
    case phone::SendResult::kNotWritten:
      return report(reports::phoneNotWritten());
    case phone::SendResult::kInterrupted:
      return report(reports::interrupted());
    case phone::SendResult::kUncertain:
      return report(reports::mayHoldEither());
    case phone::SendResult::kDisturbed:
      return report(reports::disturbed());
    case phone::SendResult::kSent:
      return report(reports::sent());
  }
}

// Without moves on the phone its file is written where it is; a write that fails part way
// has cut it, so what it held goes back at once.
void TransferJob::writeInPlace(const QByteArray& held, const QString& copy) {
  const std::u16string target = folder_ + phone::kDictionaryName;
  switch (phone::writeFile(link_, target, *image_)) {
    case phone::SendResult::kNotCreated:
      return report(reports::phoneNotCreated());
    case phone::SendResult::kSent:
      return report(reports::sent());
    default:
      break;
  }
  if (phone::writeFile(link_, target, held) == phone::SendResult::kSent) {
    report(reports::writtenBack());
  } else {
    report(reports::notWrittenBack(copy));
  }
}
