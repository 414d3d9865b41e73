#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Set up, build (release) and run every test; and build the program alone,
# without tests or benchmarks, as a packager may.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake --preset release -S "$root"
cmake --build "$root/build/release"
cmake --preset program -S "$root" >/dev/null
cmake --build "$root/build/program"
ctest --test-dir "$root/build/release" --output-on-failure -j "$(nproc)"
