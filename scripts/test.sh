#!/usr/bin/env bash
# Builds everything and runs every test headless: the native suite, then the
# core's suite cross-built for aarch64 and run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=$(nproc)

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUBRR_WERROR=ON
cmake --build build/native -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/native --output-on-failure -j "$jobs"

# A bounded run of every fuzz target.
scripts/fuzz.sh 60

cmake -S . -B build/aarch64 -G Ninja -DCMAKE_BUILD_TYPE=Release -DUBRR_WERROR=ON \
    -DUBRR_CORE_ONLY=ON -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
cmake --build build/aarch64 -j "$jobs"
ctest --test-dir build/aarch64 --output-on-failure -j "$jobs"
