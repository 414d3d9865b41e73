#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Files far larger than any table, on the command line under a memory limit:
# read within the same bounds as the panel, with the same verdict, and no
# std::bad_alloc. ulimit -v does not mix with AddressSanitizer's shadow
# memory; such a build skips (77).
#   large_files.sh VELMARIN
set -u
velmarin=$1
# shellcheck source=tests/harness/command_line.sh
. "$(dirname "$0")/../harness/command_line.sh"
run_env=(-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8)
if ldd "$velmarin" | grep -q libasan; then
    echo "large files: a sanitizer build, skipped"
    exit 77
fi
d="$work/cwd"
# 64 Mi empty lines: kept whole, 32 bytes or more each, they would need 2 GiB.
head -c 64M /dev/zero | tr '\0' '\r' >"$d/lines.txt"
# A table, then more lines than the panel keeps: not a composition for either.
{
    printf 'Water                 H   0.111898     1.0\r\n'
    printf 'Water, Liquid         O   0.888102\r\n'
    head -c 5000 /dev/zero | tr '\0' '\r'
} >"$d/long_table.txt"
# One line of 16 MiB with no line end.
head -c 16M /dev/zero | tr '\0' 'x' >"$d/one_line.txt"

limited() { # NAME ARGS...: run under a 400 MB address-space limit
    local name=$1
    shift
    (ulimit -v 400000 && run "$name" "$@")
    status=$(cat "$work/$name.status" 2>/dev/null || echo "?")
}
run() {
    local name=$1
    shift
    (cd "$work/cwd" && env "${run_env[@]}" timeout 60 "$velmarin" "$@" \
        >"$work/$name.out" 2>"$work/$name.err" </dev/null)
    echo $? >"$work/$name.status"
}
expect() { # NAME STATUS STDERR-LINE
    [ "$status" = "$2" ] || fail "$1: exit status $status, expected $2 ($(head -c 300 "$work/$1.err"))"
    grep -qF -- "$3" "$work/$1.err" || fail "$1: stderr '$(head -c 300 "$work/$1.err")', expected '$3'"
}

limited lines_mcnp --export=mcnp lines.txt
expect lines_mcnp 1 "lines.txt: 元素と重量比の組がありません。 (4097 行目から先は、4096 行を超えるため読んでいません。)"
limited lines_attenuation --attenuation lines.txt
expect lines_attenuation 1 "(4097 行目から先は、4096 行を超えるため読んでいません。)"
limited lines_text --export=text lines.txt
expect lines_text 0 "lines.txt: 注: 4097 行目から先は、4096 行を超えるため読んでいません。"
[ "$(wc -l <"$work/lines_text.out")" = 4096 ] || fail "lines_text: $(wc -l <"$work/lines_text.out") lines, expected 4096"

# The panel refuses this table for its length; so does the command line.
limited long_table --export=mcnp long_table.txt
expect long_table 1 "長すぎる行か多すぎる行があり、全体を読めませんでした。 (4097 行目から先は"
limited one_line --export=text one_line.txt
expect one_line 0 "one_line.txt: 注: 1 行目が長すぎるため、その途中から先を読んでいません。"
[ "$(wc -c <"$work/one_line.out")" -le 70000 ] || fail "one_line: $(wc -c <"$work/one_line.out") bytes of text"

finish "large files under a memory limit"
