// SPDX-License-Identifier: GPL-3.0-or-later
// Holds wine's desktop open for a whole test run: a hidden window on it, and a wait until the
// run's wine server ends this process. Started by the set-up, the desktop process it brings up
// writes to the set-up's log, and no test's output is handed down to it.
#include <windows.h>

int main(void) {
  CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, NULL, NULL, GetModuleHandleW(NULL), NULL);
  Sleep(INFINITE);
  return 0;
}
