#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Files that are no data files: every error line says why, in the system's
# words or ours, after the number users know.
#   error_reasons.sh VELMARIN
set -u
velmarin=$1
# shellcheck source=tests/harness/command_line.sh
. "$(dirname "$0")/../harness/command_line.sh"
# Our words in Japanese, the system's in English (C.UTF-8).
run_env=(-u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8)
d="$work/cwd"
mkfifo "$d/fifo"
mkdir "$d/folder"
ln -s loop "$d/loop"

check() { # NAME FILE REASON
    local name=$1 file=$2 reason=$3
    for command in export attenuation; do
        if [ "$command" = export ]; then run "$name.$command" --language=ja --export=mcnp "$file"
        else run "$name.$command" --language=ja --attenuation "$file"; fi
        [ "$status" = 1 ] || fail "$name --$command: exit status $status, expected 1"
        want="velmarin: $file: 実行時エラー '75': パス/ファイル アクセス エラーです。 ($reason)"
        [ "$(cat "$work/$name.$command.err")" = "$want" ] ||
            fail "$name --$command: '$(cat "$work/$name.$command.err")', expected '$want'"
    done
}
check fifo fifo "パイプ（FIFO）で、通常のファイルではありません。"
check folder folder "Is a directory"
check zero /dev/zero "文字デバイスで、通常のファイルではありません。"
check loop loop "Too many levels of symbolic links"

# A pipe as /dev/stdin.
echo x | (cd "$d" && env "${run_env[@]}" "$velmarin" --language=ja --export=mcnp /dev/stdin \
    >"$work/stdin.out" 2>"$work/stdin.err")
status=$?
[ "$status" = 1 ] || fail "/dev/stdin: exit status $status, expected 1"
grep -qF "/dev/stdin: 実行時エラー '75': パス/ファイル アクセス エラーです。 (パイプ（FIFO）で、通常のファイルではありません。)" \
    "$work/stdin.err" || fail "/dev/stdin: '$(cat "$work/stdin.err")'"

finish "error reasons"
