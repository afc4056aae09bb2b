#!/usr/bin/env bash
# The real program under a virtual X server (run through xvfb-run), driven with real mouse and keyboard
# events from start-up to a saved game loaded back: main menu, New Game, free play, a paper's name, the
# office; the HUD's options button; the in-game menu's Save; slot 5 named and saved with Return; Back; Quit
# and Yes to the main menu; Load Game; slot 5 and Select; the game goes on. Each screen is recognised by a
# few pixels of its picture.
#   save_load_test.sh <game program> <x11_probe>
set -u
game=$1 probe=$2
. "$(dirname "$0")/game_driver.sh"
start_game
find_window || fail "no window titled Rumorvale appeared"
measure_window

new_free_play_game_to_names
xdotool type --delay 80 "Xvfb Gazette"
sleep 0.3
click 602 427                     # OK: the office
wait_for office

click 35 544                      # the HUD's options button
wait_for in-game-menu
click 400 204                     # Save
wait_for slots
click 415 325                     # the fifth row: slot 5
xdotool type --delay 80 "Xvfb save"
sleep 0.3
xdotool key Return
sleep 1
slot=$(find "$HOME" -name save5.dat | head -1)
[ -n "$slot" ] || fail "no save5.dat was written"
grep -qa "Xvfb save - " "$slot" || fail "save5.dat does not carry the typed description"
echo "saved: $(tail -c +5 "$slot" | head -c 40 | tr -d '\000' | head -1)"

click 489 457                     # Back
wait_for in-game-menu
click 400 357                     # Quit to the main menu
sleep 0.3
click 429 278                     # Yes
wait_for main-menu
click 408 364                     # Load Game
wait_for slots
click 415 325                     # slot 5
click 568 457                     # Select
wait_for office
sleep 1
screen_is office || fail "the office went away after the load"
click 35 544                      # the loaded game's menu names the paper saved
wait_for in-game-menu
echo "the saved game goes on"

close_and_expect_clean_exit
