// The main window's work as the user meets it: loading and showing a dictionary, rebuilding
// the list, saving, the list commands, and building the window itself.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>
#include <memory>

#include "BenchData.h"
#include "MessageBoxes.h"
#include "Priority.h"
#include "Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

void Sizes(benchmark::internal::Benchmark* b) {
  for (long n : {64L, 681L, 4096L, 16384L, 65535L}) b->Arg(n);
  b->Complexity()->Unit(benchmark::kMillisecond)->UseRealTime();
}

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// A dictionary file of n words, written once per size.
QString DictionaryFile(std::size_t n) {
  const QString path = Folder().filePath(QStringLiteral("words%1.udb").arg(n));
  if (!QFile::exists(path)) {
    const std::vector<std::uint8_t> image = bench::MakeImage(bench::MakeWords(n));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
  }
  return path;
}

// The window's list and commands, found by their designer names as a user's clicks reach them.
QTreeWidget* ListView(const TForm1& form) {
  return form.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
}

void Trigger(const TForm1& form, const char* action) {
  form.findChild<QAction*>(QLatin1String(action))->trigger();
}

// A shown main window holding n words.
std::unique_ptr<TForm1> ShownForm(std::size_t n) {
  auto form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  *form->WordList = bench::MakeWords(n);
  form->RefreshWordList();
  QApplication::processEvents();
  return form;
}

// Open: the file is read, the list rebuilt and the window repainted; `replacing` keeps the
// rows of the previous load on screen, as opening again does, otherwise the window is empty.
void ReadDictionary(benchmark::State& state, bool replacing) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const QString path = DictionaryFile(n);
  auto form = ShownForm(replacing ? n : 0);
  std::size_t heap = 0;
  for (auto _ : state) {
    const std::size_t before = bench::HeapInUse();
    form->ReadDictionary(path);
    QApplication::processEvents();
    heap = bench::HeapInUse() - before;
    if (!replacing) {
      state.PauseTiming();
      form->clearlist();
      form->RefreshWordList();
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
  state.SetComplexityN(state.range(0));
  if (!replacing) {
    state.counters["heap_bytes_per_word"] = static_cast<double>(heap) / static_cast<double>(n);
  }
}

void BM_ReadDictionary(benchmark::State& state) { ReadDictionary(state, true); }
BENCHMARK(BM_ReadDictionary)->Apply(Sizes);

void BM_ReadDictionaryIntoEmptyWindow(benchmark::State& state) { ReadDictionary(state, false); }
BENCHMARK(BM_ReadDictionaryIntoEmptyWindow)->Apply(Sizes);

void BM_RefreshWordList(benchmark::State& state) {
  auto form = ShownForm(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    form->RefreshWordList();
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshWordList)->Apply(Sizes);

// The part of a rebuild that removes the rows shown before.
void BM_ClearRows(benchmark::State& state) {
  auto form = ShownForm(0);
  for (auto _ : state) {
    state.PauseTiming();
    *form->WordList = bench::MakeWords(static_cast<std::size_t>(state.range(0)));
    form->RefreshWordList();
    QApplication::processEvents();
    state.ResumeTiming();
    ListView(*form)->clear();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClearRows)->Apply(Sizes);

// Save: checksums, then the file. A dictionary this full overflows the checksum, so the
// file is written with the header as held, which is the same amount of work.
void BM_Save(benchmark::State& state) {
  auto form = ShownForm(static_cast<std::size_t>(state.range(0)));
  const QString path = Folder().filePath(QStringLiteral("saved.udb"));
  for (auto _ : state) {
    form->CalcFileChecksum();
    form->PadFile(path);
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Save)->Apply(Sizes);

// Adding a word that just fits, the fullest dictionary adding can make.
void BM_AddWord(benchmark::State& state) {
  auto form = ShownForm(bench::kFullDictionaryWords - 2);
  for (auto _ : state) {
    const bool added = form->AddWordToList(QStringLiteral("0"), t9::kBaseUsage);
    if (!added) state.SkipWithError("the word was not added");
    QApplication::processEvents();
    state.PauseTiming();
    form->RemoveWordAt(form->WordList->Count() - 1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Delete from the popup menu on the selected row.
void BM_DeleteWord(benchmark::State& state) {
  auto form = ShownForm(bench::kFullDictionaryWords);
  for (auto _ : state) {
    state.PauseTiming();
    *form->WordList = bench::MakeWords(bench::kFullDictionaryWords);
    form->RefreshWordList();
    ListView(*form)->setCurrentItem(ListView(*form)->topLevelItem(0));
    QApplication::processEvents();
    state.ResumeTiming();
    Trigger(*form, "Delete1");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DeleteWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on a column header sorts by it; each click turns the direction round.
void SortByColumn(benchmark::State& state, int column) {
  auto form = ShownForm(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    emit ListView(*form)->header()->sectionClicked(column);
    QApplication::processEvents();
  }
  state.SetComplexityN(state.range(0));
}

void BM_SortByWord(benchmark::State& state) { SortByColumn(state, 0); }
BENCHMARK(BM_SortByWord)->Apply(Sizes);

void BM_SortByPriority(benchmark::State& state) { SortByColumn(state, 1); }
BENCHMARK(BM_SortByPriority)->Apply(Sizes);

void BM_ResetPriorities(benchmark::State& state) {
  auto form = ShownForm(bench::kFullDictionaryWords);
  for (auto _ : state) {
    Trigger(*form, "RestPriorityall1");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ResetPriorities)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SelectAll(benchmark::State& state) {
  auto form = ShownForm(bench::kFullDictionaryWords);
  for (auto _ : state) {
    Trigger(*form, "SelectAll1");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building and showing the main window, beside a bare QMainWindow with as many plain
// widgets, built and shown in the same run; "ratio" is how many times longer ours takes.
int WidgetCount() {
  TForm1 form;
  return static_cast<int>(form.findChildren<QWidget*>().size());
}

Clock::duration ShowBareWindow(int widgets) {
  const Clock::time_point start = Clock::now();
  {
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    for (int i = 1; i < widgets; ++i) layout->addWidget(new QWidget(central));
    window.setCentralWidget(central);
    window.show();
    QApplication::processEvents();
  }
  return Clock::now() - start;
}

void BM_MainWindowShow(benchmark::State& state) {
  const int widgets = WidgetCount();
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      TForm1 form;
      form.show();
      QApplication::processEvents();
    }
    ours += Clock::now() - start;
    bare += ShowBareWindow(widgets);
  }
  const auto iterations = static_cast<double>(state.iterations());
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  state.counters["widgets"] = widgets;
  state.counters["ours_ms"] = ms(ours) / iterations;
  state.counters["bare_ms"] = ms(bare) / iterations;
  state.counters["ratio"] = ms(ours) / ms(bare);
}
BENCHMARK(BM_MainWindowShow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // A box would wait for a click; the measured work is the same without it.
  platform::SetMessageSink([](platform::MessageKind, const QString&) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
