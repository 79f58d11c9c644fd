// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The main of a benchmark of windows: an application on Qt's offscreen platform unless
// another is asked for, message boxes that wait for nobody, then Google Benchmark's run.
int RunWindowBenchmarks(int argc, char* argv[]);

}  // namespace bench
