// SPDX-License-Identifier: GPL-3.0-or-later
// The operations that the window's design names, each a forward to the document, and what
// the window shows after the document answered.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "app/WordListModel.h"
#include "app/WordText.h"
#include "core/Priority.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/MessageBoxes.h"

using AddOutcome = DictionaryDocument::AddOutcome;
using ReplaceOutcome = DictionaryDocument::ReplaceOutcome;

// ---- the named operations ----------------------------------------------------------------

bool MainWindow::AddWordToList(const QString& text, unsigned usage) {
  return ShowAdded(document_.Add(WordFromQString(text), static_cast<std::uint16_t>(usage)));
}

void MainWindow::DeleteWordFromList() {
  const std::vector<std::size_t> checked = rows_->CheckedPositions();
  rows_->Remove(checked, [&] { document_.RemoveEach(checked); });
  ShowWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                document_.Words().Count());
  MarkUnsaved();
  ShowRowsAsRebuilt();
  SetSelectAllPending();
}

void MainWindow::ResetAllToBase() {
  document_.ResetPriorities();
  rows_->RefreshPriorities();
  ShowRowsAsRebuilt();
}

void MainWindow::ClearList() { document_.Clear(); }

bool MainWindow::CalcFileChecksum() {
  if (document_.StampChecksums()) return true;
  ShowChecksumsRefused();
  return false;
}

void MainWindow::PadFile(const QString& path) {
  if (auto failure = document_.Save(platform::ToFileSystemPath(path))) {
    ShowFileError(*failure);
    return;
  }
  ShowSavedTitle(NamePart(path));
  ShowWordCount(QT_TRANSLATE_N_NOOP("Status", "File Saved, %n words"), document_.Words().Count());
}

// ---- what the window shows -----------------------------------------------------------------

bool MainWindow::ShowAdded(AddOutcome outcome) {
  switch (outcome) {
    case AddOutcome::kEmptyText:
      return false;
    case AddOutcome::kNothingLeft:
      newWordEdit->clear();
      return false;
    case AddOutcome::kNoRoom:
      platform::ShowInformation(
          QCoreApplication::translate("Message",
                                      "Not enough space in Dictionary to add word!\r\nPlease "
                                      "delete one or more words and try again"));
      break;
    case AddOutcome::kAdded:
      rows_->AddLast(SortDescending);
      ShowAppended();
      break;
    case AddOutcome::kDuplicate:
      break;
  }
  ShowWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                document_.Words().Count());
  newWordEdit->clear();
  return outcome == AddOutcome::kAdded;
}

void MainWindow::ShowAppended() {
  MarkUnsaved();
  ShowRowsAsRebuilt();
  newWordEdit->clear();
  SetSelectAllPending();
}

DictionaryDocument::Replacement MainWindow::ShowReplacement(
    std::size_t position, const DictionaryDocument::Replacement& replacement) {
  // The document has changed the list already: the rows learn of it in one reset.
  if (replacement.outcome == ReplaceOutcome::kNoRoom) {
    rows_->ResetAround([&] {
      rows_->MoveToEnd(position);  // the old word, back at the end
      ShowAppended();
      ShowWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                    document_.Words().Count());
    });
  } else if (replacement.outcome == ReplaceOutcome::kReplaced) {
    rows_->ResetAround([&] {
      // The old word is gone either way; an added word has shown the rows already.
      rows_->Remove({position}, [] {});
      if (!ShowAdded(replacement.added)) ShowRowsAsRebuilt();
    });
  }
  return replacement;
}

void MainWindow::ShowChecksumsRefused() {
  platform::ShowMessage(QCoreApplication::translate(
      "Message",
      "Unable to calculate Priority Checksum\r\nPlease try deleting one or more words from the "
      "dictionary, if this fails please send a copy of the dictionary and details of this error "
      "to the contact address in the help file"));
}
