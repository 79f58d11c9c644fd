// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's phone commands: each starts one transfer, which reports back to this
// window. One transfer runs at a time.
#include <QCoreApplication>

#include "app/MainWindow.h"
#include "core/DictionaryHeader.h"
#include "device/transfer/PhoneTransfers.h"
#include "device/transfer/TransferReports.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/MessageBoxes.h"
#include "storage/FileError.h"

namespace {

QString ConnectingText() {
  return QCoreApplication::translate("Status", "Connecting to Smartphone...");
}

// True, after telling the user, while another transfer is still running.
bool RefusedWhileBusy(PhoneTransfers& transfers, MainWindow& window) {
  if (!transfers.Busy()) return false;
  window.SetStatusText(
      QCoreApplication::translate("Status", "Please wait, a transfer is in progress"));
  return true;
}

void ShowBox(reports::Box box, const QString& text) {
  switch (box) {
    case reports::Box::Plain:
      return platform::ShowMessage(text);
    case reports::Box::Warning:
      return platform::ShowWarning(text);
    case reports::Box::Information:
      return platform::ShowInformation(text);
    case reports::Box::None:
      return;
  }
}

}  // namespace

void MainWindow::onOpenFromPhoneTriggered() {
  PhoneTransfers& transfers = PhoneTransfers::Of(*this, *this);
  if (RefusedWhileBusy(transfers, *this)) return;
  KeepDiscarded();
  SetStatusText(ConnectingText());
  ShowUnkeptDiscard();
  // What arrives has no file name, so a later Save asks for one.
  document_.SetCurrentFile({});
  TransferToPhone = false;
  transfers.Start(transfers.Prepare(TransferToPhone));
}

void MainWindow::onSaveToPhoneTriggered() {
  PhoneTransfers& transfers = PhoneTransfers::Of(*this, *this);
  if (RefusedWhileBusy(transfers, *this)) return;
  if (!CalcFileChecksum()) {
    SetStatusText(QCoreApplication::translate("Status", "Saving cancelled, checksum error"));
    return;
  }
  // The phone's file holds one image; a longer dictionary would arrive cut short.
  if (!document_.FitsOnPhone()) {
    platform::ShowMessage(
        QCoreApplication::translate("Message",
                                    "This dictionary needs %1 bytes, more than the %2 the "
                                    "Smartphone holds.\r\nPlease delete one or more words and "
                                    "try again")
            .arg(document_.Words().ImageBytes())
            .arg(t9::kImageBytes));
    SetStatusText(QCoreApplication::translate("Status", "Saving cancelled, dictionary too large"));
    return;
  }
  std::unique_ptr<TransferThread> transfer = transfers.Prepare(true);
  if (transfer->TemporaryPath().isEmpty()) {
    return platform::ShowError(QCoreApplication::translate(
        "FileError",
        "Cannot create a folder for the file pmst9.udb beside the program or in the user's "
        "runtime or cache folder."));
  }
  // The temporary file is not the dictionary's file: the dictionary stays unsaved.
  if (auto failure = document_.WriteImageTo(platform::ToFileSystemPath(transfer->TemporaryPath())))
    return ShowFileError(*failure);
  MarkUnsaved();
  SetStatusText(ConnectingText());
  TransferToPhone = true;
  transfers.Start(std::move(transfer));
}

// The status panel tells the outcome behind the box that explains it.
void MainWindow::ShowReport(const reports::Report& report) {
  if (report.sent) ShowSavedTitle(CurrentFileName());
  if (!report.status.isEmpty()) SetStatusText(report.status);
  ShowBox(report.box, report.text);
}

// The send still throws the error of a temporary file it cannot read.
void MainWindow::RunStep(const std::function<void()>& step) {
  platform::RunGuarded([&] {
    try {
      step();
    } catch (const storage::FileError& error) {
      ShowFileError(error);
    }
  });
}
