# A private X11 desktop with a copy of the shipped game on it; sourced, not run.
set -euo pipefail
export LC_ALL=C.UTF-8

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for tool in Xvfb openbox xdotool wmctrl xprop xwininfo setxkbmap; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

scratch=$(mktemp -d)
trap 'kill $(jobs -p | tac) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_FONT_DPI

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 90))
    until "${@:2}" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1; windows: $(wmctrl -l)"
        sleep 0.05
    done
}

active_window() { xdotool getactivewindow; }
is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
await_window() { await "the window \"$1\"" is_active "$1"; }

start_desktop() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -noreset 3>"$scratch/display" 2>/dev/null &
    await "the X server" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    openbox --startup "touch '$scratch/managed'" >/dev/null 2>&1 &
    await "the window manager" test -e "$scratch/managed"
}

# start_game DIST: runs a copy, without the player's own files, from another folder than its own.
start_game() {
    game_folder="$scratch/папка с игрой"
    mkdir "$game_folder"
    cp "$1/brenvik" "$1/BRENVIK.HLP" "$game_folder"
    (cd / && exec "$game_folder/brenvik") &
    game_pid=$!
}

leave_splash() {
    await_window Zast
    # The main window's load creates the records file, and the splash is ready after it.
    await "the splash to get ready" test -e "$game_folder/brenvik.snq"
    xdotool key Return
    await_window Brenvik
    main_window=$(active_window)
}
