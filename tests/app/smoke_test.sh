#!/usr/bin/env bash
# The real program under a virtual X server (run through xvfb-run): it starts, shows its window with
# something drawn in it, and exits cleanly when the window is closed, or when it is sent SIGTERM.
#   smoke_test.sh <game program> <x11_probe> close|term
set -u
game=$1 probe=$2 how=$3
. "$(dirname "$0")/game_driver.sh"
start_game
find_window || { echo "no window titled Rumorvale appeared"; kill "$pid"; exit 1; }

# Something is drawn: within a while one of a few points of the picture is not black (the first screens
# fade in from black).
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
w=${geometry%x*} h=${geometry#*x}
drawn=
for _ in $(seq 1 200); do
  for point in "$((w / 2)) $((h / 2))" "$((w / 2)) $((h * 140 / 600))" "$((w / 4)) $((h / 4))"; do
    colour=$("$probe" pixel "$window" $point)
    if [ -n "$colour" ] && [ "$colour" != "000000" ]; then drawn="$colour at ($point)"; break 2; fi
  done
  sleep 0.1
done
echo "window $window ${w}x${h}, drawn: ${drawn:-nothing}"
[ -n "$drawn" ] || { echo "the window stayed black"; kill "$pid"; exit 1; }

case $how in
  close) "$probe" close "$window" ;;
  term) kill -TERM "$pid" ;;
esac
wait_for_exit
cat "$log"
[ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
[ ! -s "$log" ] || { echo "unexpected output on stderr"; exit 1; }
echo "clean exit"
