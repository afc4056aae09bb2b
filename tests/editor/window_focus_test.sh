#!/usr/bin/env bash
# The real editor under a virtual X server without a window manager (run through xvfb-run): after its
# splash the main window has the keyboard without being clicked, so Alt+X reaches "Save && E&xit" and
# the save question opens.
#   window_focus_test.sh <editor program>
set -u
editor=$1
HOME=$(mktemp -d)
export HOME
log=$(mktemp)
trap 'rm -rf "$HOME" "$log"' EXIT
xdotool mousemove 0 0  # the pointer away from where the window opens, so it cannot lend it the keys
"$editor" 2>"$log" &
pid=$!
finish() { kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit "$1"; }

window= last= steady=0
for _ in $(seq 1 150); do
  if ! kill -0 "$pid" 2>/dev/null; then echo "the editor ended early:"; cat "$log"; exit 1; fi
  id=$(xdotool search --onlyvisible --name '^Rumorvale Inkforge$' 2>/dev/null | tail -1)
  if [ -n "$id" ] && [ "$id" = "$last" ]; then steady=$((steady + 1)); else steady=0; fi
  last=$id
  if [ "$steady" -ge 5 ]; then window=$id; break; fi
  sleep 0.1
done
[ -n "$window" ] || { echo "no window titled Rumorvale Inkforge appeared"; finish 1; }

focus=
for _ in $(seq 1 50); do
  focus=$(xdotool getwindowfocus 2>/dev/null)
  [ "$focus" = "$window" ] && break
  sleep 0.1
done
echo "window $window, keyboard focus $focus"
[ "$focus" = "$window" ] || { echo "the main window did not take the keyboard"; finish 1; }

xdotool key alt+x
for _ in $(seq 1 50); do
  if xdotool search --onlyvisible --name '^Save Changes\?$' >/dev/null 2>&1; then
    echo "Alt+X opened the save question"
    finish 0
  fi
  sleep 0.1
done
echo "Alt+X did not reach the window"
finish 1
