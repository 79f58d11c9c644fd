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
  keepDiscarded();
  document_.startNew();
  refreshWordList();
  showWordCount(QT_TRANSLATE_N_NOOP("Status", "New Dictionary %n words"),
                document_.words().count());
  showNewTitle();
  saveDialog_.fileName.clear();
  setSelectAllPending();
  showUnkeptDiscard();
}

void MainWindow::onOpenTriggered() {
  openDialog_.fileName = kOfferedName;
  if (openDialog_.exec()) {
    openChosenFile(openDialog_.fileName);
  } else {
    openDialog_.fileName = platform::fromFileSystemPath(document_.currentFile());
  }
}

void MainWindow::openChosenFile(const QString& path) {
  keepDiscarded();
  document_.setCurrentFile(platform::toFileSystemPath(path));
  readDictionary(path);
}

void MainWindow::onSaveTriggered() {
  if (document_.saveNeedsName()) {
    onSaveAsTriggered();
  } else {
    saveTo(platform::fromFileSystemPath(document_.currentFile()));
  }
}

void MainWindow::onSaveAsTriggered() {
  if (saveDialog_.fileName.isEmpty()) saveDialog_.fileName = kOfferedName;
  if (saveDialog_.exec()) saveTo(saveDialog_.fileName);
}

void MainWindow::saveTo(const QString& path) {
  if (calcFileChecksum()) {
    padFile(path);
  } else {
    setStatusText(QCoreApplication::translate("Status", "Saving cancelled, checksum error"));
  }
}

void MainWindow::keepDiscarded() {
  if (!document_.unsaved()) return;
  std::vector<std::uint8_t> image = document_.stampedImage();
  // A command that keeps a copy before it loads meets the same image again in the load.
  if (image == keptImage_) return;
  discardUnkept_ = unsaved::keep(document_.currentFile(), image).isEmpty();
  keptImage_ = std::move(image);
}

void MainWindow::showUnkeptDiscard() {
  if (std::exchange(discardUnkept_, false))
    setStatusText(QCoreApplication::translate("Status", "Unsaved changes discarded, no copy kept"));
}

void MainWindow::onFilesDropped(const QStringList& files) {
  // Only the first file counts, and only when the extension of its name part is ".udb" in
  // any letter case: on Windows and on FAT cards MST9.UDB is the same file as mst9.udb. As
  // "udb" holds no dot and no separator, that is the case exactly when the name ends so.
  const QString dropped = files.value(0);
  if (!dropped.endsWith(QLatin1String(".udb"), Qt::CaseInsensitive)) return;
  saveDialog_.fileName = dropped;
  openChosenFile(dropped);  // keeps a copy of what it discards
}
