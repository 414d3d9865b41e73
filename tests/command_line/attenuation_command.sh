#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmarin --attenuation FILE [--energy=E] as the program runs it, with no
# display: its exit status and what it says for a file it cannot use.
#   command_line.sh VELMARIN DATA_DIR
set -u
velmarin=$1
data=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-attenuation-cli-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail=0
water="$data/Data-2/01_水 液体 NIST.txt"
printf 'メモ\n\nただのメモです\n' >"$tmp/memo.txt"
header=$'energy_MeV\tedge\tmu_rho_cm2_g\tmuen_rho_cm2_g\tmu_cm-1\tmean_free_path_cm\tmu_rho_source\tmuen_rho_source'

# what | expected status | what stderr must hold ('' for nothing) | arguments...
case_() {
    local what=$1 want=$2 says=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$velmarin" "$@" >"$tmp/out" 2>"$tmp/err"
    local status=$?
    if [ "$status" -ne "$want" ]; then
        echo "FAIL: $what: exit $status, want $want"; sed 's/^/  stderr: /' "$tmp/err"; fail=1
    fi
    if [ -z "$says" ]; then
        [ -s "$tmp/err" ] && { echo "FAIL: $what wrote to stderr"; cat "$tmp/err"; fail=1; }
    elif ! grep -qF -- "$says" "$tmp/err"; then
        echo "FAIL: $what: stderr lacks '$says'"; sed 's/^/  stderr: /' "$tmp/err"; fail=1
    fi
}

case_ "the grid of a Table 4 material" 0 "" --attenuation "$water"
[ "$(head -n 1 "$tmp/out")" = "$header" ] || { echo "FAIL: grid header"; head -n 1 "$tmp/out"; fail=1; }
[ "$(wc -l <"$tmp/out")" -eq 37 ] || { echo "FAIL: water's grid is not 36 rows"; fail=1; }

case_ "one energy" 0 "" --attenuation "$water" --energy=0.1
grep -q $'^1.00000E-01\t\t1.707E-01\t2.546E-02\t' "$tmp/out" ||
    { echo "FAIL: water at 100 keV"; cat "$tmp/out"; fail=1; }

case_ "a missing file" 1 "missing.txt: 実行時エラー '53': ファイルが見つかりません。" \
    --attenuation "$tmp/missing.txt"
case_ "a file that is no composition" 1 "memo.txt: " --attenuation "$tmp/memo.txt"
case_ "--energy without --attenuation" 2 "Usage:" --energy=0.1
case_ "an energy that is no number" 2 "--energy" --attenuation "$water" --energy=abc
case_ "an energy above 20 MeV" 2 "--energy" --attenuation "$water" --energy=30

concrete="$data/Data-3/15_普通コンクリート NIST.txt"
case_ "several materials through 5 cm" 0 "ビルドアップ" \
    --attenuation "$concrete" "$water" --energy=0.6617 --energy=1.25 --thickness=5cm
[ "$(grep -c '^# ' "$tmp/out")" -eq 2 ] || { echo "FAIL: not two blocks"; cat "$tmp/out"; fail=1; }
grep -q $'^1.25000E+00\t\t6.323E-02\t2.965E-02\t6.323E-02\t1.582E+01\tNIST SRD 126 Table 4\tNIST SRD 126 Table 4\t7.290E-01\t1.096E+01\t' "$tmp/out" ||
    { echo "FAIL: water at 1.25 MeV through 5 cm"; cat "$tmp/out"; fail=1; }
case_ "ratios to water" 0 "" --attenuation "$water" --ratio-to="$water" --energy=1
grep -q $'^1.00000E+00\t\t1.000\t1.000\t' "$tmp/out" ||
    { echo "FAIL: water over water"; cat "$tmp/out"; fail=1; }
case_ "a thickness with no unit we know" 2 "--thickness" --attenuation "$water" --thickness=5m

# A material of one's own takes every option a file takes.
case_ "a made water through 5 cm" 0 "ビルドアップ" \
    --attenuation --fractions=H:0.111898,O:0.888102 --density=1 --energy=1.25 --thickness=5cm
grep -q $'^1.25000E+00\t\t6.323E-02\t2.965E-02\t6.323E-02\t1.582E+01\t.*\t7.290E-01\t1.096E+01\t' "$tmp/out" ||
    { echo "FAIL: a made water at 1.25 MeV through 5 cm"; cat "$tmp/out"; fail=1; }
case_ "a made lead against water" 0 "" --attenuation --formula=Pb --ratio-to="$water" --energy=1
grep -q $'^1.00000E+00\t\t1.004\t1.178\t' "$tmp/out" ||
    { echo "FAIL: lead over water"; cat "$tmp/out"; fail=1; }
case_ "a made material and a bad thickness" 2 "--thickness" \
    --attenuation --formula=Pb --density=11.35 --thickness=5m

[ "$fail" -eq 0 ] && echo "ok"
exit "$fail"
