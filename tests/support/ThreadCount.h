// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The threads of this process, not counting the idle workers of Qt's global pool, which end on
// their own time: what a test compares before and after, so that no thread outlives a window.
// On Windows the main thread and those begun through the C runtime (QThread, std::thread);
// the system keeps workers of its own there, which come and go as they please.
// -1 when the system does not tell.
int threadCount();
