#!/usr/bin/env bash
# The real program under a virtual X server (run through xvfb-run), driven with real mouse and keyboard
# events: after the splash screens the main menu; New Game; free play at hard; OK; a name typed on the names
# screen; OK; then the office. Each screen is recognised by a few pixels of its picture.
#   front_door_test.sh <game program> <x11_probe>
set -u
game=$1 probe=$2
log=$(mktemp)
HOME=$(mktemp -d)
export HOME
trap 'rm -rf "$HOME" "$log"' EXIT
"$game" 2>"$log" &
pid=$!
fail() { echo "$1"; "$probe" shot "$window" "$HOME/last.ppm" 2>/dev/null; kill "$pid" 2>/dev/null; cat "$log"; exit 1; }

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
wx() { echo $(( $1 * scale / 1000 + left )); }
wy() { echo $(( $1 * scale / 1000 + top )); }
scale=$(( width * 1000 / 800 )); [ $(( height * 1000 / 600 )) -lt "$scale" ] && scale=$(( height * 1000 / 600 ))
left=$(( (width - 800 * scale / 1000) / 2 )) top=$(( (height - 600 * scale / 1000) / 2 ))

# Colour classes of one pixel of the picture.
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
# A real click: the pointer moves there, rests a moment, and the left button goes down and up.
click() {
  xdotool mousemove --sync "$(wx "$1")" "$(wy "$2")"
  sleep 0.3
  xdotool click 1
  sleep 0.3
}

# The splash screens take several seconds.
wait_for main-menu 600
xdotool windowfocus --sync "$window" 2>/dev/null || true
click 408 310                     # New Game
wait_for game-select
click 232 69                      # the free-play tab
click 234 221                     # hard
click 700 532                     # OK
wait_for names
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

"$probe" close "$window"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end"; kill -KILL "$pid"; exit 1; fi
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; cat "$log"; exit 1; }
echo "clean exit"
