# Shared helpers for the scripts that drive the real game program under a virtual X server. Sourced after
# `game` and `probe` are set; `set -u` holds in the callers.

# A home of its own (the game creates its per-user folder there and starts from the default options), a
# file for the game's stderr, and the game started in the background as `pid`. Both files go at exit; with
# `kill` as the first argument the game is killed at exit too.
start_game() {
  log=$(mktemp)
  HOME=$(mktemp -d)
  export HOME
  if [ "${1:-}" = kill ]; then
    trap 'rm -rf "$HOME" "$log"; kill "$pid" 2>/dev/null' EXIT
  else
    trap 'rm -rf "$HOME" "$log"' EXIT
  fi
  "$game" 2>"$log" &
  pid=$!
}

# The window is recreated once while the display opens: sets `window` to the id that has stayed for a
# moment, and fails when none did. Exits when the game ends first.
find_window() {
  local last= steady=0 id
  window=
  for _ in $(seq 1 200); do
    if ! kill -0 "$pid" 2>/dev/null; then echo "the game ended early:"; cat "$log"; exit 1; fi
    id=$(xdotool search --onlyvisible --name '^Rumorvale$' 2>/dev/null | tail -1)
    if [ -n "$id" ] && [ "$id" = "$last" ]; then steady=$((steady + 1)); else steady=0; fi
    last=$id
    if [ "$steady" -ge 10 ]; then window=$id; return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits up to ten seconds for the game to end, and kills it and exits when it does not. Sets `rc` to its
# exit code.
wait_for_exit() {
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "the game did not end"; kill -KILL "$pid"; exit 1; fi
  wait "$pid"; rc=$?
}

# --- Driving the game's screens: after find_window. ---

# Says why, saves the window's picture, ends the game, shows its stderr and exits.
fail() { echo "$1"; "$probe" shot "$window" "$HOME/last.ppm" 2>/dev/null; kill "$pid" 2>/dev/null; cat "$log"; exit 1; }

# Reads the window's size and sets the letterbox of the 800 x 600 game picture in it.
measure_window() {
  local geometry
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  width=${geometry%x*} height=${geometry#*x}
  scale=$(( width * 1000 / 800 )); [ $(( height * 1000 / 600 )) -lt "$scale" ] && scale=$(( height * 1000 / 600 ))
  left=$(( (width - 800 * scale / 1000) / 2 )) top=$(( (height - 600 * scale / 1000) / 2 ))
}
# Game coordinates (800 x 600, letterboxed into the window) to window pixels.
wx() { echo $(( $1 * scale / 1000 + left )); }
wy() { echo $(( $1 * scale / 1000 + top )); }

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
    blue) [ "$r" -lt 110 ] && [ "$g" -lt 140 ] && [ "$b" -gt 110 ] && [ "$b" -gt "$r" ] ;;
    cream) [ "$r" -gt 176 ] && [ "$g" -gt 168 ] && [ "$b" -gt 150 ] ;;
    wood) [ "$r" -gt 80 ] && [ "$r" -gt $((b + 30)) ] && [ "$g" -gt "$b" ] ;;
  esac
}
# Each screen is recognised by a few pixels of its picture.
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
# wait_for <screen> [tenths of a second, 100 by default]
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

# From start-up to the names screen: the main menu after the splash screens (they take several seconds),
# New Game, free play at hard, OK.
new_free_play_game_to_names() {
  wait_for main-menu 600
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  click 408 310                     # New Game
  wait_for game-select
  click 232 69                      # the free-play tab
  click 234 221                     # hard
  click 700 532                     # OK
  wait_for names
}

# Closes the window and expects the game to end with 0.
close_and_expect_clean_exit() {
  "$probe" close "$window"
  wait_for_exit
  [ "$rc" -eq 0 ] || { echo "exit code $rc"; cat "$log"; exit 1; }
  echo "clean exit"
}
