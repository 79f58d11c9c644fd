// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's phone commands: each starts one transfer, whose statuses and outcome come
// back to this window as values. One transfer runs at a time.
#include <QCoreApplication>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/MainWindow.h"
#include "core/DictionaryHeader.h"
#include "device/transfer/PhoneTransfers.h"
#include "device/transfer/TransferReports.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/MessageBoxes.h"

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

PhoneTransfers& MainWindow::WindowTransfers() {
  if (auto* transfers = findChild<PhoneTransfers*>(QString(), Qt::FindDirectChildrenOnly))
    return *transfers;
  auto* transfers = new PhoneTransfers(*this);
  connect(transfers, &PhoneTransfers::StatusReported, this, &MainWindow::SetStatusText);
  connect(transfers, &PhoneTransfers::Ended, this,
          [this](const TransferOutcome& outcome) { ShowTransferEnd(outcome); });
  return *transfers;
}

void MainWindow::onOpenFromPhoneTriggered() {
  PhoneTransfers& transfers = WindowTransfers();
  if (RefusedWhileBusy(transfers, *this)) return;
  KeepDiscarded();
  SetStatusText(ConnectingText());
  ShowUnkeptDiscard();
  // What arrives has no file name, so a later Save asks for one.
  document_.SetCurrentFile({});
  transfers.Start(std::nullopt);
}

void MainWindow::onSaveToPhoneTriggered() {
  PhoneTransfers& transfers = WindowTransfers();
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
  // The image goes as the checksums left it; the dictionary stays unsaved, as no file of it
  // was written.
  const std::vector<std::uint8_t> image = document_.Image();
  MarkUnsaved();
  SetStatusText(ConnectingText());
  transfers.Start(QByteArray(reinterpret_cast<const char*>(image.data()),
                             static_cast<qsizetype>(image.size())));
}

// Each box is shown with the status panel telling the outcome behind it, in the order the
// transfer made them; a received dictionary is loaded last.
void MainWindow::ShowTransferEnd(const TransferOutcome& outcome) {
  for (const reports::Report& report : outcome.reports) {
    if (report.sent) ShowSavedTitle(CurrentFileName());
    if (report.box == reports::Box::None) continue;
    if (!report.status.isEmpty()) SetStatusText(report.status);
    ShowBox(report.box, report.text);
  }
  if (outcome.received) platform::RunGuarded([&] { ReadReceivedDictionary(*outcome.received); });
}
