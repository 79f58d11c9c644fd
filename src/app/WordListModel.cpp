// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordListModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "app/WordText.h"
#include "core/Priority.h"
#include "platform/widgets/CollationKey.h"

namespace {

// What a change of a check box changes: the box and what a screen reader is told of it.
const QList<int> kCheckRoles{Qt::CheckStateRole, Qt::AccessibleDescriptionRole};

// Positions in ascending word order: case-folded text by the collator, so letter case never
// decides the order (in the C locale the collator compares code points and ignores its
// case setting), then the text itself and the position, so equal words keep one order.
std::vector<std::uint32_t> WordOrder(const t9::WordList& words, const QCollator& collator) {
  std::vector<platform::CollationKey> keys;
  keys.reserve(words.Count());
  QString folded;  // one buffer for every word
  for (std::size_t i = 0; i < words.Count(); ++i) {
    const std::u16string& text = words.At(i).Text;
    folded.setUnicode(reinterpret_cast<const QChar*>(text.data()),
                      static_cast<qsizetype>(text.size()));
    folded = std::move(folded).toCaseFolded();
    keys.emplace_back(collator, folded);
  }
  std::vector<std::uint32_t> order(words.Count());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (const int byKey = keys[a].Compare(keys[b])) return byKey < 0;
    if (const int byText = words.At(a).Text.compare(words.At(b).Text)) return byText < 0;
    return a < b;
  });
  return order;
}

}  // namespace

WordListModel::WordListModel(QObject* parent) : QAbstractTableModel(parent) {}

void WordListModel::Reset(const t9::WordList* words, const QCollator& collator) {
  beginResetModel();
  words_ = words;
  order_.clear();
  ranks_.clear();
  priorities_.clear();
  checked_.clear();
  if (words_) {
    order_ = WordOrder(*words_, collator);
    ranks_.resize(order_.size());
    for (std::uint32_t rank = 0; rank < order_.size(); ++rank) ranks_[order_[rank]] = rank;
    priorities_.reserve(order_.size());
    for (std::size_t position = 0; position < order_.size(); ++position)
      priorities_.push_back(
          static_cast<std::int16_t>(t9::PriorityOfUsage(words_->At(position).Usage)));
    checked_.assign(order_.size(), 0);
  }
  endResetModel();
}

void WordListModel::Sort(const std::function<bool(std::size_t, std::size_t)>& before) {
  if (std::is_sorted(order_.begin(), order_.end(), before)) return;  // nothing moves
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList persistent = persistentIndexList();
  std::vector<std::uint32_t> positions;
  positions.reserve(static_cast<std::size_t>(persistent.size()));
  for (const QModelIndex& index : persistent) positions.push_back(order_[index.row()]);
  // Rows in exactly the reverse order, as every other click on the same header leaves them,
  // need no sort.
  const bool reversed =
      std::adjacent_find(order_.begin(), order_.end(), [&before](std::uint32_t a, std::uint32_t b) {
        return !before(b, a);
      }) == order_.end();
  if (reversed) {
    std::reverse(order_.begin(), order_.end());
  } else {
    std::stable_sort(order_.begin(), order_.end(), before);
  }
  std::vector<std::uint32_t> rowOf(order_.size());
  for (std::uint32_t row = 0; row < order_.size(); ++row) rowOf[order_[row]] = row;
  QModelIndexList moved;
  moved.reserve(persistent.size());
  for (qsizetype i = 0; i < persistent.size(); ++i)
    moved.append(index(static_cast<int>(rowOf[positions[i]]), persistent[i].column()));
  changePersistentIndexList(persistent, moved);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void WordListModel::SetAllChecked(bool checked) {
  std::fill(checked_.begin(), checked_.end(), checked ? 1 : 0);
  if (!order_.empty())
    emit dataChanged(index(0, kWordColumn), index(rowCount() - 1, kWordColumn), kCheckRoles);
}

std::vector<std::size_t> WordListModel::CheckedPositions() const {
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

// Nothing between a change of the list and the reset that follows it may read past its end.
const t9::T9Word* WordListModel::WordAt(int row) const {
  if (!words_ || row < 0 || static_cast<std::size_t>(row) >= order_.size()) return nullptr;
  const std::size_t position = order_[static_cast<std::size_t>(row)];
  return position < words_->Count() ? &words_->At(position) : nullptr;
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
  const t9::T9Word* word = WordAt(index.row());
  if (!word) return {};
  const std::size_t position = Position(index.row());
  if (role == kPositionRole) return QString::number(position);
  if (index.column() == kWordColumn) {
    if (role == Qt::CheckStateRole) return checked_[position] ? Qt::Checked : Qt::Unchecked;
    // Screen readers are told of a checked box by a state, but Qt gives them none for an
    // unchecked one: the description says both.
    if (role == Qt::AccessibleDescriptionRole)
      return checked_[position] ? tr("checked") : tr("not checked");
  }
  if (role != Qt::DisplayRole) return {};
  if (index.column() == kWordColumn) return WordToQString(word->Text);
  return QString::number(Priority(position));
}

bool WordListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != kWordColumn || !WordAt(index.row()))
    return false;
  checked_[Position(index.row())] = value.toInt() == Qt::Checked;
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
