#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each of them for
# SECONDS seconds (default 60). A target is added with one add_fuzzer line in
# fuzz/CMakeLists.txt; this script runs whatever build/fuzz/bin/*_fuzzer holds.
# Corpora grow in build/fuzz/corpus/<target>, findings land in
# build/fuzz/findings/<target>/. Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}

scripts/install-deps.sh test

cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j "$(nproc)"

for fuzzer in build/fuzz/bin/*_fuzzer; do
    name=$(basename "$fuzzer")
    mkdir -p "build/fuzz/corpus/$name" "build/fuzz/findings/$name"
    echo "Fuzzing $name for $seconds s"
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$name/" "build/fuzz/corpus/$name"
done
