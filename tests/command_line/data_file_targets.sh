#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --data-file=OUT wherever OUT may be: a full file system (new and replaced
# files, within and past QSaveFile's 16 KiB buffer), /dev/stdout, a FIFO,
# device nodes, a folder, a symbolic link loop, a link to a file, a read-only
# mount; and the characters code page 932 holds only as others, said on
# standard error. What cannot be written exits 1 with the system's reason
# and leaves the old file as it was, or no new one.
#   data_file_targets.sh VELMARIN
set -u
velmarin=$1
# shellcheck source=tests/harness/command_line.sh
. "$(dirname "$0")/../harness/command_line.sh"
export LC_ALL=C
run_env=(-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
nai=(--formula=NaI --density=3.667)
run reference --data-file="$work/reference.txt" "${nai[@]}"
[ "$status" = 0 ] || fail "reference: exit status $status: $(cat "$work/reference.err")"

# expect NAME STATUS STDERR-LINE: the status and the last line of stderr.
expect() {
    [ "$status" = "$2" ] || fail "$1: exit status $status, expected $2"
    [ "$(tail -n 1 "$work/$1.err")" = "$3" ] ||
        fail "$1: stderr '$(cat "$work/$1.err")', expected '$3'"
}

# A name long enough for a file of about N bytes: words that wrap in the name column.
long_name() { python3 -c "import sys; print(' '.join(['Abcd'] * (int(sys.argv[1]) // 22 * 4)))" "$1"; }

# /dev/stdout is the standard output the shell gave (a pipe here, and a
# regular file, which is written into and not replaced).
out=$(cd "$work/cwd" && "$velmarin" --data-file=/dev/stdout "${nai[@]}" | od -An -tx1)
[ "$out" = "$(od -An -tx1 "$work/reference.txt")" ] || fail "/dev/stdout: not the data file"
(cd "$work/cwd" && "$velmarin" --data-file=/dev/stdout "${nai[@]}" >"$work/stdout.txt")
cmp -s "$work/stdout.txt" "$work/reference.txt" || fail "/dev/stdout into a file: not the data file"
# Without --force: a program that renamed over devices would refuse here
# rather than replace the system's own /dev/full (the copies below take --force).
run full --data-file=/dev/full "${nai[@]}"
expect full 1 "velmarin: /dev/full: 書けません: No space left on device"

# A FIFO: its reader gets the file; it stays a FIFO, with or without --force.
mkfifo "$work/pipe"
for force in "" --force; do
    cat "$work/pipe" >"$work/from_pipe" &
    reader=$!
    run fifo --data-file="$work/pipe" "${nai[@]}" $force
    wait "$reader"
    expect fifo 0 ""
    cmp -s "$work/from_pipe" "$work/reference.txt" || fail "FIFO $force: not the data file"
    [ -p "$work/pipe" ] || fail "FIFO $force: no longer a FIFO"
done

# Not to be written over: a folder, a loop of links.
mkdir "$work/folder"
run folder --data-file="$work/folder" "${nai[@]}" --force
expect folder 1 "velmarin: $work/folder: 書けません: Is a directory"
[ -d "$work/folder" ] || fail "folder: no longer a folder"
ln -s loop2 "$work/loop1"
ln -s loop1 "$work/loop2"
run loop --data-file="$work/loop1" "${nai[@]}" --force
expect loop 1 "velmarin: $work/loop1: 書けません: Too many levels of symbolic links"
[ -L "$work/loop1" ] || fail "loop: no longer a link"

# A link to a data file: --force replaces the file it leads to, and the link stays.
mkdir "$work/real"
echo old >"$work/real/data.txt"
ln -s real/data.txt "$work/link.txt"
run link --data-file="$work/link.txt" "${nai[@]}"
expect link 1 "velmarin: $work/link.txt: もうあります。置き換えるには --force を付けてください"
[ "$(cat "$work/real/data.txt")" = old ] || fail "link: replaced without --force"
run link_forced --data-file="$work/link.txt" "${nai[@]}" --force
expect link_forced 0 ""
[ -L "$work/link.txt" ] || fail "link: no longer a link"
cmp -s "$work/real/data.txt" "$work/reference.txt" || fail "link: its target not replaced"

# Characters code page 932 keeps only as others: said, one line each, and written.
run changes --data-file="$work/changes.txt" "${nai[@]}" --name=$'〜−·¥\tA'
[ "$status" = 0 ] || fail "changes: exit status $status"
printf '%s\n' \
    "velmarin: 注: 名前 1 行目 1 文字目の 「〜」(U+301C) は 「～」(U+FF5E) として書きます (コードページ 932)" \
    "velmarin: 注: 名前 1 行目 2 文字目の 「−」(U+2212) は 「－」(U+FF0D) として書きます (コードページ 932)" \
    "velmarin: 注: 名前 1 行目 3 文字目の 「·」(U+00B7) は 「・」(U+30FB) として書きます (コードページ 932)" \
    "velmarin: 注: 名前 1 行目 4 文字目の 「¥」(U+00A5) は 「\\」(U+005C) として書きます (コードページ 932)" \
    "velmarin: 注: 名前 1 行目 5 文字目の タブ (U+0009) は 空白 (U+0020) として書きます (コードページ 932)" \
    >"$work/changes.want"
diff "$work/changes.want" "$work/changes.err" >&2 || fail "changes: not said as expected"
[ -s "$work/changes.txt" ] || fail "changes: no file written"
run no_changes --data-file="$work/no_changes.txt" "${nai[@]}" --name="～－・＼ A"
if [ "$status" != 0 ] || [ -s "$work/no_changes.err" ]; then
    fail "no changes: status $status, stderr '$(cat "$work/no_changes.err")'"
fi

# A name Qt would not give back byte for byte is refused, not written elsewhere.
run bad_name --data-file="$work/"$'\xff'.txt "${nai[@]}"
expect bad_name 1 "velmarin: $work/"$'\xff'".txt: この名前のファイルは書けません (UTF-8 でない名前)"
# Neither under that name nor under the one with U+FFFD for the byte.
[ -z "$(find "$work" -maxdepth 1 -name $'\xff'.txt -o -maxdepth 1 -name $'\xef\xbf\xbd'.txt)" ] ||
    fail "bad name: a file was written"

# Root only from here: device nodes, a full tmpfs, a read-only mount.
if ! mknod "$work/null" c 1 3 2>/dev/null; then
    [ "$failures" = 0 ] || finish "--data-file targets"
    echo "--data-file targets: device nodes and mounts need root, skipped"
    exit 77
fi
mknod "$work/fulldev" c 1 7
if echo >"$work/null" 2>/dev/null; then
    for force in "" --force; do
        run null --data-file="$work/null" "${nai[@]}" $force
        expect null 0 ""
        [ -c "$work/null" ] || fail "device copy of /dev/null $force: no longer a device"
        run fulldev --data-file="$work/fulldev" "${nai[@]}" $force
        expect fulldev 1 "velmarin: $work/fulldev: 書けません: No space left on device"
        [ -c "$work/fulldev" ] || fail "device copy of /dev/full $force: no longer a device"
    done
else
    echo "device nodes cannot be opened in $work (nodev): that part skipped"
fi

mkdir -p "$work/small" "$work/ro"
if ! mount -t tmpfs -o size=4k tmpfs "$work/small" 2>/dev/null; then
    [ "$failures" = 0 ] || finish "--data-file targets"
    echo "--data-file targets: a tmpfs cannot be mounted here; the full and read-only disks skipped"
    exit 77
fi
mount -t tmpfs -o size=64k tmpfs "$work/ro"
trap 'umount -l "$work/small"; umount -l "$work/ro"; rm -rf "$work"' EXIT
# A new file, within and past the 16 KiB buffer: nothing left behind.
for size in 6000 40000; do
    run small_new --data-file="$work/small/new.txt" "${nai[@]}" --name="$(long_name $size)"
    expect small_new 1 "velmarin: $work/small/new.txt: 書けません: No space left on device"
    [ -z "$(ls -A "$work/small")" ] || fail "full disk, new file of $size: left $(ls -A "$work/small")"
done
# A replaced file, within and past the buffer: as it was.
head -c 3000 "$work/reference.txt" >"$work/small/old.txt"
cp "$work/small/old.txt" "$work/old.txt"
for size in 1000 6000 40000; do
    run small_old --data-file="$work/small/old.txt" "${nai[@]}" --name="$(long_name $size)" --force
    expect small_old 1 "velmarin: $work/small/old.txt: 書けません: No space left on device"
    cmp -s "$work/small/old.txt" "$work/old.txt" || fail "full disk, replacing with $size: changed"
    [ "$(ls -A "$work/small")" = old.txt ] || fail "full disk, replacing: left $(ls -A "$work/small")"
done

# Read-only: the system's reason, not Qt's "is not writable".
cp "$work/reference.txt" "$work/ro/old.txt"
mount -o remount,ro "$work/ro"
for name in old.txt new.txt; do
    run ro --data-file="$work/ro/$name" "${nai[@]}" --force
    expect ro 1 "velmarin: $work/ro/$name: 書けません: Read-only file system"
done
cmp -s "$work/ro/old.txt" "$work/reference.txt" || fail "read-only: the old file changed"
finish "--data-file targets"
