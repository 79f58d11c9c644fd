// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>

#include "app/Unit1.h"
#include "app/Unit1ListModel.h"
#include "app/Unit2.h"
#include "app/WordEditHost.h"

// Carries out the list's commands: sorting, editing, deleting, resetting priorities and checking
// rows. Commands on a single word ask SelectedPosition for its place in the document, change the
// document there and then show the result. Every header click flips the one shared direction, even
// on a different column.
void TForm1::ListView1ColumnClick(int column) {
  SortDescending = !SortDescending;
  SortRows(column);  // the direction lives in the comparison
}

void TForm1::PopupMenu1Popup() {
  const bool rowSelected = SelectedPosition().has_value();
  const bool hasWords = !document_.Words().Empty();
  Edit2->setEnabled(rowSelected);
  Delete1->setEnabled(rowSelected);
  RestPriorityall1->setEnabled(hasWords);
  SelectAll1->setEnabled(hasWords);
}

void TForm1::Edit2Click() {
  const std::optional<std::size_t> selected = SelectedPosition();
  if (!selected) return;
  const std::size_t position = *selected;
  // The word must be picked first, as LoadWord below dereferences CurrentWord.
  document_.PickCurrent(position);
  // The dialog changes the word only through this callback, so the window shows each replacement
  // while the dialog is still open.
  const TWordEditHost host([this](std::size_t at, const std::u16string& text, int priority) {
    return ShowReplacement(document_.Replace(at, text, priority));
  });
  TForm2 dialog(this, host);
  dialog.LoadWord(*document_.CurrentWord(), position);
  dialog.exec();
}

void TForm1::Delete1Click() {
  if (const std::optional<std::size_t> position = SelectedPosition()) {
    document_.RemoveAt(*position);
    // This command names the file of the save dialog, with no blank after the star.
    SetTitle(QStringLiteral("Quillix - *") + NamePart(SaveDialog1.FileName));
    ShowWordCount("Unsaved Changes... ", document_.Words().Count());
  }
  // Runs even when nothing was selected, which also puts the rows back in word order.
  RefreshWordList();
}

void TForm1::RestPriorityall1Click() { ResetAllToBase(); }

void TForm1::ToolButton9Click() { ResetAllToBase(); }

void TForm1::SelectAll1Click() {
  // The flag must be read before the branches below turn it over for the next click.
  rows_->SetAllChecked(SelectAllPending);
  if (SelectAllPending) {
    SelectAllPending = false;
    SelectAll1->setText(QStringLiteral("Deselect All"));
  } else {
    SetSelectAllPending();
  }
}

void TForm1::Button5Click() { DeleteWordFromList(); }
