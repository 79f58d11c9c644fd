# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows scripts: build jobs, an X display and a wine of the run's own.

# At most 8 jobs on a shared machine; every core on CI, or QUILLIX_JOBS when given.
build_jobs() {
  local jobs="${QUILLIX_JOBS:-$(nproc)}"
  if [ -z "${QUILLIX_JOBS:-}" ] && [ -z "${CI:-}" ] && [ "$jobs" -gt 8 ]; then jobs=8; fi
  echo "$jobs"
}

# Steps run when the calling script exits, last registered first.
exit_steps=()
on_exit() {
  exit_steps=("$1" "${exit_steps[@]}")
  trap 'for step in "${exit_steps[@]}"; do eval "$step"; done' EXIT
}

# An X server of this run's own, for the tests that show real windows; exports DISPLAY. It
# never resets, which it would do whenever its last client left, closing any that was just
# connecting.
start_display() {
  local numbers
  numbers="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numbers" >/dev/null 2>&1 &
  on_exit "kill $! 2>/dev/null || true"
  for _ in $(seq 100); do
    [ -s "$numbers" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$numbers")"
  rm -f "$numbers"
  [ "$DISPLAY" != : ] || { echo "Xvfb did not start" >&2; return 1; }
}

# start_wine <folder>: a quiet wine prefix in <folder>, without the offers to install Mono and
# Gecko (which would wait for a click), without copying Start-menu entries into the desktop's
# menus of the user who runs it, with one server for every wine process of this run,
# ended when the calling script exits. The server starts first, so that the helper processes
# wine keeps running belong to the set-up, with their output in a log, and not to a test,
# whose pipe they would hold open; started on a display, wine shows its windows there. Sets
# wine and wineserver; waits until the prefix is ready.
# The desktop is held open here for the whole run (scripts/wine-desktop.c): wine otherwise
# starts its desktop process from the first program that needs it, handing it that program's
# output, and ends it some twenty seconds after the last one leaves, so every test would wait
# that long for its pipe to close.
start_wine() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
  mkdir -p "$WINEPREFIX"
  "$wineserver" -k 2>/dev/null || true  # one left by an interrupted run
  "$wineserver" -p
  on_exit '"$wineserver" -k 2>/dev/null || true'
  "$wine" wineboot --init </dev/null >"$WINEPREFIX/wineboot.log" 2>&1
  # The default dialog font is a serif until it names a face that the system has.
  local face
  for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$face" /t REG_SZ /d "Liberation Sans" /f </dev/null >>"$WINEPREFIX/wineboot.log" 2>&1
  done
  x86_64-w64-mingw32-gcc-posix -O2 -mwindows -o "$WINEPREFIX/wine-desktop.exe" \
    "$(dirname "${BASH_SOURCE[0]}")/wine-desktop.c"
  "$wine" "$WINEPREFIX/wine-desktop.exe" </dev/null >"$WINEPREFIX/desktop.log" 2>&1 &
  for _ in $(seq 100); do
    grep -qsa 'explorer.exe /desktop' /proc/[0-9]*/cmdline && break
    sleep 0.1
  done
}

# A Unix folder as a Windows path through wine's drive Z:.
windows_path() {
  echo "Z:${1//\//\\}"
}
