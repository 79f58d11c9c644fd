// SPDX-License-Identifier: GPL-3.0-or-later
// The start of every benchmark of the window: an application on the offscreen platform unless
// another is asked for, and message boxes that answer at once.
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/widgets/MessageBoxes.h"

namespace bench {

int RunWindowBenchmarks(int argc, char* argv[]) {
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

}  // namespace bench
