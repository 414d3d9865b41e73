# Sourced by the desktop drivers. Gives the caller a private X server with a
# window manager (the program's windows are placed by one, as on a desktop)
# and removes every process it or the caller started when the shell exits.
#
#   xs_start                  Xvfb on a free display + openbox; exports DISPLAY
#   xs_launch DIR CMD...      start CMD in DIR in the background (xs_app_pid)
#   xs_wait_app SECONDS       wait for it to end; its status in xs_app_status
#   xs_window TITLE-REGEX     id of the visible window so named (waits)
#   xs_shot WINDOW FILE       screenshot of a window's client area
#   xs_click WINDOW X Y       left click at client pixel (X, Y)
#   px TWIPS                  twips (15 per pixel) to pixels

xs_tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-x.XXXXXX")
xs_xvfb_pid=
xs_wm_pid=
xs_app_pid=
xs_app_status=

xs_stop() { # pid: TERM, then KILL if it lingers; reaps it
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

xs_cleanup() {
    xs_stop "$xs_app_pid"
    xs_stop "$xs_wm_pid"
    xs_stop "$xs_xvfb_pid"
    rm -rf "$xs_tmp"
}
trap xs_cleanup EXIT
trap 'exit 130' INT TERM HUP

xs_fail() {
    echo "FAIL: $*" >&2
    if [ -n "$xs_app_pid" ] && [ -s "$xs_tmp/app.log" ]; then
        echo "--- program output ---" >&2
        cat "$xs_tmp/app.log" >&2
    fi
    exit 1
}

px() { echo $(($1 / 15)); }

xs_start() {
    local i display=
    # -displayfd: the server picks a free display and writes its number
    # once it accepts connections, so there is no race on the choice.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
        3>"$xs_tmp/display" >"$xs_tmp/xvfb.log" 2>&1 &
    xs_xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        display=$(head -n1 "$xs_tmp/display" 2>/dev/null)
        [ -n "$display" ] && break
        kill -0 "$xs_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] || { cat "$xs_tmp/xvfb.log" >&2; xs_fail "Xvfb did not start"; }
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$xs_tmp/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    export NO_AT_BRIDGE=1
    export LANG=C.UTF-8

    openbox --sm-disable >"$xs_tmp/openbox.log" 2>&1 &
    xs_wm_pid=$!
    for ((i = 0; i < 100; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$xs_wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$xs_tmp/openbox.log" >&2
    xs_fail "openbox did not start"
}

xs_launch() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") >"$xs_tmp/app.log" 2>&1 &
    xs_app_pid=$!
}

xs_wait_app() {
    local i limit=$(($1 * 10))
    for ((i = 0; i < limit; i++)); do
        kill -0 "$xs_app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$xs_app_pid" 2>/dev/null && xs_fail "the program did not end within $1 s"
    wait "$xs_app_pid"
    xs_app_status=$?
    xs_app_pid=
}

xs_window() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] || xs_fail "no window named '$1' appeared"
    echo "$id"
}

xs_shot() {
    import -window "$1" "$2" || xs_fail "screenshot of window $1 failed"
}

xs_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Number of dark (text-like) pixels in a WxH+X+Y part of a picture.
xs_dark_pixels() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 60% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}
