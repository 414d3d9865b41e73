#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program picks its language as the desktop says (LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG, read by Qt itself, so no locale needs to be installed)
# or as --language says; the messages follow it, the data output does not.
#   language_choice.sh VELMARIN DATA_DIR
set -u
velmarin=$1
data=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-language-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail=0
japanese='velmarin: --shield には --source が要ります'
english='velmarin: --shield needs --source'

# run ENV... -- ARGS...: the program with only the given language settings.
run() {
    local settings=()
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
        QT_QPA_PLATFORM=xcb "${settings[@]}" "$velmarin" "$@" >"$tmp/out" 2>"$tmp/err"
}

# expect WHAT STATUS FIRST_LINE ENV... -- ARGS...
expect() {
    local what=$1 status=$2 line=$3
    shift 3
    run "$@"
    local got=$?
    if [ "$got" != "$status" ] || [ "$(head -n 1 "$tmp/err")" != "$line" ]; then
        echo "FAIL: $what: status $got, first line:"
        head -n 1 "$tmp/err" | sed 's/^/  /'
        fail=1
    fi
}

# The desktop's language, as each variable gives it.
expect "LANG=en_US.UTF-8" 2 "$english" LANG=en_US.UTF-8 -- --shield
expect "LANG=ja_JP.UTF-8" 2 "$japanese" LANG=ja_JP.UTF-8 -- --shield
expect "LC_ALL over LANG" 2 "$japanese" LANG=en_US.UTF-8 LC_ALL=ja_JP.UTF-8 -- --shield
expect "LC_MESSAGES over LANG" 2 "$english" LANG=ja_JP.UTF-8 LC_MESSAGES=en_US.UTF-8 -- --shield
expect "LANGUAGE, Japanese first" 2 "$japanese" LANG=C.UTF-8 LANGUAGE=ja:en -- --shield
expect "LANGUAGE, English first" 2 "$english" LANG=ja_JP.UTF-8 LANGUAGE=en:ja -- --shield
expect "no setting at all" 2 "$english" -- --shield
expect "another language" 2 "$english" LANG=de_DE.UTF-8 -- --shield

# --language for one run, in either place, over the desktop.
expect "--language=en under ja" 2 "$english" LANG=ja_JP.UTF-8 -- --language=en --shield
expect "--language ja under en" 2 "$japanese" LANG=en_US.UTF-8 -- --shield --language ja
# Anything else is a usage error, said in the desktop's language.
expect "--language=fr" 2 "velmarin: --language: 'fr' is neither ja nor en" \
    LANG=en_US.UTF-8 -- --language=fr
expect "--language= (empty)" 2 "velmarin: --language: '' is neither ja nor en" \
    LANG=en_US.UTF-8 -- --language=
expect "--language twice" 2 "velmarin: --language is given more than once" \
    LANG=en_US.UTF-8 -- --language=en --language=en --version

# --help says so, in both languages.
for lang in en ja; do
    run LANG=C.UTF-8 -- --language=$lang --help
    grep -q -- '--language <LANG>' "$tmp/out" ||
        { echo "FAIL: --help ($lang) lists no --language"; fail=1; }
done

# A usage error's usage follows the language too: English words, no Japanese
# one, under en (the file names in the examples stay as they are).
run LANG=en_US.UTF-8 -- --shield
grep -q '^A point source behind shielding:' "$tmp/err" ||
    { echo "FAIL: the usage under en"; fail=1; }

# Data output is the same bytes in both languages.
lead="$data/Data-3/19_元素 082 鉛 Pb.txt"
water="$data/Data-2/01_水 液体 NIST.txt"
for args in "--attenuation|$lead|--energy=1" "--export=tsv|$water" "--export=mcnp|$water" \
    "--electrons|$water|--energy=1" \
    "--shield|--source=Cs-137|--activity=1GBq|--distance=1m|--layer=$lead:5cm"; do
    IFS='|' read -r -a argv <<<"$args"
    run LANG=C.UTF-8 -- --language=ja "${argv[@]}"
    cp "$tmp/out" "$tmp/ja"
    run LANG=C.UTF-8 -- --language=en "${argv[@]}"
    if [ ! -s "$tmp/ja" ] || ! cmp -s "$tmp/ja" "$tmp/out"; then
        echo "FAIL: ${argv[0]}: the data differ between the languages"
        diff "$tmp/ja" "$tmp/out" | head -n 5
        fail=1
    fi
done

exit $fail
