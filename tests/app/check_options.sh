#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's answers on the terminal, run as a user runs it from a shell where there is no
# display at all: had any of these reached the window, Qt would abort for want of a display.
# Usage: check_options.sh PROGRAM EXPECTED_VERSION [RUNNER...]  (RUNNER: wine, for Windows)
set -uo pipefail

program="$1"
version="$2"
runner=("${@:3}")
failures=0
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# arguments | exit status | text that stdout (0) or stderr (other statuses) must hold
cases=(
  "--help|0|[FILE]"
  "-h|0|[FILE]"
  "--help-all|0|[FILE]"
  "--version|0|Quillix $version"
  "-platform offscreen --version|0|Quillix $version"
  "-style=fusion -reverse --version|0|Quillix $version"
  "--bogus|2|Unknown option 'bogus'"
  "-x mine.udb|2|Unknown option 'x'"
  "mine.udb --bogus|2|Unknown option 'bogus'"
  "-platform offscreen --bogus|2|Unknown option 'bogus'"
  "--platform|2|Missing value after '--platform'"
  "--version=2|2|Unexpected value after '--version'"
  "--import words.txt|2|--import needs --into FILE."
  "--output words.txt|2|--output goes with --export."
  "--export a.udb --import b.txt --into c.udb|2|--export and --import cannot be given together."
  "--export a.udb mine.udb|2|No file to open can be named with --export or --import."
  "--export|2|Missing value after '--export'"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r arguments status expected <<<"$entry"
  read -r -a argv <<<"$arguments"
  out="$("${no_display[@]}" timeout 20 "${runner[@]}" "$program" "${argv[@]}" 2>"$errors")"
  got=$?
  err="$(cat "$errors")"
  text="$out"
  [ "$status" = 0 ] || text="$err"
  if [ "$got" != "$status" ] || [[ "$text" != *"$expected"* ]]; then
    echo "FAIL: quillix $arguments: exit $got (wanted $status); stdout: $out; stderr: $err"
    failures=$((failures + 1))
  elif [ "$status" != 0 ] && [ -n "$out" ]; then
    echo "FAIL: quillix $arguments: an error also printed to stdout: $out"
    failures=$((failures + 1))
  fi
done

# The same answers in the user's language: the program's own lines and Qt's. A Windows program
# takes its language from the user's settings, not from LC_ALL or LANGUAGE, so these run on
# this system only.
translated=()
# language | arguments | exit status | text that stdout (0) or stderr (other statuses) must hold
[ ${#runner[@]} -gt 0 ] || translated=(
  "de_DE.UTF-8|--help|0|Zeigt diese Hilfe an und beendet das Programm."
  "fr_FR.UTF-8|--help|0|Affiche cette aide et quitte."
  "de_DE.UTF-8|--bogus|2|Mehr Informationen mit 'quillix --help'."
  "de_DE.UTF-8|--bogus|2|Unbekannte Option 'bogus'."
  "pt_BR.UTF-8|--help|0|Mostra esta ajuda e sai."
)
for entry in "${translated[@]}"; do
  IFS='|' read -r language arguments status expected <<<"$entry"
  out="$("${no_display[@]}" -u LANGUAGE LC_ALL="$language" timeout 20 "${runner[@]}" "$program" \
    "$arguments" 2>"$errors")"
  got=$?
  text="$out"
  [ "$status" = 0 ] || text="$(cat "$errors")"
  if [ "$got" != "$status" ] || [[ "$text" != *"$expected"* ]]; then
    echo "FAIL: LC_ALL=$language quillix $arguments: exit $got (wanted $status): $text"
    failures=$((failures + 1))
  fi
done

# Who puts English first in LANGUAGE gets English, whatever comes after it.
language_cases=0
if [ ${#runner[@]} -eq 0 ]; then
  language_cases=1
  out="$("${no_display[@]}" LANGUAGE=en_GB:de LC_ALL=de_DE.UTF-8 timeout 20 "$program" --help \
    2>"$errors")"
  if [[ "$out" != *"Displays this help and exits."* ]]; then
    echo "FAIL: LANGUAGE=en_GB:de quillix --help was not in English: $out"
    failures=$((failures + 1))
  fi
fi

passed=$((${#cases[@]} + ${#translated[@]} + language_cases - failures))
echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
