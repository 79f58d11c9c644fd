// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's disk commands and files dropped on the window. The document holds the
// current file, and SaveDialog1's preset name is the name that Save As offers.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "app/unsaved/UnsavedCopies.h"
#include "platform/widgets/FilePaths.h"
#include "ui/filedrag/filedrag.h"

namespace {

const QString kOfferedName = QStringLiteral("mst9.udb");

}  // namespace

void TForm1::New1Click() {
  KeepDiscarded();
  document_.StartNew();
  RefreshWordList();
  ShowWordCount("New Dictionary ", document_.Words().Count());
  ShowNewTitle();
  SaveDialog1.FileName.clear();
  SetSelectAllPending();
}

void TForm1::Open1Click() {
  OpenDialog1.FileName = kOfferedName;
  if (OpenDialog1.Execute()) {
    OpenChosenFile(OpenDialog1.FileName);
  } else {
    OpenDialog1.FileName = platform::FromFileSystemPath(document_.CurrentFile());
  }
}

void TForm1::OpenChosenFile(const QString& path) {
  KeepDiscarded();
  document_.SetCurrentFile(platform::ToFileSystemPath(path));
  ReadDictionary(path);
}

void TForm1::Save1Click() {
  if (document_.SaveNeedsName()) {
    SaveAs1Click();
  } else {
    SaveTo(platform::FromFileSystemPath(document_.CurrentFile()));
  }
}

void TForm1::SaveAs1Click() {
  if (SaveDialog1.FileName.isEmpty()) SaveDialog1.FileName = kOfferedName;
  if (SaveDialog1.Execute()) SaveTo(SaveDialog1.FileName);
}

void TForm1::SaveTo(const QString& path) {
  if (CalcFileChecksum()) {
    PadFile(path);
  } else {
    SetStatusText(QStringLiteral("Saving cancelled, checksum error"));
  }
}

void TForm1::KeepDiscarded() {
  if (!document_.Unsaved()) return;
  std::vector<std::uint8_t> image = document_.StampedImage();
  // A command that keeps a copy before it loads meets the same image again in the load.
  if (image == keptImage_) return;
  unsaved::Keep(document_.CurrentFile(), image);
  keptImage_ = std::move(image);
}

void TForm1::FileDrag1Drop() { OpenDroppedFiles(FileDrag1->Files()); }

void TForm1::OpenDroppedFiles(const QStringList& files) {
  // Only the first file counts, and only when the extension of its name part is exactly
  // ".udb", letter case included. As "udb" holds no dot and no separator, that is the case
  // exactly when the whole name ends in ".udb".
  const QString dropped = files.value(0);
  if (!dropped.endsWith(QLatin1String(".udb"), Qt::CaseSensitive)) return;
  SaveDialog1.FileName = dropped;
  OpenChosenFile(dropped);  // keeps a copy of what it discards
}
