#!/usr/bin/env bash
# The real program under a virtual X server without a window manager: its memory at the main menu and the
# share of a core it takes standing still at the menu, with the pointer on a menu button, and in the office
# with the pointer moving over the rooms. Run it from the build folder's parent or give the programs:
#   xvfb-run -a -s "-screen 0 800x600x24" bash bench/program_run.sh [build/Rumorvale build/rv_x11_probe]
# Each figure is the game process's own processor time over the wall time of the measurement.
set -u
game=${1:-build/Rumorvale} probe=${2:-build/tests/app/rv_x11_probe}
seconds=${SECONDS_PER_STATE:-5}
. "$(dirname "$0")/../tests/app/game_driver.sh"

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Share of a core over the next $seconds seconds while the command in $@ runs in a loop beside it.
core_share() {
  local start end hz=$(getconf CLK_TCK) t0 t1 mover=
  if [ $# -gt 0 ]; then ("$@") & mover=$!; fi
  t0=$(date +%s.%N); start=$(ticks)
  sleep "$seconds"
  end=$(ticks); t1=$(date +%s.%N)
  [ -n "$mover" ] && kill "$mover" 2>/dev/null && wait "$mover" 2>/dev/null
  awk -v d=$((end - start)) -v hz="$hz" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f %%", 100 * d / hz / (b - a) }'
}
# The pointer back and forth over the office's rooms.
over_the_rooms() {
  while true; do
    for x in $(seq 80 40 720) $(seq 720 -40 80); do
      xdotool mousemove "$(wx "$x")" "$(wy $((200 + x / 8)))"
      sleep 0.03
    done
  done
}

start_game kill
find_window || fail "no window titled Rumorvale appeared"
measure_window
wait_for main-menu 600
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove "$(wx 790)" "$(wy 590)"
sleep 1
echo "memory at the menu: $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
echo "menu, pointer away from the buttons: $(core_share)"
xdotool mousemove "$(wx 408)" "$(wy 310)"
sleep 0.5
echo "menu, pointer on a button: $(core_share)"
click 408 310                     # New Game
wait_for game-select
click 232 69                      # free play
click 234 221                     # hard
click 700 532                     # OK
wait_for names
xdotool type --delay 40 "Bench Gazette"
click 602 427                     # OK
wait_for office
sleep 1
echo "office, pointer moving over the rooms: $(core_share over_the_rooms)"
echo "memory in the office: $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
