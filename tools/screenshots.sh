#!/usr/bin/env bash
# Takes the documentation screenshots from the real program under a private
# X server: the main window with a material shown, and the references window.
# Writes docs/main-window.png and docs/references-window.png.
#
#   tools/screenshots.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/release}")
[ -f "$build/CMakeCache.txt" ] || cmake --preset release -S "$root" >/dev/null
cmake --build "$build" --target velmarin >/dev/null
program="$build/app/velmarin"

set +e
# shellcheck source=../tests/packaging/xsession.sh
. "$root/tests/packaging/xsession.sh"
xs_start
xs_launch "$root/data" "$program"
main=$(xs_window '^Velmarin$') || exit 1
sleep 1

# Positions are the controls' design rectangles in twips, client-relative.
centre() { # left top width height -> "x y" in pixels
    echo "$(($(px "$1") + $(px "$3") / 2)) $(($(px "$2") + $(px "$4") / 2))"
}
# 物質の分類 ▸ ファントム物質 (Option2 inside Frame1), then its third file.
xs_click "$main" $(centre $((480 + 360)) $((120 + 960)) 2175 360)
sleep 0.5
xs_click "$main" $(($(px 480) + 60)) $(($(px 2280) + 10 + 2 * 24))
sleep 1
import -frame -window "$main" "$root/docs/main-window.png" || xs_fail "main window screenshot"

# データ出典 opens the references window.
xs_click "$main" $(centre 5040 6960 2175 615)
refs=
for ((i = 0; i < 50; i++)); do
    sleep 0.2
    for w in $(xdotool search --onlyvisible --pid "$xs_app_pid" 2>/dev/null); do
        [ "$w" != "$main" ] && { refs=$w; break 2; }
    done
done
[ -n "$refs" ] || xs_fail "the references window did not open"
sleep 1
import -frame -window "$refs" "$root/docs/references-window.png" || xs_fail "references screenshot"

# END closes the program.
xdotool windowactivate --sync "$main" >/dev/null 2>&1
xs_click "$main" $(centre 11760 6960 1575 615)
xs_wait_app 15
# Smaller, metadata-free files for the repository.
for f in main-window references-window; do
    convert "$root/docs/$f.png" -strip "$root/docs/$f.png"
done
echo "wrote docs/main-window.png and docs/references-window.png"
