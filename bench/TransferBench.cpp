// SPDX-License-Identifier: GPL-3.0-or-later
// Open from Phone and Save to Phone through the real window against the device simulator,
// each device call delayed as a real link delays it: the time of a whole transfer and the
// calls it makes (the connection's own and CeGetLastError, which answers from the last reply,
// not counted).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "BenchData.h"
#include "WindowBenchMain.h"
#include "app/MainWindow.h"
#include "device/transfer/PhoneTransfers.h"

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString PhoneFile() {
  return Folder().filePath(QStringLiteral("phone/Storage/Application Data/System/mst9.udb"));
}

QString CallLog() { return Folder().filePath(QStringLiteral("calls.log")); }

// A full 4096-byte dictionary on the phone.
void PutDictionaryOnThePhone() {
  const std::vector<std::uint8_t> image =
      bench::MakeImage(bench::MakeWords(bench::kFullDictionaryWords));
  QFile file(PhoneFile());
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
}

int DeviceCalls() {
  QFile log(CallLog());
  if (!log.open(QIODevice::ReadOnly)) return 0;
  int calls = 0;
  for (const QByteArray& line : log.readAll().split('\n')) {
    calls += !line.isEmpty() && line != "CeRapiInitEx" && line != "CeRapiUninit" &&
             line != "CeGetLastError";
  }
  return calls;
}

// Runs the window's command and turns the event loop until its transfer has ended; answers the
// longest gap between two ticks of a 1 ms probe, in milliseconds: how long the window went
// without a turn of its event loop.
double Transfer(MainWindow& form, const char* command) {
  QElapsedTimer clock;
  qint64 lastTick = 0;
  qint64 longest = 0;
  const auto tick = [&] {
    longest = std::max(longest, clock.nsecsElapsed() - lastTick);
    lastTick = clock.nsecsElapsed();
  };
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, tick);
  clock.start();
  probe.start();
  form.findChild<QAction*>(QLatin1String(command))->trigger();
  const auto* transfers = form.findChild<PhoneTransfers*>();
  while (transfers->Busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  tick();
  return static_cast<double>(longest) / 1e6;
}

void RunTransfers(benchmark::State& state, const char* command) {
  qputenv("FAKE_RAPI_CALL_DELAY_MS", QByteArray::number(state.range(0)));
  MainWindow form;
  form.show();
  QApplication::processEvents();
  int calls = 0;
  double longestStretch = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PutDictionaryOnThePhone();
    QFile::remove(CallLog());
    state.ResumeTiming();
    longestStretch = std::max(longestStretch, Transfer(form, command));
    state.PauseTiming();
    calls = DeviceCalls();
    state.ResumeTiming();
  }
  state.counters["calls"] = calls;
  state.counters["longest_stretch_ms"] = longestStretch;
}

void BM_OpenFromPhone(benchmark::State& state) { RunTransfers(state, "OpenfromPhone1"); }
void BM_SaveToPhone(benchmark::State& state) { RunTransfers(state, "SaveonPhone1"); }

// Milliseconds per device call: none, and a slow link.
BENCHMARK(BM_OpenFromPhone)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveToPhone)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The phone, its log, and the user's folders (backups, the lock) all in a folder of the run.
  const QString root = Folder().path();
  QDir().mkpath(QFileInfo(PhoneFile()).path());
  qputenv("FAKE_RAPI_ROOT", QFile::encodeName(root + "/phone"));
  qputenv("FAKE_RAPI_LOG", QFile::encodeName(CallLog()));
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString folder = root + "/" + variable;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(variable, QFile::encodeName(folder));
  }
  return bench::RunWindowBenchmarks(argc, argv);
}
