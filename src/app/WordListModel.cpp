// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordListModel.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <numeric>

#include "app/WordText.h"
#include "core/Priority.h"

namespace {

// What a change of a check box changes: the box and what a screen reader is told of it.
const QList<int> kCheckRoles{Qt::CheckStateRole, Qt::AccessibleDescriptionRole};

// For each of `count` places, how many of the ascending `removed` stand below it.
std::vector<std::uint32_t> removedBelow(std::size_t count,
                                        const std::vector<std::size_t>& removed) {
  std::vector<std::uint32_t> below(count);
  std::uint32_t seen = 0;
  auto next = removed.begin();
  for (std::size_t place = 0; place < count; ++place) {
    if (next != removed.end() && *next == place) {
      ++next;
      ++seen;
    }
    below[place] = seen;
  }
  return below;
}

// Drops the entries at the ascending `removed` places of `values`.
template <typename Value>
void eraseEach(std::vector<Value>& values, const std::vector<std::size_t>& removed) {
  auto next = removed.begin();
  std::size_t kept = 0;
  for (std::size_t place = 0; place < values.size(); ++place) {
    if (next != removed.end() && *next == place) {
      ++next;
    } else {
      values[kept++] = values[place];
    }
  }
  values.resize(kept);
}

}  // namespace

WordListModel::WordListModel(QObject* parent) : QAbstractTableModel(parent) {}

void WordListModel::reset(const t9::WordList* words, const QCollator& collator) {
  beginResetModel();
  words_ = words;
  order_.clear();
  byRank_.clear();
  ranks_.clear();
  priorities_.clear();
  checked_.clear();
  keys_.reset(collator);
  if (words_) {
    const std::size_t count = words_->count();
    for (std::size_t position = 0; position < count; ++position) {
      appendKey(position);
      priorities_.push_back(priorityAt(position));
    }
    byRank_ = sortedByWord();
    ranks_.resize(count);
    for (std::uint32_t rank = 0; rank < count; ++rank) ranks_[byRank_[rank]] = rank;
    order_ = byRank_;
    checked_.assign(count, 0);
  }
  endResetModel();
}

// The keys' heads put most words in their place by a radix sort, one byte a pass, without a
// comparison; only words of equal heads are compared in full.
std::vector<std::uint32_t> WordListModel::sortedByWord() const {
  const std::size_t count = keys_.count();
  std::vector<HeadEntry> entries(count);
  for (std::uint32_t position = 0; position < count; ++position)
    entries[position] = {keys_.head(position), position};
  std::vector<HeadEntry> spare(count);
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::uint32_t, 257> starts{};
    for (const HeadEntry& entry : entries) ++starts[((entry.head >> shift) & 0xFF) + 1];
    if (std::find(starts.begin(), starts.end(), count) != starts.end()) continue;  // one byte
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const HeadEntry& entry : entries) spare[starts[(entry.head >> shift) & 0xFF]++] = entry;
    entries.swap(spare);
  }
  const auto before = [this](const HeadEntry& a, const HeadEntry& b) {
    return wordBefore(a.position, b.position);
  };
  for (auto run = entries.begin(); run != entries.end();) {
    const auto end = std::find_if(
        run, entries.end(), [head = run->head](const HeadEntry& e) { return e.head != head; });
    if (end - run > 1) std::sort(run, end, before);
    run = end;
  }
  std::vector<std::uint32_t> order(count);
  for (std::size_t rank = 0; rank < count; ++rank) order[rank] = entries[rank].position;
  return order;
}

// Case-folded text by the collator, so letter case never decides the order (in the C locale
// the collator compares code points and ignores its case setting).
void WordListModel::appendKey(std::size_t position) {
  const std::u16string& text = words_->at(position).text;
  folded_.setUnicode(reinterpret_cast<const QChar*>(text.data()),
                     static_cast<qsizetype>(text.size()));
  folded_ = std::move(folded_).toCaseFolded();
  keys_.append(folded_);
}

std::int16_t WordListModel::priorityAt(std::size_t position) const {
  return static_cast<std::int16_t>(t9::priorityOfUsage(words_->at(position).usage));
}

// Then the text itself and the position, so that equal words keep one order.
bool WordListModel::wordBefore(std::uint32_t first, std::uint32_t second) const {
  if (const int byKey = keys_.compare(first, second)) return byKey < 0;
  if (const int byText = words_->at(first).text.compare(words_->at(second).text)) return byText < 0;
  return first < second;
}

void WordListModel::addLast(bool descending) {
  const bool inWordOrder = order_ == wordOrder(descending);
  const auto position = static_cast<std::uint32_t>(order_.size());
  appendKey(position);
  priorities_.push_back(priorityAt(position));
  checked_.push_back(0);
  const auto at = std::lower_bound(
      byRank_.begin(), byRank_.end(), position,
      [this](std::uint32_t word, std::uint32_t added) { return wordBefore(word, added); });
  const auto rank = static_cast<std::uint32_t>(at - byRank_.begin());
  for (std::uint32_t& later : ranks_)
    if (later >= rank) ++later;
  ranks_.push_back(rank);
  byRank_.insert(at, position);
  // Rows in word order get the new one in its place; any other order is left to the caller.
  std::size_t row = order_.size();
  if (inWordOrder) row = descending ? order_.size() - rank : rank;
  if (!resetting_) beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(row), position);
  if (!resetting_) endInsertRows();
}

void WordListModel::resetAround(const std::function<void()>& change) {
  beginResetModel();
  resetting_ = true;
  change();
  resetting_ = false;
  endResetModel();
}

void WordListModel::remove(const std::vector<std::size_t>& positions,
                           const std::function<void()>& removeWords) {
  if (positions.empty()) {
    removeWords();
    return;
  }
  const std::size_t firstGone = gatherRows(positions);
  if (!resetting_)
    beginRemoveRows({}, static_cast<int>(firstGone),
                    static_cast<int>(firstGone + positions.size() - 1));
  removeWords();
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(firstGone),
               order_.begin() + static_cast<std::ptrdiff_t>(firstGone + positions.size()));
  forget(positions);
  if (!resetting_) endRemoveRows();
}

// The rows of `positions` as one block, which it answers the first row of: where they stand
// apart, they first move behind the others, which keep their order.
std::size_t WordListModel::gatherRows(const std::vector<std::size_t>& positions) {
  std::vector<std::uint8_t> gone(order_.size(), 0);
  for (std::size_t position : positions) gone[position] = 1;
  const auto isGone = [&gone](std::uint32_t position) { return gone[position] != 0; };
  const auto first = std::find_if(order_.begin(), order_.end(), isGone);
  if (std::all_of(first, first + static_cast<std::ptrdiff_t>(positions.size()), isGone))
    return static_cast<std::size_t>(first - order_.begin());
  std::vector<std::uint32_t> goneLast = order_;
  std::stable_partition(goneLast.begin(), goneLast.end(),
                        [&isGone](std::uint32_t position) { return !isGone(position); });
  reorder(std::move(goneLast));
  return order_.size() - positions.size();
}

// Drops what is kept for the words at `positions` and closes up the positions and places of
// the others.
void WordListModel::forget(const std::vector<std::size_t>& positions) {
  const std::size_t count = ranks_.size();
  std::vector<std::size_t> goneRanks;
  goneRanks.reserve(positions.size());
  for (std::size_t position : positions) goneRanks.push_back(ranks_[position]);
  std::sort(goneRanks.begin(), goneRanks.end());
  const std::vector<std::uint32_t> positionsBelow = removedBelow(count, positions);
  const std::vector<std::uint32_t> ranksBelow = removedBelow(count, goneRanks);
  for (std::uint32_t& position : order_) position -= positionsBelow[position];
  eraseEach(byRank_, goneRanks);
  for (std::uint32_t& position : byRank_) position -= positionsBelow[position];
  eraseEach(ranks_, positions);
  for (std::uint32_t& rank : ranks_) rank -= ranksBelow[rank];
  eraseEach(priorities_, positions);
  eraseEach(checked_, positions);
  keys_.removeEach(positions);
}

void WordListModel::moveToEnd(std::size_t position) {
  const auto moved = static_cast<std::uint32_t>(position);
  const auto last = static_cast<std::uint32_t>(order_.size() - 1);
  const auto renumber = [moved, last](std::uint32_t& at) {
    if (at == moved) {
      at = last;
    } else if (at > moved) {
      --at;
    }
  };
  std::for_each(order_.begin(), order_.end(), renumber);
  std::for_each(byRank_.begin(), byRank_.end(), renumber);
  const auto from = static_cast<std::ptrdiff_t>(position);
  std::rotate(ranks_.begin() + from, ranks_.begin() + from + 1, ranks_.end());
  std::rotate(priorities_.begin() + from, priorities_.begin() + from + 1, priorities_.end());
  std::rotate(checked_.begin() + from, checked_.begin() + from + 1, checked_.end());
  keys_.moveToEnd(position);
  if (!order_.empty() && !resetting_)
    emit dataChanged(index(0, kWordColumn), index(rowCount() - 1, kWordColumn), {kPositionRole});
}

void WordListModel::refreshPriorities() {
  for (std::size_t position = 0; position < priorities_.size(); ++position)
    priorities_[position] = priorityAt(position);
  if (!order_.empty() && !resetting_)
    emit dataChanged(index(0, kPriorityColumn), index(rowCount() - 1, kPriorityColumn),
                     {Qt::DisplayRole});
}

std::vector<std::uint32_t> WordListModel::wordOrder(bool descending) const {
  std::vector<std::uint32_t> order = byRank_;
  if (descending) std::reverse(order.begin(), order.end());
  return order;
}

void WordListModel::showInWordOrder(bool descending) { reorder(wordOrder(descending)); }

// One pass into a bucket per priority, as the priorities are few; a bucket keeps the order
// its rows had.
void WordListModel::sortByPriority(bool descending) {
  if (order_.empty()) return;
  const auto [lowest, highest] = std::minmax_element(priorities_.begin(), priorities_.end());
  std::vector<std::uint32_t> starts(static_cast<std::size_t>(*highest - *lowest) + 2, 0);
  const auto bucket = [&, low = *lowest, high = *highest](std::uint32_t position) {
    const int priority = priorities_[position];
    return static_cast<std::size_t>(descending ? high - priority : priority - low);
  };
  for (std::uint32_t position : order_) ++starts[bucket(position) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<std::uint32_t> sorted(order_.size());
  for (std::uint32_t position : order_) sorted[starts[bucket(position)]++] = position;
  reorder(std::move(sorted));
}

void WordListModel::reorder(std::vector<std::uint32_t> order) {
  if (order == order_) return;  // nothing moves
  if (resetting_) {
    order_ = std::move(order);
    return;
  }
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList persistent = persistentIndexList();
  std::vector<std::uint32_t> positions;
  positions.reserve(static_cast<std::size_t>(persistent.size()));
  for (const QModelIndex& index : persistent) positions.push_back(order_[index.row()]);
  order_ = std::move(order);
  std::vector<std::uint32_t> rowOf(ranks_.size());
  for (std::uint32_t row = 0; row < order_.size(); ++row) rowOf[order_[row]] = row;
  QModelIndexList moved;
  moved.reserve(persistent.size());
  for (qsizetype i = 0; i < persistent.size(); ++i)
    moved.append(index(static_cast<int>(rowOf[positions[i]]), persistent[i].column()));
  changePersistentIndexList(persistent, moved);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Only the rows from the first to the last box that changes are told of it: a view goes
// through every row it is told of.
void WordListModel::setAllChecked(bool checked) {
  const std::uint8_t value = checked ? 1 : 0;
  std::size_t first = order_.size();
  std::size_t last = 0;
  for (std::size_t row = 0; row < order_.size(); ++row) {
    if (checked_[order_[row]] == value) continue;
    checked_[order_[row]] = value;
    first = std::min(first, row);
    last = row;
  }
  if (first < order_.size() && !resetting_)
    emit dataChanged(index(static_cast<int>(first), kWordColumn),
                     index(static_cast<int>(last), kWordColumn), kCheckRoles);
}

std::vector<std::size_t> WordListModel::checkedPositions() const {
  std::vector<std::size_t> positions;
  for (std::size_t position = 0; position < checked_.size(); ++position)
    if (checked_[position]) positions.push_back(position);
  return positions;
}

int WordListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int WordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

// Nothing between a change of the list and the call that tells the rows of it may read past
// its end.
const t9::T9Word* WordListModel::wordAt(int row) const {
  if (!words_ || row < 0 || static_cast<std::size_t>(row) >= order_.size()) return nullptr;
  const std::size_t position = order_[static_cast<std::size_t>(row)];
  return position < words_->count() ? &words_->at(position) : nullptr;
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
  const t9::T9Word* word = wordAt(index.row());
  if (!word) return {};
  const std::size_t position = positionOf(index.row());
  if (role == kPositionRole) return QString::number(position);
  if (index.column() == kWordColumn) {
    if (role == Qt::CheckStateRole) return checked_[position] ? Qt::Checked : Qt::Unchecked;
    // Screen readers are told of a checked box by a state, but Qt gives them none for an
    // unchecked one: the description says both.
    if (role == Qt::AccessibleDescriptionRole)
      return checked_[position] ? tr("checked") : tr("not checked");
  }
  if (role != Qt::DisplayRole) return {};
  if (index.column() == kWordColumn) return wordToQString(word->text);
  return QString::number(priority(position));
}

bool WordListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != kWordColumn || !wordAt(index.row()))
    return false;
  checked_[positionOf(index.row())] = value.toInt() == Qt::Checked;
  emit dataChanged(index, index, kCheckRoles);
  return true;
}

Qt::ItemFlags WordListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;  // the root is no row
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (index.column() == kWordColumn) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == kWordColumn ? QCoreApplication::translate("MainWindow", "User Dictionary")
                                : QCoreApplication::translate("MainWindow", "Priority");
}
