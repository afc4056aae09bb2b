#!/usr/bin/env bash
# The real program under a virtual X server (run through xvfb-run), driven with real mouse and keyboard
# events from start-up to a saved game loaded back: main menu, New Game, free play, a paper's name, the
# office; the HUD's options button; the in-game menu's Save; slot 5 named and saved with Return; Back; Quit
# and Yes to the main menu; Load Game; slot 5 and Select; the game goes on. Each screen is recognised by a
# few pixels of its picture.
#   save_load_test.sh <game program> <x11_probe>
set -u
game=$1 probe=$2
log=$(mktemp)
HOME=$(mktemp -d)
export HOME
trap 'rm -rf "$HOME" "$log"' EXIT
"$game" 2>"$log" &
pid=$!
fail() { echo "$1"; kill "$pid" 2>/dev/null; cat "$log"; exit 1; }

window= previous= steady=0
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early:"; cat "$log"; exit 1; }
  id=$(xdotool search --onlyvisible --name '^Rumorvale$' 2>/dev/null | tail -1)
  if [ -n "$id" ] && [ "$id" = "$previous" ]; then steady=$((steady + 1)); else steady=0; fi
  previous=$id
  if [ "$steady" -ge 10 ]; then window=$id; break; fi
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Rumorvale appeared"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
width=${geometry%x*} height=${geometry#*x}

# Game coordinates (800 x 600, letterboxed into the window) to window pixels.
scale=$(( width * 1000 / 800 )); [ $(( height * 1000 / 600 )) -lt "$scale" ] && scale=$(( height * 1000 / 600 ))
left=$(( (width - 800 * scale / 1000) / 2 )) top=$(( (height - 600 * scale / 1000) / 2 ))
wx() { echo $(( $1 * scale / 1000 + left )); }
wy() { echo $(( $1 * scale / 1000 + top )); }

pixel() { "$probe" pixel "$window" "$(wx "$1")" "$(wy "$2")" 2>/dev/null; }
is() {
  local kind=$1 colour
  colour=$(pixel "$2" "$3") || return 1
  [ -n "$colour" ] || return 1
  local r=$((16#${colour:0:2})) g=$((16#${colour:2:2})) b=$((16#${colour:4:2}))
  case $kind in
    red) [ "$r" -gt 144 ] && [ "$g" -lt 64 ] && [ "$b" -lt 80 ] ;;
    dark) [ "$r" -lt 64 ] && [ "$g" -lt 64 ] && [ "$b" -lt 64 ] ;;
    desk) [ "$r" -lt 96 ] && [ "$g" -lt 112 ] && [ "$b" -lt 128 ] && [ "$b" -gt "$r" ] ;;
    blue) [ "$r" -lt 110 ] && [ "$g" -lt 140 ] && [ "$b" -gt 110 ] && [ "$b" -gt "$r" ] ;;
    cream) [ "$r" -gt 176 ] && [ "$g" -gt 168 ] && [ "$b" -gt 150 ] ;;
    wood) [ "$r" -gt 80 ] && [ "$r" -gt $((b + 30)) ] && [ "$g" -gt "$b" ] ;;
  esac
}
screen_is() {
  case $1 in
    main-menu) is red 20 60 && is dark 10 135 && is cream 285 400 ;;
    game-select) is red 20 20 && is desk 20 300 && is cream 70 480 ;;
    names) is red 20 20 && is desk 20 300 && is desk 70 480 && is cream 180 300 ;;
    office) is red 20 20 && is wood 60 470 && is wood 740 470 ;;
    in-game-menu) is red 20 20 && is desk 20 300 && is cream 236 300 && is blue 255 190 ;;
    slots) is red 20 20 && is desk 20 300 && is cream 215 300 && is cream 300 238 && is dark 242 446 ;;
  esac
}
wait_for() {
  for _ in $(seq 1 "${2:-100}"); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended on the way to $1"
    screen_is "$1" && { echo "on $1"; return 0; }
    sleep 0.1
  done
  fail "$1 did not appear"
}
click() {
  xdotool mousemove --sync "$(wx "$1")" "$(wy "$2")"
  sleep 0.3
  xdotool click 1
  sleep 0.3
}

wait_for main-menu 600
xdotool windowfocus --sync "$window" 2>/dev/null || true
click 408 310                     # New Game
wait_for game-select
click 232 69                      # the free-play tab
click 234 221                     # hard
click 700 532                     # OK
wait_for names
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

"$probe" close "$window"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end"; kill -KILL "$pid"; exit 1; fi
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; cat "$log"; exit 1; }
echo "clean exit"
