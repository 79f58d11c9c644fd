// SPDX-License-Identifier: GPL-3.0-or-later
// Every list action of the main window, each timed beside a floor built in the same run: the
// same rows in a bare table model and tree view of the same size, doing the same work with
// nothing of ours (the file read by the core's loader, the rows sorted by Qt's own collation
// keys, one model signal per change). Both include the repaint. "ratio" is ours over the
// floor; the benchmark's own time is ours.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QCollatorSortKey>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "BenchData.h"
#include "WindowBenchMain.h"
#include "app/EditWordDialog.h"
#include "app/MainWindow.h"
#include "app/WordText.h"
#include "core/DictionaryFile.h"
#include "core/Priority.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// ---- the floor ---------------------------------------------------------------------------

// The rows, each a word, its priority and its collation key, kept in the order shown.
class BareRows : public QAbstractTableModel {
 public:
  struct Row {
    QString text;
    int priority;
    QCollatorSortKey key;
  };

  explicit BareRows(const QCollator& collator) : collator_(collator) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 2;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == 0) return Qt::Unchecked;
    if (role != Qt::DisplayRole) return {};
    return index.column() == 0 ? row.text : QString::number(row.priority);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
  }

  void open(const QString& path) {
    t9::WordList words;
    t9::DictionaryHeader header;
    std::ifstream in(path.toStdString(), std::ios::binary);
    t9::loadDictionary(in, header, words);
    std::vector<Row> rows;
    rows.reserve(words.count());
    for (std::size_t i = 0; i < words.count(); ++i) rows.push_back(makeRow(words.at(i)));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.key.compare(b.key) < 0; });
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  void insert(const QString& text, int priority) {
    Row row{text, priority, collator_.sortKey(text.toCaseFolded())};
    const auto at =
        std::upper_bound(rows_.begin(), rows_.end(), row,
                         [](const Row& a, const Row& b) { return a.key.compare(b.key) < 0; });
    const int place = static_cast<int>(at - rows_.begin());
    beginInsertRows({}, place, place);
    rows_.insert(at, std::move(row));
    endInsertRows();
  }
  void removeRow(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  }
  // Rows apart from each other go in one reset.
  void removeEveryOtherRow() {
    beginResetModel();
    std::size_t kept = 0;
    for (std::size_t row = 1; row < rows_.size(); row += 2) rows_[kept++] = std::move(rows_[row]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(kept), rows_.end());
    endResetModel();
  }
  // Every row's word position, which no column shows, moved by one.
  void renumber() { emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::UserRole}); }
  void resetPriorities() {
    for (Row& row : rows_) row.priority = 1;
    emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::DisplayRole});
  }
  void sortByWord(bool descending) {
    sort([descending](const Row& a, const Row& b) {
      const int order = a.key.compare(b.key);
      return descending ? order > 0 : order < 0;
    });
  }
  void sortByPriority(bool descending) {
    sort([descending](const Row& a, const Row& b) {
      return descending ? a.priority > b.priority : a.priority < b.priority;
    });
  }

 private:
  Row makeRow(const t9::T9Word& word) const {
    const QString text = wordToQString(word.text);
    return {text, t9::priorityOfUsage(word.usage), collator_.sortKey(text.toCaseFolded())};
  }
  template <typename Before>
  void sort(Before before) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(rows_.begin(), rows_.end(), before);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }

  const QCollator& collator_;
  std::vector<Row> rows_;
};

// A window of the list's size holding the bare rows.
struct Floor {
  Floor() : rows(collator) {
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    view.setModel(&rows);
    view.setGeometry(13, 29, 220, 247);
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.show();
  }
  QCollator collator{QLocale()};
  BareRows rows;
  QTreeView view;
  bool descending = false;
};

// ---- the actions ---------------------------------------------------------------------------

QAction& action(const MainWindow& form, const char* name) {
  return *form.findChild<QAction*>(QLatin1String(name));
}

QTreeView& listView(const MainWindow& form) {
  return *form.findChild<QTreeView*>(QStringLiteral("ListView1"));
}

// One action, ours and the floor's, each from the state `prepare` gives it, untimed.
struct ListAction {
  std::function<void(MainWindow&)> prepare;
  // Runs the action and answers the time it took, for the Edit Word dialog's own timing.
  std::function<Clock::duration(MainWindow&)> ours;
  std::function<void(Floor&)> preparefloor;
  std::function<void(Floor&)> floor;
};

// Runs what the event loop has to do, the layouts and paints that an action leaves queued
// and those that these queue in turn.
void settle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int round = 0; round < 8 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {
  }
}

Clock::duration timed(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  settle();
  return Clock::now() - start;
}

void run(benchmark::State& state, std::size_t words, const ListAction& action) {
  MainWindow form;
  form.show();
  Floor floor;
  const QString path = bench::dictionaryFileOf(words);
  form.readDictionary(path);
  floor.rows.open(path);
  settle();
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    if (action.prepare) action.prepare(form);
    if (action.preparefloor) action.preparefloor(floor);
    settle();
    const Clock::duration mine = action.ours(form);
    state.SetIterationTime(std::chrono::duration<double>(mine).count());
    ours += mine;
    bare += timed([&] { action.floor(floor); });
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = milliseconds(ours) / iterations;
  state.counters["floor_ms"] = milliseconds(bare) / iterations;
  state.counters["ratio"] = milliseconds(ours) / milliseconds(bare);
}

std::function<Clock::duration(MainWindow&)> timing(std::function<void(MainWindow&)> work) {
  return [work](MainWindow& form) { return timed([&] { work(form); }); };
}

// Opens the dictionary again before each round.
std::function<void(MainWindow&)> reopen(std::size_t words) {
  return [words](MainWindow& form) { form.readDictionary(bench::dictionaryFileOf(words)); };
}
std::function<void(Floor&)> reopenFloor(std::size_t words) {
  return [words](Floor& floor) { floor.rows.open(bench::dictionaryFileOf(words)); };
}

void sizes(benchmark::internal::Benchmark* b) {
  for (long n : {681L, 16384L, 65535L}) b->Arg(n);
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

std::size_t words(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

void bmOpen(benchmark::State& state) {
  const QString path = bench::dictionaryFileOf(words(state));
  run(state, words(state),
      {{}, timing([&](MainWindow& form) { form.readDictionary(path); }), {}, [&](Floor& floor) {
         floor.rows.open(path);
       }});
}
BENCHMARK(bmOpen)->Apply(sizes);

// Only a dictionary with room takes a word: 679 one-letter words leave room for one more.
void bmAddWord(benchmark::State& state) {
  run(state, words(state),
      {reopen(words(state)),
       timing([](MainWindow& form) { form.addWordToList(QStringLiteral("0"), t9::kBaseUsage); }),
       reopenFloor(words(state)), [](Floor& floor) { floor.rows.insert(QStringLiteral("0"), 1); }});
}
BENCHMARK(bmAddWord)->Arg(679)->UseManualTime()->Unit(benchmark::kMillisecond);

// The Edit Word dialog on the first row, its text replaced by `text`; the time is that of
// its Save.
Clock::duration editFirstRow(MainWindow& form, const QString& text) {
  QTreeView& view = listView(form);
  view.setCurrentIndex(view.model()->index(0, 0));
  Clock::duration took{};
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<EditWordDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(text);
    auto* save = dialog->findChild<QPushButton*>(QStringLiteral("Button1"));
    took = timed([&] { save->click(); });
    if (dialog->isVisible()) dialog->close();
  });
  action(form, "Edit2").trigger();
  return took;
}

// A rename that fits: 680 words, one of them replaced by another of one letter.
void bmRenameWord(benchmark::State& state) {
  run(state, words(state),
      {reopen(words(state)),
       [](MainWindow& form) { return editFirstRow(form, QStringLiteral("0")); },
       reopenFloor(words(state)),
       [](Floor& floor) {
         floor.rows.removeRow(0);
         floor.rows.insert(QStringLiteral("0"), 1);
       }});
}
BENCHMARK(bmRenameWord)->Arg(680)->UseManualTime()->Unit(benchmark::kMillisecond);

// From 681 words on no rename fits: the word goes back unchanged, at the end of the list, so
// that the rows keep their words and their order but the word positions after it move by
// one; the selection goes. The floor renumbers its rows and clears its selection.
void bmRenameRefusedForRoom(benchmark::State& state) {
  run(state, words(state),
      {{},
       [](MainWindow& form) { return editFirstRow(form, QStringLiteral("00")); },
       [](Floor& floor) { floor.view.setCurrentIndex(floor.rows.index(0, 0)); },
       [](Floor& floor) {
         floor.rows.renumber();
         floor.view.selectionModel()->clear();
       }});
}
BENCHMARK(bmRenameRefusedForRoom)->Apply(sizes);

void bmDeleteSelectedWord(benchmark::State& state) {
  run(state, words(state),
      {[&](MainWindow& form) {
         reopen(words(state))(form);
         listView(form).setCurrentIndex(listView(form).model()->index(0, 0));
       },
       timing([](MainWindow& form) { action(form, "Delete1").trigger(); }),
       reopenFloor(words(state)), [](Floor& floor) { floor.rows.removeRow(0); }});
}
BENCHMARK(bmDeleteSelectedWord)->Apply(sizes);

// Every other row checked: removals spread over the whole list.
void bmDeleteCheckedWords(benchmark::State& state) {
  run(state, words(state),
      {[&](MainWindow& form) {
         reopen(words(state))(form);
         QAbstractItemModel& rows = *listView(form).model();
         for (int row = 0; row < rows.rowCount(); row += 2)
           rows.setData(rows.index(row, 0), Qt::Checked, Qt::CheckStateRole);
       },
       timing([](MainWindow& form) {
         form.findChild<QPushButton*>(QStringLiteral("Button5"))->click();
       }),
       reopenFloor(words(state)), [](Floor& floor) { floor.rows.removeEveryOtherRow(); }});
}
BENCHMARK(bmDeleteCheckedWords)->Apply(sizes);

void bmResetPriorities(benchmark::State& state) {
  run(state, words(state),
      {reopen(words(state)),
       timing([](MainWindow& form) { action(form, "RestPriorityall1").trigger(); }),
       reopenFloor(words(state)), [](Floor& floor) { floor.rows.resetPriorities(); }});
}
BENCHMARK(bmResetPriorities)->Apply(sizes);

// A click on a column header sorts by it; each click turns the direction round.
void sortByColumn(benchmark::State& state, int column) {
  run(state, words(state),
      {{},
       timing([column](MainWindow& form) { emit listView(form).header()->sectionClicked(column); }),
       {},
       [column](Floor& floor) {
         floor.descending = !floor.descending;
         if (column == 0) {
           floor.rows.sortByWord(floor.descending);
         } else {
           floor.rows.sortByPriority(floor.descending);
         }
       }});
}

void bmSortByWord(benchmark::State& state) { sortByColumn(state, 0); }
BENCHMARK(bmSortByWord)->Apply(sizes);

void bmSortByPriority(benchmark::State& state) { sortByColumn(state, 1); }
BENCHMARK(bmSortByPriority)->Apply(sizes);

}  // namespace

int main(int argc, char* argv[]) { return bench::runWindowBenchmarks(argc, argv); }
