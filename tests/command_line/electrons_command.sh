#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmarin --electrons FILE [--energy=T] [--mean-excitation=EV] as the program
# runs it, with no display: every bundled file gives ESTAR's 81 energies, and
# the exit status and message for a file it cannot use.
#   electrons_command.sh VELMARIN DATA_DIR
set -u
velmarin=$1
data=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-electrons-cli-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail=0
water="$data/Data-2/01_水 液体 NIST.txt"
propane="$data/Data-3/03_プロパン C3H8.txt"
printf 'Water                 H   0.111898     1.0\r\n                      O   0.888102\r\n' >"$tmp/no-i.txt"
header=$'kinetic_energy_MeV\tcollision_MeV_cm2_g\tradiative_MeV_cm2_g\ttotal_MeV_cm2_g\tcsda_range_g_cm2\tradiation_yield\tdensity_effect_delta\tcsda_range_cm\tsource'

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$velmarin" "$@" >"$tmp/out" 2>"$tmp/err"
}

# what | expected status | what stderr must hold | arguments...
case_() {
    local what=$1 want=$2 says=$3
    shift 3
    run "$@"
    local status=$?
    if [ "$status" -ne "$want" ]; then
        echo "FAIL: $what: exit $status, want $want"; sed 's/^/  stderr: /' "$tmp/err"; fail=1
    fi
    if ! grep -qF -- "$says" "$tmp/err"; then
        echo "FAIL: $what: stderr lacks '$says'"; sed 's/^/  stderr: /' "$tmp/err"; fail=1
    fi
}

# Every bundled file: 81 rows under the header, each with a source, and the I
# on stderr. A file without an I line (the ICRP 110 media) is refused, saying
# how to give one, and computed with one.
for file in "$data"/Data-*/*; do
    run --electrons "$file"
    status=$?
    name=${file#"$data"/}
    if ! grep -aq '^I = ' "$file"; then
        if [ "$status" -ne 1 ] || ! grep -qF -- "--mean-excitation=EV" "$tmp/err"; then
            echo "FAIL: $name (no I): exit $status"; sed 's/^/  stderr: /' "$tmp/err"; fail=1
        fi
        run --electrons "$file" --mean-excitation=75
        status=$?
    fi
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $name: exit $status"; sed 's/^/  stderr: /' "$tmp/err"; fail=1; continue
    fi
    [ "$(head -n 1 "$tmp/out")" = "$header" ] || { echo "FAIL: $name: header"; fail=1; }
    rows=$(grep -cE $'\t(ESTAR \\(NIST SRD 124\\)|ESTAR の方法 \\(ESTAR\'s method\\))$' "$tmp/out")
    [ "$rows" -eq 81 ] || { echo "FAIL: $name: $rows rows with a source, want 81"; fail=1; }
    grep -q '^velmarin: 注: I = ' "$tmp/err" || { echo "FAIL: $name: no I on stderr"; fail=1; }
done

# SRD 126's water differs from ESTAR's record in the sixth decimal; propane is ESTAR's.
case_ "water, 1 MeV" 0 "I = 75 eV（SRD 126）" --electrons "$water" --energy=1
grep -qF $'1.000E+00\t1.849E+00\t1.280E-02\t1.862E+00\t4.367E-01\t3.579E-03\t2.428E-01\t4.367E-01\tESTAR の方法' "$tmp/out" ||
    { echo "FAIL: water at 1 MeV"; cat "$tmp/out"; fail=1; }
case_ "propane, ESTAR's record" 0 "（ESTAR (NIST SRD 124)）" --electrons "$propane" --energy=10keV
grep -q $'\tESTAR (NIST SRD 124)$' "$tmp/out" || { echo "FAIL: propane's source"; cat "$tmp/out"; fail=1; }

case_ "a missing file" 1 "missing.txt: 実行時エラー '53': ファイルが見つかりません。" \
    --electrons "$tmp/missing.txt"
case_ "a file without an I" 1 "--mean-excitation=EV" --electrons "$tmp/no-i.txt"
case_ "the same with an I" 0 "I = 75 eV（--mean-excitation）" --electrons "$tmp/no-i.txt" \
    --mean-excitation=75
case_ "--mean-excitation without --electrons" 2 "Usage:" --mean-excitation=75
case_ "an energy below 10 keV" 2 "10 keV から 1 GeV" --electrons "$water" --energy=5keV
case_ "an energy that is no number" 2 "--energy" --electrons "$water" --energy=abc
case_ "an I in keV" 0 "I = 75 eV（--mean-excitation）" --electrons "$tmp/no-i.txt" \
    --mean-excitation=0.075keV --energy=1
case_ "an I quoted as typed" 2 "「0.45 MeV」" --electrons "$water" --mean-excitation="0.45 MeV"
case_ "a made material without a density" 2 "(--density=D)" --electrons --formula=H2O

[ "$fail" -eq 0 ] && echo "ok"
exit "$fail"
