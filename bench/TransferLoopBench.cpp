// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window goes without a turn of its event loop while a transfer runs: Open from
// Phone and Save to Phone through the real window, against the phone simulator with a delay
// on every device call, as over a slow link. A timer of one millisecond probes the loop; the
// longest gap between two of its ticks is the longest stretch the window could not paint.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "BenchData.h"
#include "WindowBenchMain.h"
#include "app/MainWindow.h"
#include "device/transfer/PhoneTransfers.h"

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString PhoneFolder() {
  return Folder().filePath(QStringLiteral("phone/Storage/Application Data/System"));
}
QString CallLog() { return Folder().filePath(QStringLiteral("calls.log")); }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

QByteArray Dictionary() {
  const std::vector<std::uint8_t> image = bench::MakeImage(bench::MakeWords(20));
  return QByteArray(reinterpret_cast<const char*>(image.data()),
                    static_cast<qsizetype>(image.size()));
}

// The phone and the user's folders live in the benchmark's own folder.
void UseFoldersOfTheBenchmark() {
  QDir().mkpath(PhoneFolder());
  for (const char* name : {"runtime", "cache", "data"}) QDir().mkpath(Folder().filePath(name));
  QFile::setPermissions(Folder().filePath("runtime"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Folder().filePath("runtime")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(Folder().filePath("cache")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(Folder().filePath("data")));
  qputenv("FAKE_RAPI_ROOT", QFile::encodeName(Folder().filePath("phone")));
  qputenv("FAKE_RAPI_LOG", QFile::encodeName(CallLog()));
}

int DeviceCalls() {
  QFile log(CallLog());
  if (!log.open(QIODevice::ReadOnly)) return 0;
  // The connection's first and last calls are the worker's, not the steps'.
  return std::max(0, static_cast<int>(log.readAll().count('\n')) - 2);
}

void WaitUntilEnded(const PhoneTransfers& transfers) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!transfers.Busy()) loop.quit();
  });
  poll.start(2);
  loop.exec();
}

// Runs one transfer from its command to the end of its worker; the longest gap between two
// ticks of the probe, in milliseconds.
double LongestStretch(MainWindow& form, const char* command) {
  QFile::remove(CallLog());
  QElapsedTimer clock;
  qint64 lastTick = 0;
  qint64 longest = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.nsecsElapsed() - lastTick);
    lastTick = clock.nsecsElapsed();
  });
  auto* transfers = form.findChild<PhoneTransfers*>();
  clock.start();
  probe.start();
  form.findChild<QAction*>(command)->trigger();
  if (!transfers) transfers = form.findChild<PhoneTransfers*>();
  WaitUntilEnded(*transfers);
  probe.stop();
  longest = std::max(longest, clock.nsecsElapsed() - lastTick);
  return static_cast<double>(longest) / 1e6;
}

void Transfer(benchmark::State& state, const char* command) {
  qputenv("FAKE_RAPI_CALL_DELAY_MS", QByteArray::number(state.range(0)));
  UseFoldersOfTheBenchmark();
  const QString file = Folder().filePath(QStringLiteral("desk.udb"));
  WriteFile(file, Dictionary());
  MainWindow form;
  form.show();
  form.ReadDictionary(file);
  double longest = 0;
  double calls = 0;
  for (auto _ : state) {
    WriteFile(PhoneFolder() + QStringLiteral("/mst9.udb"), Dictionary());
    const double stretch = LongestStretch(form, command);
    longest = std::max(longest, stretch);
    calls = DeviceCalls();
  }
  state.counters["calls"] = calls;
  state.counters["longest_stretch_ms"] = longest;
}

void BM_ReceiveLoop(benchmark::State& state) { Transfer(state, "OpenfromPhone1"); }
void BM_SendLoop(benchmark::State& state) { Transfer(state, "SaveonPhone1"); }

BENCHMARK(BM_ReceiveLoop)->Arg(20)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SendLoop)->Arg(20)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) { return bench::RunWindowBenchmarks(argc, argv); }
