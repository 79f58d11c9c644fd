// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>

namespace bench {

// A dictionary file of n words in a folder of the run's own, written once per size.
QString dictionaryFileOf(std::size_t n);

// The main of a benchmark of windows: an application on Qt's offscreen platform unless
// another is asked for, message boxes that wait for nobody, then Google Benchmark's run.
int runWindowBenchmarks(int argc, char* argv[]);

}  // namespace bench
