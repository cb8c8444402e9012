#!/usr/bin/env bash
# Start-up of a program against a baseline, side by side under a private Xvfb:
# the time from exec to the first window mapped and painted all over, the CPU
# time the program used until then, and the peak resident memory, as medians
# of several runs, and their ratios.
#
#   bench/startup.sh PROGRAM BASELINE [RUNS]    (RUNS defaults to 15)
#
# BASELINE is normally build/bench/bench/bench_bare_window; the probe that
# times each run, window_paint_probe, is taken from the baseline's folder.
set -euo pipefail

if (($# < 2)); then
    echo "usage: $0 PROGRAM BASELINE [RUNS]" >&2
    exit 2
fi
program=$(realpath "$1")
baseline=$(realpath "$2")
runs=${3:-15}
probe=$(dirname "$baseline")/window_paint_probe

workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT

# -displayfd picks a free display number and reports it once the server is up.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $workdir/display ]] && break
    sleep 0.1
done
if [[ ! -s $workdir/display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(cat "$workdir/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

measure() { # program, results file
    "$probe" "$1" >>"$2"
}

# One unmeasured run of each fills the page cache and the font caches; then
# the two alternate, so that a slow spell of the machine hits both alike.
measure "$program" /dev/null
measure "$baseline" /dev/null
for _ in $(seq "$runs"); do
    measure "$program" "$workdir/program"
    measure "$baseline" "$workdir/baseline"
done

median() { # column of a results file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

program_us=$(median 1 "$workdir/program")
baseline_us=$(median 1 "$workdir/baseline")
program_kib=$(median 2 "$workdir/program")
baseline_kib=$(median 2 "$workdir/baseline")
program_cpu=$(median 3 "$workdir/program")
baseline_cpu=$(median 3 "$workdir/baseline")

echo "Start-up, median of $runs runs each:"
echo "  $1"
echo "  against $2"
awk -v p="$program_us" -v b="$baseline_us" 'BEGIN {
    printf "  exec to window painted: %.1f ms against %.1f ms, ratio %.3f (target 1.15 at most)\n",
        p / 1000, b / 1000, p / b }'
awk -v p="$program_cpu" -v b="$baseline_cpu" 'BEGIN {
    printf "  CPU time until painted: %.1f ms against %.1f ms, ratio %.3f\n", p / 1000, b / 1000, p / b }'
awk -v p="$program_kib" -v b="$baseline_kib" 'BEGIN {
    printf "  peak resident memory:   %.1f MiB against %.1f MiB, ratio %.3f (target 1.10 at most)\n",
        p / 1024, b / 1024, p / b }'
