#!/usr/bin/env bash
# Set up, build (release) and start the viewer on the bundled data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
# Configure once; later builds re-run CMake themselves when a list file changes.
[ -f "$root/build/release/CMakeCache.txt" ] || cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target velmarin
# The program finds Data-1..3 in its working directory.
cd "$root/data"
exec "$root/build/release/app/velmarin" "$@"
