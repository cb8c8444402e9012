#!/usr/bin/env bash
# Starts the program on an X display of its own, waits for its window, checks
# the caption, presses Escape and expects the program to end with exit code 0;
# then once more with Qt's own command-line options, which must change nothing,
# ending it by SIGTERM as a session does at logout.
# Usage: run_under_xvfb.sh PROGRAM [SCREENSHOT.png]
set -euo pipefail

program=$1
screenshot=${2:-}
expected_caption='Obliczanie UBRR i % błędów'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
xvfb_pid=''
program_pid=''
cleanup() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it once it is ready, so
# runs in parallel never share a display. Without -noreset it resets when the
# last client leaves, and the next start of the program can find no display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not become ready"
export DISPLAY=":$(head -n 1 "$work/display")"

# Starts the program with the arguments given and sets program_pid and window
# once its window shows.
start_program() {
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY LC_ALL=pl_PL.UTF-8 "$program" "$@" 2>"$work/stderr" &
    program_pid=$!
    window=''
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^Obliczanie UBRR" 2>/dev/null | head -n 1 || true)
        [[ -n $window ]] && return
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/stderr")"
        sleep 0.1
    done
    fail "no window captioned '$expected_caption' appeared"
}

# Waits for the program to end and expects exit code 0 after the way named.
expect_exit_code_zero() {
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after $1"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=''
    [[ $status -eq 0 ]] || fail "exit code $status after $1"
    echo "PASS: $1 ended the program with exit code 0"
}

# What the window looks like: its place, size and pixels once painted.
window_look() {
    sleep 0.5
    xdotool getwindowgeometry "$window" | tail -n +2
    xwd -silent -id "$window" | md5sum
}

start_program
caption=$(xdotool getwindowname "$window")
[[ $caption == "$expected_caption" ]] || fail "caption is '$caption'"
echo "PASS: window '$caption' shown"

# Without a window manager nothing gives the window the input focus by itself.
xdotool windowfocus --sync "$window"
plain_look=$(window_look)
# Set once the first frame is out, largest image first; a slow build takes
# a moment more.
# The property is read whole: a grep -q that stops early would leave xprop
# with a broken pipe, which pipefail counts as no icon.
has_icon() {
    [[ $(xprop -id "$window" _NET_WM_ICON) == *'Icon (128 x 128)'* ]]
}
for _ in $(seq 100); do
    has_icon && break
    sleep 0.1
done
has_icon || fail "no window icon"
echo "PASS: window icon set"
if [[ -n $screenshot ]]; then
    sleep 0.5
    import -window root "$screenshot"
fi
xdotool key Escape
expect_exit_code_zero "Escape"

start_program -reverse -qwindowtitle X -qwindowgeometry 100x100+0+0 -platform offscreen
xdotool windowfocus --sync "$window"
[[ $(window_look) == "$plain_look" ]] || fail "Qt's options changed the window"
echo "PASS: Qt's command-line options change nothing"
kill -TERM "$program_pid"
expect_exit_code_zero "SIGTERM"
