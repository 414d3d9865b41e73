#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (release) and prints one line per figure: our median,
# the floor's median measured in the same run, their ratio and the goal.
# Usage: bench/run.sh [RUNS]   (default 7 repetitions of each measurement)
set -euo pipefail
runs=${1:-7}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVELMARIN_BUILD_TESTS=OFF -DVELMARIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target velmarin minimal_window panel_bench reader_bench find_bench \
    attenuation_bench data_bench electrons_bench electrons_window_bench material_window_bench \
    >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
results="$scratch/results"
: >"$results"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Reader throughput, MB/s: higher is better, so the ratio is ours / floor. A
# micro-benchmark without a goal: the panel stops decoding once it is full, so
# no user waits for it; the click figure below is what a user feels.
"$build/bench/reader_bench" --benchmark_repetitions="$runs" --benchmark_min_time=0.3 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$scratch/reader.json"
"${PYTHON:-/usr/bin/python3}" - "$scratch/reader.json" >>"$results" <<'PY'
import json, sys
runs = {b["run_name"]: b["bytes_per_second"] / 1e6
        for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
for name, ours, floor in [("reader ASCII (LineDecoder)", "BM_LineDecoder/0", "BM_MemchrScan/0"),
                          ("reader CP932 (LineDecoder)", "BM_LineDecoder/1", "BM_MemchrScan/1"),
                          ("reader file, Drain (readDataFile)", "BM_ReadDataFileDrain", "BM_ReadFileScan"),
                          ("reader file, every line (readDataFile)", "BM_ReadDataFileAll", "BM_ReadFileScan")]:
    print(f"{name}|{runs[ours]:.0f} MB/s|{runs[floor]:.0f} MB/s|{runs[ours] / runs[floor]:.2f}|-")
PY

# Start-up to the first painted window, under Xvfb; the noisiest figure, so
# at least 11 runs of each.
"${PYTHON:-/usr/bin/python3}" "$root/bench/startup.py" "$build/velmarin/velmarin" "$build/bench/minimal_window" \
    "$root/data" "$((runs > 11 ? runs : 11))" >"$scratch/startup.out"
read -r _ ours floor < <(grep '^startup ' "$scratch/startup.out")
echo "start-up to first paint|$ours ms|$floor ms|$(ratio "$ours" "$floor")|<= 1.10" >>"$results"
read -r _ ours floor < <(grep '^startup_many ' "$scratch/startup.out")
echo "start-up, 100,000 files in Data-2|$ours ms|$floor ms (bundled)|$(ratio "$ours" "$floor")|<= 1.10" >>"$results"

# A 1 GB data file, warm: click to painted panel against cat, then the peak
# memory against a 1 KB file.
"${PYTHON:-/usr/bin/python3}" - "$scratch/big.txt" "$scratch/small.txt" <<'PY'
import sys
row = "   H   0.111898\r\n   O   0.888102\r\n 密度  1.000 g/cm3\r\n".encode("cp932")
block = row * (4 * 1024 * 1024 // len(row))
with open(sys.argv[1], "wb") as f:
    for _ in range(1024 * 1024 * 1024 // len(block)):
        f.write(block)
open(sys.argv[2], "wb").write(row * (1024 // len(row)))
PY
cat "$scratch/big.txt" >/dev/null
export QT_QPA_PLATFORM=offscreen
"$build/bench/panel_bench" show "$scratch/big.txt" "$runs" 2>/dev/null >"$scratch/big.out"
"$build/bench/panel_bench" show "$scratch/small.txt" 1 2>/dev/null >"$scratch/small.out"
read -r _ ours floor < <(grep '^show' "$scratch/big.out")
echo "1 GB file, click to painted panel|$ours ms|$floor ms (cat)|$(ratio "$ours" "$floor")|<= 1.50" >>"$results"
big_rss=$(awk '/^rss_kib/ {print $2}' "$scratch/big.out")
small_rss=$(awk '/^rss_kib/ {print $2}' "$scratch/small.out")
echo "1 GB file, peak RSS over a 1 KB file|$((big_rss / 1024)) MiB|$((small_rss / 1024)) MiB|+$(((big_rss - small_rss) / 1024)) MiB|<= +8 MiB" >>"$results"
rm -f "$scratch/big.txt"

{
    # A category switch over 10,000 files against std::filesystem listing them.
    "$build/bench/panel_bench" switch "$runs" 2>/dev/null | while read -r name ours floor; do
        echo "category switch, 10,000 files ($name)|$ours ms|$floor ms|$(ratio "$ours" "$floor")|<= 2.00"
    done

    # Ctrl+F: opening the find field (reading every file's names) and the first
    # match, against listing the same folders' names alone.
    "$build/bench/find_bench" "$root/data" "$runs" 2>/dev/null | while read -r name ours floor ratio _; do
        echo "find, $name|$ours ms|$floor ms (names)|$ratio|-"
    done

    # The bundled data set: start-up, each category switch and Ctrl+F, against
    # the floors data_bench names and against one 60 Hz frame.
    "$build/bench/data_bench" "$root/data" "$runs" 2>/dev/null | while read -r name ours floor ratio frames; do
        echo "bundled data, $name|$ours ms|$floor ms|$ratio|$frames frames"
    done

    # The attenuation grid and single energies against bare table look-ups.
    "$build/bench/attenuation_bench" "$runs" 2>/dev/null

    # Electron stopping powers: ESTAR's table and single energies against bare
    # look-ups, and the window to its first frame.
    "$build/bench/electrons_bench" "$runs" 2>/dev/null
    "$build/bench/electrons_window_bench" "$runs" 2>/dev/null

    # The material window (物質を作る) to its first frame.
    "$build/bench/material_window_bench" "$runs" 2>/dev/null
} >>"$results"

printf '%-42s %14s %18s %7s %10s\n' figure ours floor ratio goal
while IFS='|' read -r name ours floor ratio goal; do
    printf '%-42s %14s %18s %7s %10s\n' "$name" "$ours" "$floor" "$ratio" "$goal"
done <"$results"
