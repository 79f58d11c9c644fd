#include "TransferReports.h"

#include <QString>
#include <cstdint>

#include "LocalFile.h"
#include "MessageBoxes.h"
#include "TransferHost.h"
#include "rapi.h"

namespace reports {

namespace {

QString ErrorNumber(std::uint32_t error) {
  return QStringLiteral("Error #") + QString::number(error);
}

}  // namespace

void Connected(TTransferHost& host, bool transferToPhone) {
  host.SetStatusText(transferToPhone ? QStringLiteral("Sending Smartphone Dictionary...")
                                     : QStringLiteral("Receiving Smartphone Dictionary..."));
}

void ConnectionFailed(TTransferHost& host) {
  host.SetStatusText(QStringLiteral("Connection to Smartphone Failed"));
  platform::ShowWarning(
      QStringLiteral("Failed to connect to Smartphone\r\nPlease check your connection or attach "
                     "your Smartphone if you have not done so already"));
}

void RemoteNotOpened() {
  platform::ShowMessage(QStringLiteral("Error: Could not open remote file."));
}

void LocalNotCreated() {
  platform::ShowMessage(QStringLiteral("Error: Could not create local file."));
}

void AllocationFailed(TTransferHost& host) {
  platform::ShowMessage(ErrorNumber(CeGetLastError()) +
                        QStringLiteral(": Could not allocate file buffer."));
  host.SetStatusText(QStringLiteral("Buffer allocation error :("));
}

void ReadFailed(TTransferHost& host) {
  platform::ShowWarning(
      ErrorNumber(CeGetLastError()) + QStringLiteral(": Could not open Dictionary") +
      QStringLiteral("\r\n") +
      QStringLiteral("This may be caused by not having a dictionary file on your phone,") +
      QStringLiteral("\r\n") + QStringLiteral("try creating a new one and save it to your phone"));
  host.SetStatusText(QStringLiteral("Failed to load Smartphone Dictionary"));
}

void LocalWriteFailed(TTransferHost& host) {
  platform::ShowMessage(ErrorNumber(platform::GetLastError()) +
                        QStringLiteral(": Could not write the local file."));
  host.SetStatusText(QStringLiteral("Failed to copy Smartphone Dictionary"));
}

void BackupFailed(TTransferHost& host) {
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

void Sent(TTransferHost& host) {
  host.ShowSavedTitle(host.CurrentFileName());
  host.SetStatusText(QStringLiteral("Dictionary updated on Smartphone"));
  platform::ShowInformation(QStringLiteral("Transfer complete!"));
}

}  // namespace reports
