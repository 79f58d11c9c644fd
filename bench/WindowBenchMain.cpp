// SPDX-License-Identifier: GPL-3.0-or-later
// The start of every benchmark of the window: an application on the offscreen platform unless
// another is asked for, and message boxes that answer at once.
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "BenchData.h"
#include "platform/widgets/MessageBoxes.h"

namespace bench {

QString dictionaryFileOf(std::size_t n) {
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("words%1.udb").arg(n));
  if (!QFile::exists(path)) {
    const std::vector<std::uint8_t> image = makeImage(makeWords(n));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
  }
  return path;
}

int runWindowBenchmarks(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // A box would wait for a click; the measured work is the same without it.
  platform::setMessageSink([](platform::MessageKind, const QString&) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
