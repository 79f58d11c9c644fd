#pragma once

#include <QCollatorSortKey>
#include <QTreeWidgetItem>
#include <cstddef>

class TForm1;

// A row of ListView1: column 0 the word, column 1 its priority, hidden column 2 the word's
// position in WordList. Sorting asks the form's comparison.
class TListItem : public QTreeWidgetItem {
 public:
  static constexpr int kPositionColumn = 2;

  TListItem(TForm1* form, const QString& caption, int priority, std::size_t position);

  std::size_t Position() const { return position_; }
  int Priority() const { return priority_; }
  const QCollatorSortKey& CaptionKey() const { return captionKey_; }

  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  TForm1* form_;
  // Made once per row, so that a sort compares plain values only.
  QCollatorSortKey captionKey_;
  int priority_;
  std::size_t position_;
};
