#!/usr/bin/env bash
# Starts an installed Velmarin the way the desktop menu does - Exec= run in
# Path=, both read from the installed desktop entry - under a private X
# server, checks that the main window lists the installed Data-1, clicks a
# file, and ends the program with its END button, expecting status 0.
#
#   run_installed.sh ROOT PREFIX
# ROOT is the staging directory ("" or / for a real install).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1%/}
prefix=$2
app_id=io.github.velmarin.Velmarin
# shellcheck source=xsession.sh
. "$here/xsession.sh"

desktop="$root$prefix/share/applications/$app_id.desktop"
[ -f "$desktop" ] || xs_fail "no desktop entry at $desktop"
entry() { # key: its value in the [Desktop Entry] group
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop" | head -n1
}
exec_line=$(entry Exec)
work_dir=$(entry Path)
wm_class=$(entry StartupWMClass)
[ -n "$exec_line" ] && [ -n "$work_dir" ] || xs_fail "Exec= or Path= missing in $desktop"

# Exec= names the command, found on PATH; the staged bin/ comes first.
read -r -a argv <<<"$exec_line"
program=$(PATH="$root$prefix/bin:$PATH" command -v "${argv[0]}") ||
    xs_fail "Exec= command '${argv[0]}' not found"
[ "$program" = "$root$prefix/bin/${argv[0]}" ] ||
    xs_fail "Exec= resolves to $program, not the installed $root$prefix/bin/${argv[0]}"
argv[0]=$program
cwd="$root$work_dir"
[ -d "$cwd/Data-1" ] || xs_fail "Path=$work_dir has no Data-1 (looked in $cwd)"

version=$("$program" --version) || xs_fail "$program --version failed"
[ "$version" = "Velmarin 1.00" ] || xs_fail "--version printed '$version'"

xs_start
xs_launch "$cwd" "${argv[@]}"
win=$(xs_window '^Velmarin$') || exit 1

# Qt sets WM_CLASS from the executable; the menu entry must name it so that
# docks group the window with its launcher.
classes=$(xprop -id "$win" WM_CLASS)
[ -n "$wm_class" ] && grep -q "\"$wm_class\"" <<<"$classes" ||
    xs_fail "StartupWMClass=$wm_class does not match the window's $classes"

# The category 1 list (twips 480,2280 size 3855x5130), inset past its
# border. Entries read from the installed Data-1 appear as dark text.
list_crop="$(($(px 3855) - 8))x$(($(px 5130) - 8))+$(($(px 480) + 4))+$(($(px 2280) + 4))"
dark=0
for ((i = 0; i < 50; i++)); do
    xs_shot "$win" "$xs_tmp/before.png"
    dark=$(xs_dark_pixels "$xs_tmp/before.png" "$list_crop")
    [ "$dark" -gt 20 ] && break
    sleep 0.2
done
[ "$dark" -gt 20 ] || xs_fail "the file list shows no entries (dark pixels: $dark)"

# Click the first entry: the window must change (selection, composition).
xs_click "$win" $(($(px 480) + 40)) $(($(px 2280) + 10))
changed=0
for ((i = 0; i < 25; i++)); do
    sleep 0.2
    xs_shot "$win" "$xs_tmp/after.png"
    diff=$(compare -metric AE "$xs_tmp/before.png" "$xs_tmp/after.png" null: 2>&1 || true)
    awk -v d="${diff%% *}" 'BEGIN { exit !(d + 0 > 0) }' && { changed=1; break; }
done
[ "$changed" = 1 ] || xs_fail "clicking the first file changed nothing in the window"

# END button: twips 11760,6960 size 1575x615.
xs_click "$win" $(($(px 11760) + $(px 1575) / 2)) $(($(px 6960) + $(px 615) / 2))
xs_wait_app 15
[ "$xs_app_status" = 0 ] || xs_fail "END ended the program with status $xs_app_status"
echo "PASS: $program in $cwd: window, list, click and END (status 0)"
