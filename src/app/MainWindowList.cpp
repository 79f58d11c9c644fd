// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

#include "app/EditWordDialog.h"
#include "app/MainWindow.h"
#include "app/WordEditHost.h"
#include "app/WordListModel.h"

// Every click flips the direction, whichever column it hits: from the initial false, the first
// click sorts with the flag true, a second, even on the other column, with it false. The flip must
// precede the sort, which reads the flag.
void MainWindow::onHeaderClicked(int column) {
  sortDescending = !sortDescending;
  sortRows(column);  // the direction lives in the comparison
}

void MainWindow::onPopupMenuAboutToShow() {
  const bool rowSelected = selectedPosition().has_value();
  const bool hasWords = !document_.words().empty();
  editWordAction->setEnabled(rowSelected);
  deleteWordAction->setEnabled(rowSelected);
  resetPrioritiesAction->setEnabled(hasWords);
  selectAllAction->setEnabled(hasWords);
}

void MainWindow::onEditWordTriggered() {
  const std::optional<std::size_t> selected = selectedPosition();
  if (!selected) return;
  const std::size_t position = *selected;
  // Must come before loadWord, which is given the dereferenced current word.
  document_.pickCurrent(position);
  const WordEditHost host([this](std::size_t at, const std::u16string& text, int priority) {
    // The document changes first, because showReplacement expects the list to be changed already
    // when it updates the rows.
    return showReplacement(at, document_.replace(at, text, priority));
  });
  EditWordDialog dialog(this, host);
  dialog.loadWord(*document_.currentWord(), position);
  dialog.exec();
}

void MainWindow::onDeleteWordTriggered() {
  if (const std::optional<std::size_t> position = selectedPosition()) {
    rows_->remove({*position}, [&] { document_.removeAt(*position); });
    // This command names the file of the save dialog, with no blank after the star.
    setTitle(QStringLiteral("Quillix - *") + namePart(saveDialog_.fileName));
    showWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                  document_.words().count());
  }
  showRowsAsRebuilt();
}

void MainWindow::onResetPrioritiesTriggered() { resetAllToBase(); }

void MainWindow::onResetPrioritiesClicked() { resetAllToBase(); }

void MainWindow::onSelectAllTriggered() {
  // The flag holds what the next use will do: while true, all rows get checked and it turns false;
  // the use after that unchecks them and setSelectAllPending turns it true again.
  rows_->setAllChecked(selectAllPending);
  if (selectAllPending) {
    selectAllPending = false;
    selectAllAction->setText(tr("Deselect All"));
  } else {
    setSelectAllPending();
  }
}

void MainWindow::onDeleteCheckedClicked() { deleteWordFromList(); }

void MainWindow::popUpAtCurrentRow() {
  QModelIndex current = wordListView->currentIndex();
  if (!current.isValid() && rows_->rowCount() > 0) current = rows_->index(0, 0);
  // Selecting has to happen before the popup opens, since onPopupMenuAboutToShow enables Edit and
  // Delete only for a selected row. An existing selection is left alone.
  if (current.isValid() && !selectedPosition()) {
    wordListView->selectionModel()->setCurrentIndex(
        current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  const QRect row = wordListView->visualRect(current);
  // With no rows there is no valid index, so the menu opens at the viewport's top left corner, (0,
  // 0).
  const QPoint at = current.isValid() ? row.bottomLeft() : QPoint();
  popupMenu->popup(wordListView->viewport()->mapToGlobal(at));
}
