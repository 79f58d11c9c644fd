// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/WordList.h"
#include "platform/widgets/CollationKeys.h"

class QCollator;

// The rows of the main window's list over the open WordList. A row is a word position; the
// rows stand in display order, and a check box belongs to its word, so a sort moves it along.
// Column 0 shows the word, column 1 its priority; a row's position is a value that no column
// shows (kPositionRole), so neither the view nor a screen reader meets it as a cell.
//
// Each word's collation key and its place in word order are made when the word arrives and
// kept while it stays, so that an edit touches only the rows it changes. After each change of
// the list the model must be told of it, by the call that names that change.
class WordListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kWordColumn, kPriorityColumn, kColumnCount };
  // The row's word position in WordList, as decimal text.
  static constexpr int kPositionRole = Qt::UserRole;

  explicit WordListModel(QObject* parent = nullptr);

  // One unchecked row per word of `words`, in ascending word order; nullptr leaves no rows.
  // The list must outlive the rows or be replaced by another Reset.
  void reset(const t9::WordList* words, const QCollator& collator);

  // The changes of the list, each told right after the list made it.
  // Its last word is new: one row more, in word order when the rows stand in word order.
  void addLast(bool descending);
  // The word at `position` was taken out and appended again, unchanged: no row changes.
  void moveToEnd(std::size_t position);
  // Every word's usage may have changed: the priority column shows them again.
  void refreshPriorities();
  // Takes out the rows of the words at `positions` (ascending), which `removeWords` removes
  // from the list while the rows still show them; the other rows keep their order.
  void remove(const std::vector<std::size_t>& positions, const std::function<void()>& removeWords);
  // Runs `change`, which changes the list and tells the rows of it, as one reset of the rows:
  // for changes made before the rows could be told, as the Edit Word dialog makes them.
  void resetAround(const std::function<void()>& change);

  // Rows in word order, descending or ascending; nothing moves when they stand so already.
  void showInWordOrder(bool descending);
  // Rows by priority, highest first when descending; rows of one priority keep their order.
  void sortByPriority(bool descending);
  void setAllChecked(bool checked);
  // Positions of the checked words, ascending.
  std::vector<std::size_t> checkedPositions() const;

  std::size_t positionOf(int row) const { return order_.at(static_cast<std::size_t>(row)); }
  // The priority the row shows.
  int priority(std::size_t position) const { return priorities_.at(position); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const t9::T9Word* wordAt(int row) const;
  void appendKey(std::size_t position);
  std::int16_t priorityAt(std::size_t position) const;
  // Ascending word order: collation key, then the text itself, then the position.
  bool wordBefore(std::uint32_t first, std::uint32_t second) const;
  struct HeadEntry {
    std::uint64_t head;  // the first bytes of the word's key
    std::uint32_t position;
  };
  // Every position in ascending word order, from the keys alone.
  std::vector<std::uint32_t> sortedByWord() const;
  // The rows of word order in one direction.
  std::vector<std::uint32_t> wordOrder(bool descending) const;
  std::size_t gatherRows(const std::vector<std::size_t>& positions);
  void forget(const std::vector<std::size_t>& positions);
  // Shows the rows in `order`, a permutation of the rows shown, moving what refers to them.
  void reorder(std::vector<std::uint32_t> order);

  const t9::WordList* words_ = nullptr;
  std::vector<std::uint32_t> order_;   // row -> position
  std::vector<std::uint32_t> byRank_;  // place in word order -> position
  // Position -> its key, its place in word order, ...
  platform::CollationKeys keys_;
  std::vector<std::uint32_t> ranks_;
  // the priority shown; kept beside the ranks so that a sort reads no record
  std::vector<std::int16_t> priorities_;
  std::vector<std::uint8_t> checked_;  // check box
  QString folded_;                     // the text a key is made from, one buffer for all
  bool resetting_ = false;             // inside ResetAround: no signal of its own
};
