// SPDX-License-Identifier: GPL-3.0-or-later
// Open from Phone and Save to Phone through the real window against the device simulator,
// each device call delayed as a real link delays it: the time of a whole transfer, the calls
// it makes (the connection's own and CeGetLastError, which answers from the last reply, not
// counted), how long the window's event loop went without a turn, beside a plain worker
// thread making the same kind of calls, and how long a key press waited meanwhile.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "BenchData.h"
#include "WindowBenchMain.h"
#include "app/MainWindow.h"
#include "device/rapi/Rapi.h"
#include "device/transfer/PhoneTransfers.h"
#include "platform/system/EventWait.h"

namespace {

QTemporaryDir& copiesFolder() {
  static QTemporaryDir folder;
  return folder;
}

QString phoneFile() {
  return copiesFolder().filePath(QStringLiteral("phone/Storage/Application Data/System/mst9.udb"));
}

QString callLog() { return copiesFolder().filePath(QStringLiteral("calls.log")); }

// A full 4096-byte dictionary on the phone.
void putDictionaryOnThePhone() {
  const std::vector<std::uint8_t> image =
      bench::makeImage(bench::makeWords(bench::kFullDictionaryWords));
  QFile file(phoneFile());
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
}

int deviceCalls() {
  QFile log(callLog());
  if (!log.open(QIODevice::ReadOnly)) return 0;
  int calls = 0;
  for (const QByteArray& line : log.readAll().split('\n')) {
    calls += !line.isEmpty() && line != "CeRapiInitEx" && line != "CeRapiUninit" &&
             line != "CeGetLastError";
  }
  return calls;
}

// How the window's event loop fared over one transfer: the longest gap between two ticks of a
// 1 ms probe (how long the window went without a turn), and the longest a key press posted
// every 10 ms waited before the window's new-word box took it, both in milliseconds.
struct LoopFigures {
  double longestGapMs = 0;
  double longestKeyWaitMs = 0;
};

// Watches the event loop while `busy` holds, turning it meanwhile.
class LoopWatch : public QObject {
 public:
  explicit LoopWatch(QWidget* keys) : keys_(keys) {
    probe_.setTimerType(Qt::PreciseTimer);
    connect(&probe_, &QTimer::timeout, this, [this] { tick(); });
    connect(&typist_, &QTimer::timeout, this, [this] { type(); });
    if (keys_) keys_->installEventFilter(this);
  }

  template <typename Busy>
  LoopFigures run(Busy busy) {
    clock_.start();
    lastTick_ = 0;
    probe_.start(1);
    if (keys_) typist_.start(10);
    while (busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    tick();
    probe_.stop();
    typist_.stop();
    QApplication::processEvents();
    return figures_;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !posted_.empty()) {
      figures_.longestKeyWaitMs =
          std::max(figures_.longestKeyWaitMs, ms(clock_.nsecsElapsed() - posted_.front()));
      posted_.pop_front();
    }
    return false;
  }

 private:
  static double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }
  void tick() {
    figures_.longestGapMs = std::max(figures_.longestGapMs, ms(clock_.nsecsElapsed() - lastTick_));
    lastTick_ = clock_.nsecsElapsed();
  }
  void type() {
    posted_.push_back(clock_.nsecsElapsed());
    QCoreApplication::postEvent(
        keys_, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
  }

  QWidget* keys_;
  QElapsedTimer clock_;
  qint64 lastTick_ = 0;
  QTimer probe_;
  QTimer typist_;
  std::deque<qint64> posted_;
  LoopFigures figures_;
};

// The least any client pays: the same kind of calls as the transfer, straight through the
// binding from a plain worker thread, while the event loop only waits for it.
void floorClient(bool send) {
  RapiInit request;
  CeRapiInitEx(&request);
  platform::waitForSingleObject(request.event, 5000);
  CeOsVersionInfo version;
  CeGetVersionEx(&version);
  CeFindData found;
  const HANDLE search = CeFindFirstFile(u"\\Storage\\Application Data\\System\\mst9-*", &found);
  if (search != platform::kInvalidHandleValue) CeFindClose(search);
  const char16_t* const path = u"\\Storage\\Application Data\\System\\mst9.udb";
  HANDLE file = CeCreateFile(path, platform::kGenericRead, platform::kFileShareRead, nullptr,
                             platform::kOpenExisting, 0, nullptr);
  std::vector<char> bytes(8192);
  std::uint32_t read = 0;
  CeGetFileSize(file, nullptr);
  CeReadFile(file, bytes.data(), 4096, &read, nullptr);
  CeReadFile(file, bytes.data(), 4096, &read, nullptr);
  CeCloseHandle(file);
  if (send) {
    const char16_t* const fresh = u"\\Storage\\Application Data\\System\\floor.new";
    file = CeCreateFile(fresh, platform::kGenericRead | platform::kGenericWrite,
                        platform::kFileShareRead, nullptr, platform::kCreateAlways,
                        platform::kFileAttributeNormal, nullptr);
    CeWriteFile(file, bytes.data(), 4096, &read, nullptr);
    CeSetFilePointer(file, 0, nullptr, 0);
    CeReadFile(file, bytes.data(), 4097, &read, nullptr);
    CeCloseHandle(file);
    const char16_t* const aside = u"\\Storage\\Application Data\\System\\floor.old";
    CeMoveFile(path, aside);
    CeMoveFile(fresh, path);
    CeDeleteFile(aside);
  }
  CeRapiUninit();
}

LoopFigures transfer(MainWindow& form, const char* command) {
  LoopWatch watch(form.findChild<QLineEdit*>(QStringLiteral("Edit1")));
  form.findChild<QAction*>(QLatin1String(command))->trigger();
  const auto* transfers = form.findChild<PhoneTransfers*>();
  return watch.run([transfers] { return transfers->busy(); });
}

LoopFigures floor(bool send) {
  LoopWatch watch(nullptr);
  std::atomic<bool> done{false};
  std::thread client([&] {
    floorClient(send);
    done = true;
  });
  const LoopFigures figures = watch.run([&] { return !done; });
  client.join();
  return figures;
}

void runTransfers(benchmark::State& state, const char* command, bool send) {
  qputenv("FAKE_RAPI_CALL_DELAY_MS", QByteArray::number(state.range(0)));
  MainWindow form;
  form.show();
  QApplication::processEvents();
  int calls = 0;
  LoopFigures worst, floorClient;
  for (auto _ : state) {
    state.PauseTiming();
    putDictionaryOnThePhone();
    QFile::remove(callLog());
    state.ResumeTiming();
    const LoopFigures figures = transfer(form, command);
    state.PauseTiming();
    calls = deviceCalls();
    worst.longestGapMs = std::max(worst.longestGapMs, figures.longestGapMs);
    worst.longestKeyWaitMs = std::max(worst.longestKeyWaitMs, figures.longestKeyWaitMs);
    floorClient.longestGapMs = std::max(floorClient.longestGapMs, floor(send).longestGapMs);
    state.ResumeTiming();
  }
  state.counters["calls"] = calls;
  state.counters["longest_stretch_ms"] = worst.longestGapMs;
  state.counters["floor_stretch_ms"] = floorClient.longestGapMs;
  state.counters["key_wait_ms"] = worst.longestKeyWaitMs;
}

void bmOpenFromPhone(benchmark::State& state) { runTransfers(state, "OpenfromPhone1", false); }
void bmSaveToPhone(benchmark::State& state) { runTransfers(state, "SaveonPhone1", true); }

// Milliseconds per device call: none, a slow link, and a serial link's read of 4 KiB.
BENCHMARK(bmOpenFromPhone)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bmSaveToPhone)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The phone, its log, and the user's folders (backups, the lock) all in a folder of the run.
  const QString root = copiesFolder().path();
  QDir().mkpath(QFileInfo(phoneFile()).path());
  qputenv("FAKE_RAPI_ROOT", QFile::encodeName(root + "/phone"));
  qputenv("FAKE_RAPI_LOG", QFile::encodeName(callLog()));
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString folder = root + "/" + variable;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(variable, QFile::encodeName(folder));
  }
  return bench::runWindowBenchmarks(argc, argv);
}
