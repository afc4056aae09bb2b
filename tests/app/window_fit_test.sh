#!/usr/bin/env bash
# The picture fills the window the game really has, letterboxed, and follows it when the window changes
# size. Run through xvfb-run on a desktop larger than 800 x 600 and without a window manager, where the
# full-screen request is never carried out and the window stays 800 x 600.
#   window_fit_test.sh <game program> <x11_probe>
set -u
game=$1 probe=$2
. "$(dirname "$0")/game_driver.sh"
start_game kill
find_window || { echo "no window titled Rumorvale appeared"; exit 1; }

# The main menu's one yellow block, the kicker of its left-hand story at (24, 192)-(277, 215) of the
# 800 x 600 picture, and the picture itself (every pixel of the menu's background is not black). The pointer
# goes to a corner first, so that no button under it lights up with a yellow rim.
masthead=DFB02C
near() { [ "${1#-}" -le 2 ]; }  # within two pixels: the scaled edges are smoothed
expect_fit() {  # <window width> <window height>: waits for the menu, then checks where it is drawn
  local ww=$1 wh=$2 pw ph ox oy box picture
  # The picture's size at the scale that fits, and the black bars beside or above it.
  if [ $((ww * 600)) -le $((wh * 800)) ]; then pw=$ww ph=$((ww * 600 / 800)); else ph=$wh pw=$((wh * 800 / 600)); fi
  ox=$(((ww - pw) / 2)) oy=$(((wh - ph) / 2))
  fits() {
    local l t r b
    [ "$1" != none ] && [ "$2" != none ] && [ -n "$1" ] && [ -n "$2" ] || return 1
    read -r l t r b <<<"$1"
    near $((l - ox)) && near $((t - oy)) && near $((r - (ox + pw - 1))) && near $((b - (oy + ph - 1))) || return 1
    read -r l t r b <<<"$2"
    near $((l - (ox + 24 * pw / 800))) && near $((t - (oy + 192 * ph / 600))) &&
      near $((r - (ox + 278 * pw / 800 - 1))) && near $((b - (oy + 216 * ph / 600 - 1)))
  }
  # The splash screens come first: wait until the menu shows where it should, or give up after a while.
  for _ in $(seq 1 300); do
    box=$("$probe" bounds "$window" $masthead)
    picture=$("$probe" bounds "$window")
    fits "$picture" "$box" && break
    sleep 0.1
  done
  echo "window ${ww}x${wh}: picture at $picture, masthead at $box (expected ${pw}x${ph} at $ox,$oy)"
  read -r l t r b <<<"$picture"
  near $((l - ox)) && near $((t - oy)) && near $((r - (ox + pw - 1))) && near $((b - (oy + ph - 1))) ||
    { echo "the picture does not fill the window's letterbox"; return 1; }
  read -r l t r b <<<"$box"
  near $((l - (ox + 24 * pw / 800))) && near $((t - (oy + 192 * ph / 600))) &&
    near $((r - (ox + 278 * pw / 800 - 1))) && near $((b - (oy + 216 * ph / 600 - 1))) ||
    { echo "the masthead is not where the picture puts it"; return 1; }
}

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
xdotool mousemove --window "$window" 2 2
expect_fit "${geometry%x*}" "${geometry#*x}" || exit 1
# A window made wider than the picture's shape gets bars left and right; a taller one above and below.
xdotool windowsize "$window" 900 500
expect_fit 900 500 || exit 1
xdotool windowsize "$window" 640 620
expect_fit 640 620 || exit 1
echo "the picture fits the window"
