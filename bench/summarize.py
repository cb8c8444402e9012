#!/usr/bin/env python3
"""Prints the ratios behind the performance targets from Google Benchmark's
JSON output: the formatter against snprintf("%.15Lg") and std::to_chars on
each value set, and the spread of one recalculation over the selector pairs."""

import json
import statistics
import sys

RECALCULATION_LIMIT_NS = 2000
FORMATTER_MIN_RATIO = 2.0


def medians(path):
    """Median CPU time in ns, and the counters, of every benchmark in a file."""
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    result = {}
    for run in report["benchmarks"]:
        if run.get("aggregate_name") == "median":
            result[run["run_name"]] = (run["cpu_time"] * scale[run["time_unit"]], run)
    return result


def verdict(ok):
    return "meets the target" if ok else "MISSES the target"


def summarize_formatter(runs):
    print("15-digit formatter, median CPU time per value set:")
    sets = sorted({name.split("/")[1] for name in runs})
    for value_set in sets:
        own = runs[f"Format/{value_set}/GeneralFloatText"]
        snprintf = runs[f"Format/{value_set}/snprintf_Lg"]
        to_chars = runs[f"Format/{value_set}/to_chars"]
        count = own[1]["items_per_second"] * own[0] / 1e9
        ratio = snprintf[0] / own[0]
        print(f"  {value_set} ({count:.0f} values): GeneralFloatText {own[0] / count:.1f} ns/value, "
              f"snprintf %.15Lg {snprintf[0] / count:.1f}, to_chars {to_chars[0] / count:.1f}")
        print(f"    snprintf / GeneralFloatText = {ratio:.2f}x "
              f"({verdict(ratio >= FORMATTER_MIN_RATIO)} of {FORMATTER_MIN_RATIO:.0f}x); "
              f"to_chars / GeneralFloatText = {to_chars[0] / own[0]:.2f}x")


def summarize_recalculation(runs):
    def spread(prefix):
        picked = {name: run for name, run in runs.items() if name.startswith(prefix)}
        times = [time for time, _ in picked.values()]
        slowest = max(picked, key=lambda name: picked[name][0])
        allocations = sorted({run["allocs"] for _, run in picked.values()})
        return len(times), statistics.median(times), picked[slowest][0], slowest, allocations

    count, median, worst, slowest, allocations = spread("Recalculate/")
    print(f"One recalculation, {count} reachable pairs: median {median:.0f} ns, "
          f"slowest {worst:.0f} ns ({slowest}); allocations per run {allocations}")
    print(f"  slowest / {RECALCULATION_LIMIT_NS} ns = {worst / RECALCULATION_LIMIT_NS:.2f} "
          f"({verdict(worst < RECALCULATION_LIMIT_NS)})")
    count, median, worst, slowest, allocations = spread("RecalculateUnreachable/")
    print(f"Failure path, {count} unreachable pairs: median {median:.0f} ns, "
          f"slowest {worst:.0f} ns ({slowest}); allocations per run {allocations}")


def main():
    formatter_path, recalculation_path = sys.argv[1:3]
    summarize_formatter(medians(formatter_path))
    summarize_recalculation(medians(recalculation_path))


if __name__ == "__main__":
    main()
