// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

#include "app/EditWordDialog.h"
#include "app/MainWindow.h"
#include "app/WordEditHost.h"
#include "app/WordListModel.h"

void MainWindow::onHeaderClicked(int column) {
  SortDescending = !SortDescending;
  SortRows(column);  // the direction lives in the comparison
}

void MainWindow::onPopupMenuAboutToShow() {
  const bool rowSelected = SelectedPosition().has_value();
  const bool hasWords = !document_.Words().Empty();
  editWordAction->setEnabled(rowSelected);
  deleteWordAction->setEnabled(rowSelected);
  resetPrioritiesAction->setEnabled(hasWords);
  selectAllAction->setEnabled(hasWords);
}

void MainWindow::onEditWordTriggered() {
  const std::optional<std::size_t> selected = SelectedPosition();
  if (!selected) return;
  const std::size_t position = *selected;
  document_.PickCurrent(position);
  const WordEditHost host([this](std::size_t at, const std::u16string& text, int priority) {
    return ShowReplacement(at, document_.Replace(at, text, priority));
  });
  EditWordDialog dialog(this, host);
  dialog.LoadWord(*document_.CurrentWord(), position);
  dialog.exec();
}

void MainWindow::onDeleteWordTriggered() {
  if (const std::optional<std::size_t> position = SelectedPosition()) {
    rows_->Remove({*position}, [&] { document_.RemoveAt(*position); });
    // This command names the file of the save dialog, with no blank after the star.
    SetTitle(QStringLiteral("Quillix - *") + NamePart(saveDialog.FileName));
    ShowWordCount(QT_TRANSLATE_N_NOOP("Status", "Unsaved Changes... %n words"),
                  document_.Words().Count());
  }
  ShowRowsAsRebuilt();
}

void MainWindow::onResetPrioritiesTriggered() { ResetAllToBase(); }

void MainWindow::onResetPrioritiesClicked() { ResetAllToBase(); }

void MainWindow::onSelectAllTriggered() {
  rows_->SetAllChecked(SelectAllPending);
  if (SelectAllPending) {
    SelectAllPending = false;
    selectAllAction->setText(tr("Deselect All"));
  } else {
    SetSelectAllPending();
  }
}

void MainWindow::onDeleteCheckedClicked() { DeleteWordFromList(); }

void MainWindow::PopUpAtCurrentRow() {
  QModelIndex current = wordListView->currentIndex();
  if (!current.isValid() && rows_->rowCount() > 0) current = rows_->index(0, 0);
  if (current.isValid() && !SelectedPosition()) {
    wordListView->selectionModel()->setCurrentIndex(
        current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  const QRect row = wordListView->visualRect(current);
  const QPoint at = current.isValid() ? row.bottomLeft() : QPoint();
  popupMenu->popup(wordListView->viewport()->mapToGlobal(at));
}
