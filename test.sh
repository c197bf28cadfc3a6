#!/usr/bin/env bash
# Builds TORVEL and runs every test. --sanitize: the same with AddressSanitizer and UBSan,
# in a build folder of its own.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh
build=build
options=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEL_SANITIZE=ON -DTORVEL_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
