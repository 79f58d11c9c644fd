// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's work as the user meets it: loading and showing a dictionary, rebuilding
// the list, saving, the list commands, and building the window itself. The list benchmarks
// run from a full 4096-byte dictionary up to the most entries a header can declare, and fit
// their growth.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchData.h"
#include "WindowBenchMain.h"
#include "app/MainWindow.h"
#include "core/Priority.h"

namespace {

using Clock = std::chrono::steady_clock;

void sizes(benchmark::internal::Benchmark* b) {
  for (long n : {681L, 1024L, 4096L, 16384L, 32768L, 65535L}) b->Arg(n);
  b->Complexity()->Unit(benchmark::kMillisecond)->UseRealTime();
}

QTemporaryDir& copiesFolder() {
  static QTemporaryDir folder;
  return folder;
}

// Shows n words in the form, as opening a file of them does.
void show(MainWindow& form, std::size_t n) {
  form.readDictionary(bench::dictionaryFileOf(n));
  QApplication::processEvents();
}

// A shown main window holding n words.
std::unique_ptr<MainWindow> shownForm(std::size_t n) {
  auto form = std::make_unique<MainWindow>();
  form->show();
  QApplication::processEvents();
  show(*form, n);
  return form;
}

QAbstractItemView& listView(const MainWindow& form) {
  return *form.findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
}

QAction& action(const MainWindow& form, const char* name) {
  return *form.findChild<QAction*>(QLatin1String(name));
}

void checkEveryOtherRow(const MainWindow& form) {
  QAbstractItemModel& rows = *listView(form).model();
  for (int row = 0; row < rows.rowCount(); row += 2)
    rows.setData(rows.index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Open: the file is read, the list rebuilt and the window repainted; `replacing` keeps the
// rows of the previous load on screen, as opening again does, otherwise the window is a new
// one, so that the heap it gains is all the open costs.
void readDictionary(benchmark::State& state, bool replacing) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const QString path = bench::dictionaryFileOf(n);
  auto form = shownForm(replacing ? n : 0);
  std::size_t heap = 0;
  for (auto _ : state) {
    if (!replacing) {
      state.PauseTiming();
      form.reset();
      form = shownForm(0);
      state.ResumeTiming();
    }
    const std::size_t before = bench::heapInUse();
    form->readDictionary(path);
    QApplication::processEvents();
    heap = bench::heapInUse() - before;
  }
  state.SetComplexityN(state.range(0));
  if (!replacing) {
    state.counters["heap_bytes_per_word"] = static_cast<double>(heap) / static_cast<double>(n);
  }
}

void bmReadDictionary(benchmark::State& state) { readDictionary(state, true); }
BENCHMARK(bmReadDictionary)->Apply(sizes);

void bmReadDictionaryIntoEmptyWindow(benchmark::State& state) { readDictionary(state, false); }
BENCHMARK(bmReadDictionaryIntoEmptyWindow)->Apply(sizes);

void bmRefreshWordList(benchmark::State& state) {
  auto form = shownForm(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    form->refreshWordList();
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(bmRefreshWordList)->Apply(sizes);

// Save: checksums, then the file. A dictionary this full overflows the checksum, so the
// file is written with the header as held, which is the same amount of work.
void bmSave(benchmark::State& state) {
  auto form = shownForm(static_cast<std::size_t>(state.range(0)));
  const QString path = copiesFolder().filePath(QStringLiteral("saved.udb"));
  for (auto _ : state) {
    form->calcFileChecksum();
    form->padFile(path);
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(bmSave)->Apply(sizes);

// Adding a word that just fits, the fullest dictionary adding can make.
void bmAddWord(benchmark::State& state) {
  auto form = shownForm(bench::kFullDictionaryWords - 2);
  for (auto _ : state) {
    const bool added = form->addWordToList(QStringLiteral("0"), t9::kBaseUsage);
    if (!added) state.SkipWithError("the word was not added");
    QApplication::processEvents();
    state.PauseTiming();
    show(*form, bench::kFullDictionaryWords - 2);
    state.ResumeTiming();
  }
}
BENCHMARK(bmAddWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Delete from the popup menu on the selected row.
void bmDeleteWord(benchmark::State& state) {
  auto form = shownForm(0);
  QAbstractItemView& view = listView(*form);
  for (auto _ : state) {
    state.PauseTiming();
    show(*form, static_cast<std::size_t>(state.range(0)));
    view.setCurrentIndex(view.model()->index(0, 0));
    QApplication::processEvents();
    state.ResumeTiming();
    action(*form, "Delete1").trigger();
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(bmDeleteWord)->Apply(sizes);

// "Delete words" with every other row checked: removals scattered over the whole list.
void bmDeleteCheckedWords(benchmark::State& state) {
  auto form = shownForm(0);
  auto* button = form->findChild<QPushButton*>(QStringLiteral("Button5"));
  for (auto _ : state) {
    state.PauseTiming();
    show(*form, static_cast<std::size_t>(state.range(0)));
    checkEveryOtherRow(*form);
    QApplication::processEvents();
    state.ResumeTiming();
    button->click();
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(bmDeleteCheckedWords)->Apply(sizes);

// A click on a column header sorts by it; each click turns the direction round.
void sortByColumn(benchmark::State& state, int column) {
  auto form = shownForm(static_cast<std::size_t>(state.range(0)));
  QHeaderView& header = *static_cast<QTreeView&>(listView(*form)).header();
  for (auto _ : state) {
    emit header.sectionClicked(column);
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}

void bmSortByWord(benchmark::State& state) { sortByColumn(state, 0); }
BENCHMARK(bmSortByWord)->Apply(sizes);

void bmSortByPriority(benchmark::State& state) { sortByColumn(state, 1); }
BENCHMARK(bmSortByPriority)->Apply(sizes);

void bmResetPriorities(benchmark::State& state) {
  auto form = shownForm(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    action(*form, "RestPriorityall1").trigger();
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(bmResetPriorities)->Apply(sizes);

// "Select All" checks every row, "Deselect All" unchecks every row; the other one runs
// untimed in between to bring the rows back.
void checkAllRows(benchmark::State& state, const QString& caption) {
  auto form = shownForm(static_cast<std::size_t>(state.range(0)));
  QAction& item = action(*form, "SelectAll1");
  for (auto _ : state) {
    if (item.text() != caption) {
      state.PauseTiming();
      item.trigger();
      QApplication::processEvents();
      state.ResumeTiming();
    }
    item.trigger();
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}

void bmSelectAll(benchmark::State& state) { checkAllRows(state, QStringLiteral("Select All")); }
BENCHMARK(bmSelectAll)->Apply(sizes);

void bmDeselectAll(benchmark::State& state) { checkAllRows(state, QStringLiteral("Deselect All")); }
BENCHMARK(bmDeselectAll)->Apply(sizes);

// Building and showing the main window, beside a window made of the same kinds of widgets
// (menu bar, toolbar of icon buttons, a three-column tree view with check boxes, group box,
// edit box, buttons, status bar, popup menu, window icon) with nothing behind them, built and
// shown in the same run; "ratio" is how many times longer ours takes.
const char* const kIcons[] = {":/icons/new.svg",   ":/icons/open.svg",   ":/icons/phone_open.svg",
                              ":/icons/save.svg",  ":/icons/saveas.svg", ":/icons/phone_save.svg",
                              ":/icons/reset.svg", ":/icons/exit.svg"};

void addBareMenus(QMainWindow& window, const std::vector<QIcon>& icons) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
  for (const QIcon& icon : icons) file->addAction(icon, QStringLiteral("Item"));
  file->addSeparator();
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("Help"));
  help->addSeparator();
  help->addAction(QStringLiteral("About"));
  auto* popup = new QMenu(&window);
  for (int i = 0; i < 4; ++i) popup->addAction(QStringLiteral("Item"));
}

void addBareControls(QWidget& client, const std::vector<QIcon>& icons) {
  auto* toolBar = new QToolBar(&client);
  toolBar->setGeometry(0, 0, 248, 29);
  toolBar->setIconSize(QSize(16, 16));
  for (const QIcon& icon : icons) toolBar->addAction(icon, QString());
  toolBar->addSeparator();
  auto* rows = new QStandardItemModel(0, 3, &client);
  rows->setHorizontalHeaderLabels({QStringLiteral("User Dictionary"), QStringLiteral("Priority")});
  auto* list = new QTreeView(&client);
  list->setModel(rows);
  list->setGeometry(13, 29, 220, 247);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  auto* group = new QGroupBox(QStringLiteral("New Word Entry"), &client);
  group->setGeometry(12, 279, 223, 48);
  (new QLineEdit(&client))->setGeometry(16, 296, 212, 21);
  (new QPushButton(QStringLiteral("Add word"), &client))->setGeometry(15, 333, 75, 25);
  (new QPushButton(QStringLiteral("Delete words"), &client))->setGeometry(158, 334, 75, 25);
  (new QStatusBar(&client))->setGeometry(0, 363, 248, 19);
}

Clock::duration showBareWindow() {
  const Clock::time_point start = Clock::now();
  {
    QMainWindow window;
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/quillix.svg")));
    auto* client = new QWidget(&window);
    client->setFixedSize(248, 382);
    window.setCentralWidget(client);
    std::vector<QIcon> icons;
    for (const char* icon : kIcons) icons.emplace_back(QLatin1String(icon));
    addBareMenus(window, icons);
    addBareControls(*client, icons);
    window.show();
    QApplication::processEvents();
  }
  return Clock::now() - start;
}

void bmMainWindowShow(benchmark::State& state) {
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      MainWindow form;
      form.show();
      QApplication::processEvents();
    }
    ours += Clock::now() - start;
    bare += showBareWindow();
  }
  const auto iterations = static_cast<double>(state.iterations());
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  state.counters["ours_ms"] = ms(ours) / iterations;
  state.counters["bare_ms"] = ms(bare) / iterations;
  state.counters["ratio"] = ms(ours) / ms(bare);
}
BENCHMARK(bmMainWindowShow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) { return bench::runWindowBenchmarks(argc, argv); }
