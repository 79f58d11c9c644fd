// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferReports.h"

#include <QString>
#include <QStringList>
#include <cstdint>

#include "device/transfer/PhoneRepair.h"

namespace reports {

namespace {

QString ErrorNumber(std::uint32_t error) {
  return QStringLiteral("Error #") + QString::number(error);
}

QString Name(const std::u16string& name) { return QString::fromStdU16String(name); }

QString RepairText(const phone::Repair& repair) {
  QStringList done;
  if (!repair.putBack.empty())
    done << QStringLiteral("Smartphone Dictionary put back from %1").arg(Name(repair.putBack));
  if (repair.cleared > 0) {
    done << QStringLiteral(
                "%1 file(s) of an interrupted transfer copied to the backups and "
                "removed from the Smartphone")
                .arg(repair.cleared);
  }
  if (repair.left > 0) {
    done << QStringLiteral("%1 file(s) of an interrupted transfer left on the Smartphone")
                .arg(repair.left);
  }
  return done.join(QStringLiteral("; "));
}

const QString kNotLoaded = QStringLiteral("Failed to load Smartphone Dictionary");
const QString kNotWritten = QStringLiteral("Failed to Write Dictionary to Phone");

// A replace that stopped part way, for the next transfer's repair to put right.
Report LeftForTheRepair(const QString& what) {
  return {Box::Plain,
          what + QStringLiteral("\r\nThe next Open from Phone or Save to Phone puts back what "
                                "was interrupted."),
          QStringLiteral("Transfer interrupted, Smartphone Dictionary not updated")};
}

}  // namespace

Report WaitingForTransfer() {
  return {.status = QStringLiteral("Waiting for another transfer...")};
}

Report Connecting() { return {.status = QStringLiteral("Connecting to Smartphone...")}; }

Report Connected(bool transferToPhone) {
  return {.status = transferToPhone ? QStringLiteral("Sending Smartphone Dictionary...")
                                    : QStringLiteral("Receiving Smartphone Dictionary...")};
}

Report ConnectionFailed() {
  return {Box::Warning,
          QStringLiteral("Failed to connect to Smartphone\r\nPlease check your connection or "
                         "attach your Smartphone if you have not done so already"),
          QStringLiteral("Connection to Smartphone Failed")};
}

Report LibraryMissing() {
#ifdef _WIN32
  const QString text = QStringLiteral(
      "The Smartphone library RAPI.DLL was not found\r\nPlease install your Smartphone's "
      "desktop sync software (ActiveSync, or Windows Mobile Device Center)");
#else
  const QString text = QStringLiteral(
      "The Smartphone library was not found\r\nPlease install SynCE, which provides "
      "libsynce.so.0; Quillix Help, \"Working with the phone\", tells how");
#endif
  return {Box::Warning, text, QStringLiteral("Smartphone library missing")};
}

Report PhoneLocked() {
#ifdef _WIN32
  const QString text = QStringLiteral(
      "The Smartphone is locked\r\nPlease unlock it on the phone, or give its password when "
      "the sync software asks, and try again");
#else
  const QString text = QStringLiteral(
      "The Smartphone is locked\r\nPlease unlock it with synce-unlock and try again");
#endif
  return {Box::Warning, text, QStringLiteral("Smartphone locked")};
}

Report Repaired(const phone::Repair& repair) {
  using Outcome = phone::Repair::Outcome;
  switch (repair.outcome) {
    case Outcome::Clean:
      return {};
    case Outcome::Repaired:
      return {.status = RepairText(repair)};
    case Outcome::NotLooked:
      return {Box::Plain,
              QStringLiteral("Error: Could not look for an interrupted transfer on the "
                             "Smartphone.\r\nNothing was changed; please try again."),
              QStringLiteral("Smartphone not checked, nothing transferred")};
    case Outcome::NotPutBack:
      return {Box::Plain,
              QStringLiteral("Error: The Smartphone Dictionary was left as %1 by an interrupted "
                             "transfer and could not be put back.\r\nNothing was changed; please "
                             "try again.")
                  .arg(Name(repair.putBack)),
              QStringLiteral("Smartphone Dictionary not put back, nothing transferred")};
  }
  return {};
}

Report RemoteNotOpened() {
  return {Box::Plain, QStringLiteral("Error: Could not open remote file.")};
}

Report LocalNotCreated() {
  return {Box::Plain, QStringLiteral("Error: Could not create local file.")};
}

Report AllocationFailed(std::uint32_t error) {
  return {Box::Plain, ErrorNumber(error) + QStringLiteral(": Could not allocate file buffer."),
          QStringLiteral("Buffer allocation error :(")};
}

Report ReadFailed(std::uint32_t error) {
  return {Box::Warning,
          ErrorNumber(error) + QStringLiteral(": Could not open Dictionary") +
              QStringLiteral("\r\n") +
              QStringLiteral("This may be caused by not having a dictionary file on your phone,") +
              QStringLiteral("\r\n") +
              QStringLiteral("try creating a new one and save it to your phone"),
          kNotLoaded};
}

Report LocalWriteFailed(std::uint32_t error) {
  return {Box::Plain, ErrorNumber(error) + QStringLiteral(": Could not write the local file."),
          QStringLiteral("Failed to copy Smartphone Dictionary")};
}

Report ReadShort(std::uint32_t read, std::uint32_t size) {
  return {Box::Plain,
          QStringLiteral("Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.\r\n"
                         "Nothing was loaded.")
              .arg(read)
              .arg(size),
          kNotLoaded};
}

Report ReadLong(std::uint32_t size) {
  return {Box::Plain,
          QStringLiteral("Error: The Smartphone Dictionary holds more than the %1 bytes the "
                         "Smartphone reported.\r\nNothing was loaded.")
              .arg(size),
          kNotLoaded};
}

Report BackupFailed() {
  return {Box::Plain,
          QStringLiteral("Error: Could not back up the dictionary on the Smartphone.\r\nNothing "
                         "was sent; the phone keeps its dictionary."),
          QStringLiteral("Backup failed, Smartphone Dictionary unchanged")};
}

Report PhoneNotCreated() {
  return {Box::Plain, QStringLiteral("unable to create dictionary on Device")};
}

Report PhoneNotWritten() { return {Box::Plain, kNotWritten}; }

Report Interrupted() {
  return LeftForTheRepair(
      QStringLiteral("Error: The connection to the Smartphone was lost while "
                     "its dictionary was being replaced."));
}

Report Disturbed() {
  return LeftForTheRepair(
      QStringLiteral("Error: Another program changed the Smartphone's files "
                     "while its dictionary was being replaced."));
}

Report WrittenBack() {
  return {Box::Plain, kNotWritten, QStringLiteral("Previous Smartphone Dictionary written back")};
}

Report NotWrittenBack(const QString& copy) {
  const QString cut =
      kNotWritten + QStringLiteral("\r\nThe dictionary on the Smartphone may be incomplete");
  return {Box::Plain,
          copy.isEmpty() ? cut + QLatin1Char('.')
                         : cut + QStringLiteral("; what it held before is in \"%1\".").arg(copy),
          QStringLiteral("Smartphone Dictionary may be incomplete")};
}

Report Sent() {
  return {Box::Information, QStringLiteral("Transfer complete!"),
          QStringLiteral("Dictionary updated on Smartphone"), true};
}

}  // namespace reports
