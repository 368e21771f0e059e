#!/usr/bin/env bash
# Plays the shipped game from its intro to its exit with nothing but keys, clicks and files.
# Usage: play_test.sh DIST
source "$(dirname "$0")/desktop.sh"

# With a Russian layout the Latin letters have no keys, so these go by their key codes.
key_q=24 key_ef=38 key_es=54

in_main_window() { [[ $(active_window) == "$main_window" ]]; }
in_message_box() { is_active Brenvik && ! in_main_window; }
has_exited() { ! kill -0 "$game_pid"; }

expect_out_of_taskbar() {
    [[ $(xprop -id "$(active_window)" _NET_WM_STATE) == *SKIP_TASKBAR* ]] ||
        fail "the $1 is in the taskbar"
}

# The spare room on the two sides of the main window's frame differs by a pixel at most.
is_centred() {
    local corners='Corners: +\+([0-9]+)\+([0-9]+) +[^ ]+ +-([0-9]+)-([0-9]+)' left right top bottom
    read -r left right top bottom < <(xprop -id "$main_window" _NET_FRAME_EXTENTS | tr -dc '0-9 \n')
    [[ $(xwininfo -id "$main_window") =~ $corners ]] || return
    local across=$((BASH_REMATCH[1] - left - (BASH_REMATCH[3] - right)))
    local down=$((BASH_REMATCH[2] - top - (BASH_REMATCH[4] - bottom)))
    ((${across#-} <= 1 && ${down#-} <= 1))
}
is_off_centre() { ! is_centred; }

choose_file() {
    await_window "Brenvik - $1 ИГРУ"
    xdotool type "$2"
    xdotool key Return
    await "the file dialog to close" in_main_window
}

saves=0
save_game() {
    saved="$game_folder/игра $((++saves)) тут"
    xdotool key "alt+$key_ef" "$key_es"
    choose_file сохранить "$(basename "$saved")"
    await "the saved game" test -s "$saved"
}

saved_field() { od -An -td2 -j"$1" -N2 "$saved" | tr -d ' '; }
patch_field() { printf "$2" | dd of="$saved" bs=1 seek="$1" conv=notrunc status=none; }

mouse_has_run_up() {
    xdotool key --delay 200 F6 F6
    save_game
    (($(saved_field 42) < 2325))
}

start_desktop
setxkbmap ru
start_game "$1"

echo "The intro ignores the player and leads to the splash"
await_window Form1
expect_out_of_taskbar intro
xdotool key Escape Return mousemove 400 300 click 1
is_active Form1 || fail "the intro was skipped"
await_window Zast
expect_out_of_taskbar splash
leave_splash

echo "The window opens in the middle, and its button brings it back there"
await "the window to open in the middle" is_centred
xdotool windowmove "$main_window" 10 10
await "the window to move" is_off_centre
xdotool mousemove --window "$main_window" 135 35 click 1
await "the button to centre the window" is_centred
xdotool key F5

echo "Steering, pausing and saving"
xdotool key Up F6
await "the mouse to run up" mouse_has_run_up
(($(saved_field 82) == 3)) || fail "the mouse is not heading up"
earlier=$saved
xdotool key Down
save_game
cmp "$earlier" "$saved" || fail "the paused game has changed"

echo "Loading a game with the cat upon the last mouse"
patch_field 8 '\xd2\x04\x00\x00'                  # 1234 grams
patch_field 28 '\x01\x00'                         # one mouse
patch_field 38 '\xe8\x03\xe8\x03\xe8\x03\xe8\x03' # cat and mouse at (1000, 1000)
patch_field 56 '\x00\x00\x00\x00\xff\xff\xff\xff\x00\x00\x00\x00\x01\x00' # and nothing else
xdotool mousemove --window "$main_window" 20 35 click 1
choose_file загрузить "$(basename "$saved")"
xdotool key F6

echo "Entering the result"
await "the congratulations" in_message_box
xdotool key Return
await_window "Таблица лучших результатов"
xdotool type "Мышь Ёж"
xdotool key Return
await "the high-score window to close" in_main_window

echo "Leaving"
xdotool key "ctrl+$key_q"
await "the exit question" in_message_box
xdotool key Return
await "the game to exit" has_exited
wait "$game_pid" || fail "the game exited with status $?"

records=$game_folder/brenvik.snq
(($(stat -c %s "$records") == 440)) || fail "the records file has the wrong length"
name=$(dd if="$records" bs=1 skip=40 count=12 status=none | iconv -f CP1251 -t UTF-8)
grams=$(od -An -tf8 -j52 -N8 "$records" | tr -d ' ')
[[ "$name$grams" == "Мышь Ёж     1234" ]] || fail "the best result is \"$name\", $grams"
echo "The name is in the records file"
