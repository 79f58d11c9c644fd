// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferReports.h"

#include <QCoreApplication>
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
  return QCoreApplication::translate("Message", "Error #%1").arg(error);
}

QString Name(const std::u16string& name) { return QString::fromStdU16String(name); }

QString RepairText(const phone::Repair& repair) {
  QStringList done;
  if (!repair.putBack.empty())
    done << QCoreApplication::translate("Status", "Smartphone Dictionary put back from %1")
                .arg(Name(repair.putBack));
  if (repair.cleared > 0) {
    done << QCoreApplication::translate(
                "Status",
                "%1 file(s) of an interrupted transfer copied to the backups and "
                "removed from the Smartphone")
                .arg(repair.cleared);
  }
  if (repair.left > 0) {
    done << QCoreApplication::translate(
                "Status", "%1 file(s) of an interrupted transfer left on the Smartphone")
                .arg(repair.left);
  }
  return done.join(QStringLiteral("; "));
}

}  // namespace

void Connected(TransferHost& host, bool transferToPhone) {
  host.SetStatusText(
      transferToPhone
          ? QCoreApplication::translate("Status", "Sending Smartphone Dictionary...")
          : QCoreApplication::translate("Status", "Receiving Smartphone Dictionary..."));
}

void ConnectionFailed(TransferHost& host) {
  host.SetStatusText(QCoreApplication::translate("Status", "Connection to Smartphone Failed"));
  platform::ShowWarning(QCoreApplication::translate(
      "Message",
      "Failed to connect to Smartphone\r\nPlease check your connection or attach "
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
      platform::ShowMessage(QCoreApplication::translate(
          "Message",
          "Error: Could not look for an interrupted transfer on the Smartphone.\r\n"
          "Nothing was changed; please try again."));
      host.SetStatusText(
          QCoreApplication::translate("Status", "Smartphone not checked, nothing transferred"));
      return false;
    case Outcome::NotPutBack:
      platform::ShowMessage(
          QCoreApplication::translate(
              "Message",
              "Error: The Smartphone Dictionary was left as %1 by an interrupted "
              "transfer and could not be put back.\r\nNothing was changed; please "
              "try again.")
              .arg(Name(repair.putBack)));
      host.SetStatusText(QCoreApplication::translate(
          "Status", "Smartphone Dictionary not put back, nothing transferred"));
      return false;
  }
  return false;
}

void RemoteNotOpened() {
  platform::ShowMessage(
      QCoreApplication::translate("Message", "Error: Could not open remote file."));
}

void LocalNotCreated() {
  platform::ShowMessage(
      QCoreApplication::translate("Message", "Error: Could not create local file."));
}

void AllocationFailed(TransferHost& host) {
  platform::ShowMessage(
      QCoreApplication::translate("Message", "%1: Could not allocate file buffer.")
          .arg(ErrorNumber(CeGetLastError())));
  host.SetStatusText(QCoreApplication::translate("Status", "Buffer allocation error :("));
}

void ReadFailed(TransferHost& host) {
  platform::ShowWarning(QCoreApplication::translate(
                            "Message",
                            "%1: Could not open Dictionary\r\nThis may be caused by not having a "
                            "dictionary file on your phone,\r\ntry creating a new one and save "
                            "it to your phone")
                            .arg(ErrorNumber(CeGetLastError())));
  host.SetStatusText(QCoreApplication::translate("Status", "Failed to load Smartphone Dictionary"));
}

void LocalWriteFailed(TransferHost& host) {
  platform::ShowMessage(
      QCoreApplication::translate("Message", "%1: Could not write the local file.")
          .arg(ErrorNumber(platform::GetLastError())));
  host.SetStatusText(QCoreApplication::translate("Status", "Failed to copy Smartphone Dictionary"));
}

void ReadShort(TransferHost& host, std::uint32_t read, std::uint32_t size) {
  platform::ShowMessage(
      QCoreApplication::translate(
          "Message",
          "Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.\r\n"
          "Nothing was loaded.")
          .arg(read)
          .arg(size));
  host.SetStatusText(QCoreApplication::translate("Status", "Failed to load Smartphone Dictionary"));
}

void BackupFailed(TransferHost& host) {
  platform::ShowMessage(QCoreApplication::translate(
      "Message",
      "Error: Could not back up the dictionary on the Smartphone.\r\nNothing was "
      "sent; the phone keeps its dictionary."));
  host.SetStatusText(
      QCoreApplication::translate("Status", "Backup failed, Smartphone Dictionary unchanged"));
}

void PhoneNotCreated() {
  platform::ShowMessage(
      QCoreApplication::translate("Message", "unable to create dictionary on Device"));
}

void PhoneNotWritten() {
  platform::ShowMessage(
      QCoreApplication::translate("Message", "Failed to Write Dictionary to Phone"));
}

void Interrupted(TransferHost& host) {
  platform::ShowMessage(QCoreApplication::translate(
      "Message",
      "Error: The connection to the Smartphone was lost while its dictionary was "
      "being replaced.\r\nThe next Open from Phone or Save to Phone puts back "
      "what was interrupted."));
  host.SetStatusText(QCoreApplication::translate(
      "Status", "Transfer interrupted, Smartphone Dictionary not updated"));
}

void WrittenBack(TransferHost& host) {
  PhoneNotWritten();
  host.SetStatusText(
      QCoreApplication::translate("Status", "Previous Smartphone Dictionary written back"));
}

void NotWrittenBack(TransferHost& host, const QString& copy) {
  platform::ShowMessage(
      copy.isEmpty()
          ? QCoreApplication::translate("Message",
                                        "Failed to Write Dictionary to Phone\r\nThe dictionary "
                                        "on the Smartphone may be incomplete.")
          : QCoreApplication::translate("Message",
                                        "Failed to Write Dictionary to Phone\r\nThe dictionary "
                                        "on the Smartphone may be incomplete; what it held before "
                                        "is in \"%1\".")
                .arg(copy));
  host.SetStatusText(
      QCoreApplication::translate("Status", "Smartphone Dictionary may be incomplete"));
}

void Sent(TransferHost& host) {
  host.ShowSavedTitle(host.CurrentFileName());
  host.SetStatusText(QCoreApplication::translate("Status", "Dictionary updated on Smartphone"));
  platform::ShowInformation(QCoreApplication::translate("Message", "Transfer complete!"));
}

}  // namespace reports
