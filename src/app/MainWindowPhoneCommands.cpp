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

QString connectingText() {
  return QCoreApplication::translate("Status", "Connecting to Smartphone...");
}

// True, after telling the user, while another transfer is still running.
bool refusedWhileBusy(PhoneTransfers& transfers, MainWindow& window) {
  if (!transfers.busy()) return false;
  window.setStatusText(
      QCoreApplication::translate("Status", "Please wait, a transfer is in progress"));
  return true;
}

void showBox(reports::Box box, const QString& text) {
  switch (box) {
    case reports::Box::kPlain:
      return platform::showMessage(text);
    case reports::Box::kWarning:
      return platform::showWarning(text);
    case reports::Box::kInformation:
      return platform::showInformation(text);
    case reports::Box::kNone:
      return;
  }
}

}  // namespace

PhoneTransfers& MainWindow::windowTransfers() {
  if (auto* transfers = findChild<PhoneTransfers*>(QString(), Qt::FindDirectChildrenOnly))
    return *transfers;
  auto* transfers = new PhoneTransfers(*this);
  connect(transfers, &PhoneTransfers::statusReported, this, &MainWindow::setStatusText);
  connect(transfers, &PhoneTransfers::ended, this,
          [this](const TransferOutcome& outcome) { showTransferEnd(outcome); });
  return *transfers;
}

void MainWindow::onOpenFromPhoneTriggered() {
  PhoneTransfers& transfers = windowTransfers();
  if (refusedWhileBusy(transfers, *this)) return;
  keepDiscarded();
  setStatusText(connectingText());
  showUnkeptDiscard();
  // What arrives has no file name, so a later Save asks for one.
  document_.setCurrentFile({});
  transfers.start(std::nullopt);
}

void MainWindow::onSaveToPhoneTriggered() {
  PhoneTransfers& transfers = windowTransfers();
  if (refusedWhileBusy(transfers, *this)) return;
  if (!calcFileChecksum()) {
    setStatusText(QCoreApplication::translate("Status", "Saving cancelled, checksum error"));
    return;
  }
  // The phone's file holds one image; a longer dictionary would arrive cut short.
  if (!document_.fitsOnPhone()) {
    platform::showMessage(
        QCoreApplication::translate("Message",
                                    "This dictionary needs %1 bytes, more than the %2 the "
                                    "Smartphone holds.\r\nPlease delete one or more words and "
                                    "try again")
            .arg(document_.words().imageBytes())
            .arg(t9::kImageBytes));
    setStatusText(QCoreApplication::translate("Status", "Saving cancelled, dictionary too large"));
    return;
  }
  // The image goes as the checksums left it; the dictionary stays unsaved, as no file of it
  // was written.
  const std::vector<std::uint8_t> image = document_.image();
  markUnsaved();
  setStatusText(connectingText());
  transfers.start(QByteArray(reinterpret_cast<const char*>(image.data()),
                             static_cast<qsizetype>(image.size())));
}

// Each box is shown with the status panel telling the outcome behind it, in the order the
// transfer made them; a received dictionary is loaded last.
void MainWindow::showTransferEnd(const TransferOutcome& outcome) {
  for (const reports::Report& report : outcome.reports) {
    if (report.sent) showSavedTitle(currentFileName());
    if (report.box == reports::Box::kNone) continue;
    if (!report.status.isEmpty()) setStatusText(report.status);
    showBox(report.box, report.text);
  }
  if (outcome.received) platform::runGuarded([&] { readReceivedDictionary(*outcome.received); });
}
