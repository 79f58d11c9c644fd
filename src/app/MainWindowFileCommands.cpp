// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's disk commands and files dropped on the window. The document holds the
// current file, and saveDialog's preset name is the name that Save As offers.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "app/unsaved/UnsavedCopies.h"
#include "platform/files/FilePaths.h"

namespace {

const QString kOfferedName = QStringLiteral("mst9.udb");

}  // namespace

void MainWindow::onNewTriggered() {
  KeepDiscarded();
  document_.StartNew();
  RefreshWordList();
  ShowWordCount(QT_TRANSLATE_N_NOOP("Status", "New Dictionary %n words"),
                document_.Words().Count());
  ShowNewTitle();
  saveDialog.FileName.clear();
  SetSelectAllPending();
  ShowUnkeptDiscard();
}

void MainWindow::onOpenTriggered() {
  openDialog.FileName = kOfferedName;
  if (openDialog.Execute()) {
    OpenChosenFile(openDialog.FileName);
  } else {
    openDialog.FileName = platform::FromFileSystemPath(document_.CurrentFile());
  }
}

void MainWindow::OpenChosenFile(const QString& path) {
  KeepDiscarded();
  document_.SetCurrentFile(platform::ToFileSystemPath(path));
  ReadDictionary(path);
}

void MainWindow::onSaveTriggered() {
  if (document_.SaveNeedsName()) {
    onSaveAsTriggered();
  } else {
    SaveTo(platform::FromFileSystemPath(document_.CurrentFile()));
  }
}

void MainWindow::onSaveAsTriggered() {
  if (saveDialog.FileName.isEmpty()) saveDialog.FileName = kOfferedName;
  if (saveDialog.Execute()) SaveTo(saveDialog.FileName);
}

void MainWindow::SaveTo(const QString& path) {
  if (CalcFileChecksum()) {
    PadFile(path);
  } else {
    SetStatusText(QCoreApplication::translate("Status", "Saving cancelled, checksum error"));
  }
}

void MainWindow::KeepDiscarded() {
  if (!document_.Unsaved()) return;
  std::vector<std::uint8_t> image = document_.StampedImage();
  // A command that keeps a copy before it loads meets the same image again in the load.
  if (image == keptImage_) return;
  discardUnkept_ = unsaved::Keep(document_.CurrentFile(), image).isEmpty();
  keptImage_ = std::move(image);
}

void MainWindow::ShowUnkeptDiscard() {
  if (std::exchange(discardUnkept_, false))
    SetStatusText(QCoreApplication::translate("Status", "Unsaved changes discarded, no copy kept"));
}

void MainWindow::onFilesDropped(const QStringList& files) {
  // Only the first file counts, and only when the extension of its name part is ".udb" in
  // any letter case: on Windows and on FAT cards MST9.UDB is the same file as mst9.udb. As
  // "udb" holds no dot and no separator, that is the case exactly when the name ends so.
  const QString dropped = files.value(0);
  if (!dropped.endsWith(QLatin1String(".udb"), Qt::CaseInsensitive)) return;
  saveDialog.FileName = dropped;
  OpenChosenFile(dropped);  // keeps a copy of what it discards
}
