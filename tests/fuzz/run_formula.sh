#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzzer of typed materials (formulas, mixtures, fractions) with
# the fuzz preset and runs it for SECONDS on a scratch copy of its seed
# corpus, in an empty folder so that no part names a file. Exits non-zero if
# libFuzzer finds a crash, a sanitizer report or a broken invariant; the input
# is kept in build/fuzz/artifacts/. Inputs go past the model's length limit
# (10000 characters), so that both what is refused for its length and
# brackets nested as deep as the limit allows are tried.
set -euo pipefail
secs=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"

cd "$root"
mkdir -p "$root/build"
exec 9>"$root/build/.fuzz.lock"
flock 9
cmake --preset fuzz >/dev/null
cmake --build "$build" --target fuzz_formula

work=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-fuzz-formula.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/cwd"
cp "$root"/tests/fuzz/formula_corpus/* "$work/corpus/"
mkdir -p "$build/artifacts"

cd "$work/cwd"
"$build/tests/fuzz/fuzz_formula" \
    -max_total_time="$secs" -max_len=20000 -rss_limit_mb=2048 -timeout=20 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$work/corpus"
