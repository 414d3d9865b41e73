#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Set up, build (release) and start the viewer on the bundled data.
# VELMARIN_BUILD_DIR names another build tree to build and run from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMARIN_BUILD_DIR:-$root/build/release}
"$root/tools/setup.sh"
# Configure once; later builds re-run CMake themselves when a list file changes.
[ -f "$build/CMakeCache.txt" ] || cmake --preset release -S "$root" >/dev/null
cmake --build "$build" --target velmarin
# The program finds Data-1..3 in its working directory.
cd "$root/data"
exec "$build/velmarin/velmarin" "$@"
