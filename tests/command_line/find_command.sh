#!/bin/bash
# SPDX-License-Identifier: MIT
# velmarin --find on a small fixture, with no display to open a window on.
#   find_command.sh VELMARIN
set -u
velmarin=$1
# shellcheck source=tests/harness/command_line.sh
. "$(dirname "$0")/../harness/command_line.sh"
# The xcb platform with no DISPLAY aborts any program that opens a window.
run_env=(-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
expect() { # NAME STATUS EXPECTED-STDOUT
    [ "$status" = "$2" ] || fail "$1: exit status $status, expected $2 ($(head -c 300 "$work/$1.err"))"
    [ "$(cat "$work/$1.out")" = "$3" ] || fail "$1: printed '$(cat "$work/$1.out")', expected '$3'"
}

mkdir -p "$work/cwd/Data-1" "$work/cwd/Data-2" "$work/cwd/Data-3"
d="$work/cwd"
# Name column first (21 cells), composition after; the line after the empty
# name column is a note, not a name.
printf ' 水 (液体)              H   0.111894\r\n Water, Liquid         O   0.888106\r\n\r\n NIST\r\n' \
    | iconv -f UTF-8 -t CP932 >"$d/Data-1/01_水.txt"
printf '固体水                H   0.081\r\nSolid Water           C   0.672\r\n\r\n' >"$d/Data-2/02_水ファントム.txt"
printf 'フッ化リチウム        Li  0.267585\r\nLithium Fluoride      F   0.732415\r\n' \
    >"$d/Data-3/07_フッ化リチウム LiF.txt"
printf '' >"$d/Data-3/10_空.txt"
tab=$'\t'

run lif --find=lif
expect lif 0 "3${tab}Data-3/07_フッ化リチウム LiF.txt${tab}フッ化リチウム"
[ ! -s "$work/lif.err" ] || fail "lif: wrote to stderr: $(cat "$work/lif.err")"

run water --find=ＷＡＴＥＲ
expect water 0 "1${tab}Data-1/01_水.txt${tab}水 (液体)
2${tab}Data-2/02_水ファントム.txt${tab}固体水"

# A file with no names prints an empty third field.
run empty --find=空
expect empty 0 "3${tab}Data-3/10_空.txt${tab}"

run none --find=nist
expect none 1 ""

run blank --find=
[ "$status" = 2 ] || fail "--find=: exit status $status, expected 2"
grep -q 'Usage' "$work/blank.err" || fail "--find=: no usage on stderr"

run help --help
grep -q -- '--find' "$work/help.out" || fail "--help does not list --find"

# A folder that cannot be read is reported; the others are still searched.
rmdir "$d/Data-2" 2>/dev/null || rm -rf "$d/Data-2"
run missing --find=water
expect missing 2 "1${tab}Data-1/01_水.txt${tab}水 (液体)"
grep -q 'Data-2' "$work/missing.err" || fail "no Data-2: report does not name it"

finish "find command"
