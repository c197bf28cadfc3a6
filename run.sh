#!/usr/bin/env bash
# Builds TORVEL (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target torvel
exec build/bin/torvel "$@"
