// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferReports.h"

#include <QString>
#include <QStringList>
#include <cstdint>

#include "device/rapi/rapi.h"
#include "device/transfer/PhoneRepair.h"
#include "device/transfer/TransferHost.h"
#include "platform/system/LocalFile.h"
#include "platform/widgets/MessageBoxes.h"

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

// A replace that stopped part way, for the next transfer's repair to put right.
void LeftForTheRepair(TransferHost& host, const QString& what) {
  platform::ShowMessage(what + QStringLiteral("\r\nThe next Open from Phone or Save to Phone "
                                              "puts back what was interrupted."));
  host.SetStatusText(QStringLiteral("Transfer interrupted, Smartphone Dictionary not updated"));
}

}  // namespace

void WaitingForTransfer(TransferHost& host) {
  host.SetStatusText(QStringLiteral("Waiting for another transfer..."));
}

void Connecting(TransferHost& host) {
  host.SetStatusText(QStringLiteral("Connecting to Smartphone..."));
}

void Connected(TransferHost& host, bool transferToPhone) {
  host.SetStatusText(transferToPhone ? QStringLiteral("Sending Smartphone Dictionary...")
                                     : QStringLiteral("Receiving Smartphone Dictionary..."));
}

void ConnectionFailed(TransferHost& host) {
  host.SetStatusText(QStringLiteral("Connection to Smartphone Failed"));
  platform::ShowWarning(
      QStringLiteral("Failed to connect to Smartphone\r\nPlease check your connection or attach "
                     "your Smartphone if you have not done so already"));
}

bool Repaired(TransferHost& host, const phone::Repair& repair) {
  using Outcome = phone::Repair::Outcome;
  switch (repair.outcome) {
    case Outcome::Clean:
      return true;
    case Outcome::Repaired:
      host.SetStatusText(RepairText(repair));
      return true;
    case Outcome::NotLooked:
      platform::ShowMessage(
          QStringLiteral("Error: Could not look for an interrupted transfer on the Smartphone.\r\n"
                         "Nothing was changed; please try again."));
      host.SetStatusText(QStringLiteral("Smartphone not checked, nothing transferred"));
      return false;
    case Outcome::NotPutBack:
      platform::ShowMessage(
          QStringLiteral("Error: The Smartphone Dictionary was left as %1 by an interrupted "
                         "transfer and could not be put back.\r\nNothing was changed; please "
                         "try again.")
              .arg(Name(repair.putBack)));
      host.SetStatusText(QStringLiteral("Smartphone Dictionary not put back, nothing transferred"));
      return false;
  }
  return false;
}

void RemoteNotOpened() {
  platform::ShowMessage(QStringLiteral("Error: Could not open remote file."));
}

void LocalNotCreated() {
  platform::ShowMessage(QStringLiteral("Error: Could not create local file."));
}

void AllocationFailed(TransferHost& host) {
  platform::ShowMessage(ErrorNumber(CeGetLastError()) +
                        QStringLiteral(": Could not allocate file buffer."));
  host.SetStatusText(QStringLiteral("Buffer allocation error :("));
}

void ReadFailed(TransferHost& host) {
  platform::ShowWarning(
      ErrorNumber(CeGetLastError()) + QStringLiteral(": Could not open Dictionary") +
      QStringLiteral("\r\n") +
      QStringLiteral("This may be caused by not having a dictionary file on your phone,") +
      QStringLiteral("\r\n") + QStringLiteral("try creating a new one and save it to your phone"));
  host.SetStatusText(QStringLiteral("Failed to load Smartphone Dictionary"));
}

void LocalWriteFailed(TransferHost& host) {
  platform::ShowMessage(ErrorNumber(platform::GetLastError()) +
                        QStringLiteral(": Could not write the local file."));
  host.SetStatusText(QStringLiteral("Failed to copy Smartphone Dictionary"));
}

void ReadShort(TransferHost& host, std::uint32_t read, std::uint32_t size) {
  platform::ShowMessage(
      QStringLiteral("Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.\r\n"
                     "Nothing was loaded.")
          .arg(read)
          .arg(size));
  host.SetStatusText(QStringLiteral("Failed to load Smartphone Dictionary"));
}

void ReadLong(TransferHost& host, std::uint32_t size) {
  platform::ShowMessage(
      QStringLiteral("Error: The Smartphone Dictionary holds more than the %1 bytes the "
                     "Smartphone reported.\r\nNothing was loaded.")
          .arg(size));
  host.SetStatusText(QStringLiteral("Failed to load Smartphone Dictionary"));
}

void BackupFailed(TransferHost& host) {
  platform::ShowMessage(
      QStringLiteral("Error: Could not back up the dictionary on the Smartphone.\r\nNothing was "
                     "sent; the phone keeps its dictionary."));
  host.SetStatusText(QStringLiteral("Backup failed, Smartphone Dictionary unchanged"));
}

void PhoneNotCreated() {
  platform::ShowMessage(QStringLiteral("unable to create dictionary on Device"));
}

void PhoneNotWritten() {
  platform::ShowMessage(QStringLiteral("Failed to Write Dictionary to Phone"));
}

void Interrupted(TransferHost& host) {
  LeftForTheRepair(host, QStringLiteral("Error: The connection to the Smartphone was lost while "
                                        "its dictionary was being replaced."));
}

void Disturbed(TransferHost& host) {
  LeftForTheRepair(host, QStringLiteral("Error: Another program changed the Smartphone's files "
                                        "while its dictionary was being replaced."));
}

void WrittenBack(TransferHost& host) {
  PhoneNotWritten();
  host.SetStatusText(QStringLiteral("Previous Smartphone Dictionary written back"));
}

void NotWrittenBack(TransferHost& host, const QString& copy) {
  const QString cut = QStringLiteral(
      "Failed to Write Dictionary to Phone\r\nThe dictionary on the Smartphone "
      "may be incomplete");
  platform::ShowMessage(
      copy.isEmpty() ? cut + QLatin1Char('.')
                     : cut + QStringLiteral("; what it held before is in \"%1\".").arg(copy));
  host.SetStatusText(QStringLiteral("Smartphone Dictionary may be incomplete"));
}

void Sent(TransferHost& host) {
  host.ShowSavedTitle(host.CurrentFileName());
  host.SetStatusText(QStringLiteral("Dictionary updated on Smartphone"));
  platform::ShowInformation(QStringLiteral("Transfer complete!"));
}

}  // namespace reports
