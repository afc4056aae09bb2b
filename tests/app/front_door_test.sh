#!/usr/bin/env bash
# The real program under a virtual X server (run through xvfb-run), driven with real mouse and keyboard
# events: after the splash screens the main menu; New Game; free play at hard; OK; a name typed on the names
# screen; OK; then the office. Each screen is recognised by a few pixels of its picture.
#   front_door_test.sh <game program> <x11_probe>
set -u
game=$1 probe=$2
. "$(dirname "$0")/game_driver.sh"
start_game
find_window || fail "no window titled Rumorvale appeared"
measure_window

new_free_play_game_to_names
# The first key clears the prompt and types itself; the start of the field changes from the prompt to the
# name typed.
field() { local x out=; for x in $(seq 276 2 340); do out+=$(pixel "$x" 370); done; echo "$out"; }
prompt=$(field)
xdotool type --delay 80 "Xvfb Gazette"
sleep 0.3
[ "$(field)" != "$prompt" ] || fail "the typed name did not reach the name field"
click 602 427                     # OK
wait_for office
sleep 1
screen_is office || fail "the office went away"

close_and_expect_clean_exit
