#include <QAction>
#include <QTreeWidget>

#include "Unit1.h"
#include "Unit1ListItem.h"
#include "Unit2.h"

void TForm1::ListView1ColumnClick(int column) {
  SortDescending = !SortDescending;
  ListView1->sortItems(column, Qt::AscendingOrder);  // the direction lives in the comparison
}

void TForm1::PopupMenu1Popup() {
  const bool rowSelected = SelectedRow() != nullptr;
  const bool hasWords = !WordList->Empty();
  Edit2->setEnabled(rowSelected);
  Delete1->setEnabled(rowSelected);
  RestPriorityall1->setEnabled(hasWords);
  SelectAll1->setEnabled(hasWords);
}

void TForm1::Edit2Click() {
  const TListItem* row = SelectedRow();
  if (!row) return;
  const std::size_t position = row->Position();
  CurrentWord = &WordList->At(position);
  TForm2 dialog(this);
  dialog.LoadWord(*CurrentWord, position);
  dialog.exec();
}

void TForm1::Delete1Click() {
  if (const TListItem* row = SelectedRow()) {
    RemoveWordAt(row->Position());
    // This command names the file of the save dialog, with no blank after the star.
    SetTitle(QStringLiteral("Quillix - *") + NamePart(SaveDialog1.FileName));
    ShowWordCount("Unsaved Changes... ", WordList->Count());
  }
  RefreshWordList();
}

void TForm1::RestPriorityall1Click() { ResetAllToBase(); }

void TForm1::ToolButton9Click() { ResetAllToBase(); }

void TForm1::SelectAll1Click() {
  const Qt::CheckState state = SelectAllPending ? Qt::Checked : Qt::Unchecked;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) RowAt(i)->setCheckState(0, state);
  if (SelectAllPending) {
    SelectAllPending = false;
    SelectAll1->setText(QStringLiteral("Deselect All"));
  } else {
    SetSelectAllPending();
  }
}

void TForm1::Button5Click() { DeleteWordFromList(); }
