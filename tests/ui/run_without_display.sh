#!/usr/bin/env bash
# Starts the program where no display can be reached, and once with a platform
# plugin that does not exist, and expects exit code 1 with one line on standard
# error that gives the reason, and no abort.
# Usage: run_without_display.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case: a display, a platform plugin, and what the line must say.
cases=(
    "||brak połączenia z ekranem (nie ustawiono DISPLAY ani WAYLAND_DISPLAY)"
    ":65000||brak połączenia z ekranem :65000"
    ":65000|bogus|nie można załadować wtyczki platformy Qt „bogus” (dostępne: "
)
for case in "${cases[@]}"; do
    IFS='|' read -r display platform reason <<<"$case"
    status=0
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY ${display:+DISPLAY=$display} \
        ${platform:+QT_QPA_PLATFORM=$platform} \
        XDG_RUNTIME_DIR="$work" "$program" >"$work/stdout" 2>"$work/stderr" || status=$?

    if [[ $status -ne 1 ]]; then
        echo "FAIL (DISPLAY='$display' QT_QPA_PLATFORM='$platform'): exit code $status, expected 1; stderr:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    lines=$(wc -l <"$work/stderr")
    if [[ $lines -ne 1 ]] || ! grep -qF "nie można otworzyć okna: $reason" "$work/stderr"; then
        echo "FAIL (DISPLAY='$display' QT_QPA_PLATFORM='$platform'): expected one line about the window, got $lines:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    echo "PASS (DISPLAY='$display' QT_QPA_PLATFORM='$platform'): exit code 1 with: $(cat "$work/stderr")"
done
