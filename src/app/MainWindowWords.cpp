// SPDX-License-Identifier: GPL-3.0-or-later
// The operations that the window's design names, each a forward to the document, and what
// the window shows after the document answered.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/DictionaryMessages.h"
#include "app/MainWindow.h"
#include "app/WordListModel.h"
#include "app/WordText.h"
#include "core/Priority.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/MessageBoxes.h"

using AddOutcome = DictionaryDocument::AddOutcome;
using ReplaceOutcome = DictionaryDocument::ReplaceOutcome;

// ---- the named operations ----------------------------------------------------------------

bool MainWindow::addWordToList(const QString& text, unsigned usage) {
  return showAdded(document_.add(wordFromQString(text), static_cast<std::uint16_t>(usage)));
}

void MainWindow::deleteWordFromList() {
  const std::vector<std::size_t> checked = rows_->checkedPositions();
  rows_->remove(checked, [&] { document_.removeEach(checked); });
  showWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                document_.words().count());
  markUnsaved();
  showRowsAsRebuilt();
  setSelectAllPending();
}

void MainWindow::resetAllToBase() {
  document_.resetPriorities();
  rows_->refreshPriorities();
  showRowsAsRebuilt();
}

void MainWindow::clearList() { document_.clear(); }

bool MainWindow::calcFileChecksum() {
  if (document_.stampChecksums()) return true;
  showChecksumsRefused();
  return false;
}

void MainWindow::padFile(const QString& path) {
  if (auto failure = document_.save(platform::toFileSystemPath(path))) {
    showFileError(*failure);
    return;
  }
  showSavedTitle(namePart(path));
  showWordCount(QT_TRANSLATE_N_NOOP("Status", "File Saved, %n words"), document_.words().count());
}

// ---- what the window shows -----------------------------------------------------------------

bool MainWindow::showAdded(AddOutcome outcome) {
  switch (outcome) {
    case AddOutcome::kEmptyText:
      return false;
    case AddOutcome::kNothingLeft:
      newWordEdit->clear();
      return false;
    case AddOutcome::kNoRoom:
      platform::showInformation(noRoomForWordText());
      break;
    case AddOutcome::kAdded:
      rows_->addLast(sortDescending);
      showAppended();
      break;
    case AddOutcome::kDuplicate:
      break;
  }
  showWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                document_.words().count());
  newWordEdit->clear();
  return outcome == AddOutcome::kAdded;
}

void MainWindow::showAppended() {
  markUnsaved();
  showRowsAsRebuilt();
  newWordEdit->clear();
  setSelectAllPending();
}

DictionaryDocument::Replacement MainWindow::showReplacement(
    std::size_t position, const DictionaryDocument::Replacement& replacement) {
  // The document has changed the list already: the rows learn of it in one reset.
  if (replacement.outcome == ReplaceOutcome::kNoRoom) {
    rows_->resetAround([&] {
      rows_->moveToEnd(position);  // the old word, back at the end
      showAppended();
      showWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                    document_.words().count());
    });
  } else if (replacement.outcome == ReplaceOutcome::kReplaced) {
    rows_->resetAround([&] {
      // The old word is gone either way; an added word has shown the rows already.
      rows_->remove({position}, [] {});
      if (!showAdded(replacement.added)) showRowsAsRebuilt();
    });
  }
  return replacement;
}

void MainWindow::showChecksumsRefused() { platform::showMessage(checksumsRefusedText()); }
