// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the open dictionary into the rows.
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

#include "app/FileErrorText.h"
#include "app/MainWindow.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/MessageBoxes.h"

namespace {

// About what showing a word takes (its sort key and its row), with room to spare. Qt does not
// recover from running out of memory half-way through making rows, so a load asks first.
constexpr std::size_t kRowBytes = 1024;

void ensureMemoryForRows(std::size_t rows) {
  const std::unique_ptr<char[]> room(new char[rows * kRowBytes]);
  volatile char* touched = room.get();  // keeps the request from being optimised away
  *touched = 0;
}

}  // namespace

void MainWindow::readDictionary(const QString& path) {
  showLoad([&] { return document_.load(platform::toFileSystemPath(path)); });
}

void MainWindow::readReceivedDictionary(const QByteArray& image) {
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(image.constData()),
                        static_cast<std::size_t>(image.size()));
  showLoad([&] { return document_.loadImage(bytes, "mst9.udb"); });
}

void MainWindow::showLoad(const std::function<DictionaryDocument::FileOutcome()>& load) {
  // The phone's dictionary arrives a while after its command; what was typed meanwhile goes.
  keepDiscarded();
  markUnsaved();
  DictionaryDocument::FileOutcome failure = load();
  if (!failure) failure = showLoadedRows();
  // Whatever failed, the window shows what a file that cannot be opened leaves: no words,
  // no rows and the header it had.
  if (failure) refreshWordList();
  showWordCount(QT_TRANSLATE_N_NOOP("Status", "Loaded %n words"), document_.header().wordCount);
  showUnkeptDiscard();
  if (failure) showFileError(*failure);
}

void MainWindow::showFileError(const storage::FileError& error) {
  platform::showError(errorText(error));
}

DictionaryDocument::FileOutcome MainWindow::showLoadedRows() {
  try {
    ensureMemoryForRows(document_.words().count());
    refreshWordList();
  } catch (const std::bad_alloc&) {
    return document_.dropLoaded();
  }
  return std::nullopt;
}
