#!/usr/bin/env bash
# Starts the program where no display can be reached and expects exit code 1
# with one line on standard error, and no abort.
# Usage: run_without_display.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:65000 XDG_RUNTIME_DIR="$work" \
    "$program" >"$work/stdout" 2>"$work/stderr" || status=$?

if [[ $status -ne 1 ]]; then
    echo "FAIL: exit code $status, expected 1; stderr:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
lines=$(wc -l <"$work/stderr")
if [[ $lines -ne 1 ]] || ! grep -q 'nie można otworzyć okna' "$work/stderr"; then
    echo "FAIL: expected one line about the window on stderr, got $lines:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
echo "PASS: exit code 1 with: $(cat "$work/stderr")"
