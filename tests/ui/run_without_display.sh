#!/usr/bin/env bash
# Starts the program where no display can be reached and expects exit code 1
# with one line on standard error, and no abort.
# Usage: run_without_display.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Once with no display named at all, once with one that does not exist.
for display in '' ':65000'; do
    status=0
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY ${display:+DISPLAY=$display} \
        XDG_RUNTIME_DIR="$work" "$program" >"$work/stdout" 2>"$work/stderr" || status=$?

    if [[ $status -ne 1 ]]; then
        echo "FAIL (DISPLAY='$display'): exit code $status, expected 1; stderr:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    lines=$(wc -l <"$work/stderr")
    if [[ $lines -ne 1 ]] || ! grep -q 'nie można otworzyć okna' "$work/stderr"; then
        echo "FAIL (DISPLAY='$display'): expected one line about the window, got $lines:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    echo "PASS (DISPLAY='$display'): exit code 1 with: $(cat "$work/stderr")"
done
