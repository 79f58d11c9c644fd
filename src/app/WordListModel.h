// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/WordList.h"

class QCollator;

// The rows of the main window's list over the open WordList. A row is a word position; the
// rows stand in display order, and a check box belongs to its word, so a sort moves it along.
// Column 0 shows the word, column 1 its priority; a row's position is a value that no column
// shows (kPositionRole), so neither the view nor a screen reader meets it as a cell.
class WordListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kWordColumn, kPriorityColumn, kColumnCount };
  // The row's word position in WordList, as decimal text.
  static constexpr int kPositionRole = Qt::UserRole;

  explicit WordListModel(QObject* parent = nullptr);

  // One unchecked row per word of `words`, in ascending word order; nullptr leaves no rows.
  // The list must outlive the rows or be replaced by another Reset.
  void Reset(const t9::WordList* words, const QCollator& collator);
  // Orders the rows so that a row stands before another when `before` holds for their
  // positions; rows that compare equal keep their order.
  void Sort(const std::function<bool(std::size_t, std::size_t)>& before);
  void SetAllChecked(bool checked);
  // Positions of the checked words, ascending.
  std::vector<std::size_t> CheckedPositions() const;

  std::size_t Position(int row) const { return order_.at(static_cast<std::size_t>(row)); }
  // The word's place in ascending word order: compares as its text does.
  std::uint32_t WordRank(std::size_t position) const { return ranks_.at(position); }
  // The priority the row shows, as it was when the rows were made.
  int Priority(std::size_t position) const { return priorities_.at(position); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const t9::T9Word* WordAt(int row) const;

  const t9::WordList* words_ = nullptr;
  std::vector<std::uint32_t> order_;  // row -> position
  std::vector<std::uint32_t> ranks_;  // position -> place in word order
  // position -> priority; kept beside the ranks so that a sort reads no record
  std::vector<std::int16_t> priorities_;
  std::vector<std::uint8_t> checked_;  // position -> check box
};
