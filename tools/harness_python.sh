# SPDX-License-Identifier: MIT
# Sourced by the screenshot scripts with their BUILD_DIR argument (default
# build/release): builds the program there, and gives
#   harness_python ARGS...
# which runs the Python script on standard input with the test harness
# (tests/harness) on its path, in the interpreter the build's tests use.
# shellcheck shell=bash
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build/release}")
[ -f "$build/CMakeCache.txt" ] || cmake --preset release -S "$root" >/dev/null
cmake --build "$build" --target velmarin >/dev/null
python=$(sed -n 's/^VELMARIN_TEST_PYTHON:[A-Z]*=//p' "$build/CMakeCache.txt")

harness_python() {
    PYTHONPATH="$root/tests/harness:$root/tools" PYTHONDONTWRITEBYTECODE=1 "${python:-python3}" - "$@"
}
