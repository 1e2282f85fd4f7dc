#!/usr/bin/env bash
# Plays one placement round in a real window under Xvfb: a fresh data folder with the
# tutorial done and ads off, the gameplay scene opened straight, then with the mouse the
# Fighters tab, the Ragdoll button, a tap on each half of the arena and Battle (the
# buttons found where the game logs them). A screenshot
# of the screen must then show a green fighter on the left half and a red one on the right
# (pixels that changed since before the taps and carry the side's colour).
set -euo pipefail

exe="$1"

source "$(dirname "$0")/window_session.bash"
session_in_xvfb 150 "$0" "$exe"
session_prepare
session_start --scene gameplay

session_wait_scene gameplay

session_find_window
shoot() { import -window root "$1"; }

# The buttons where the game logs them; the taps a little inside each half of the arena,
# at the height fighters are dropped from (fractions of the window).
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --pid "$game_pid" | head -n1)")"
win_w="$WIDTH" win_h="$HEIGHT"
click_button TabFighters
click_button Ragdoll_Xam
shoot "$work/before.png"
click $((win_w * 37 / 100)) $((win_h * 61 / 100))   # the Left half
click $((win_w * 63 / 100)) $((win_h * 61 / 100))   # the Right half
click_button BtnBattle

# Counts the pixels in the arena band of one half that changed since before the taps and
# carry the side's colour. green|red half(left|right)
count_side() {
  local colour="$1" half="$2" x0
  if [ "$half" = left ]; then x0=0; else x0=$((win_w / 2)); fi
  local crop="$((win_w / 2))x$((win_h * 61 / 100))+$x0+$((win_h * 28 / 100))"
  paste -d' ' \
    <(convert "$work/before.png" -crop "$crop" +repage -depth 8 txt:- | tail -n +2 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/') \
    <(convert "$work/after.png" -crop "$crop" +repage -depth 8 txt:- | tail -n +2 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/') |
    awk -v colour="$colour" '{
      d = ($1 - $4) ^ 2 + ($2 - $5) ^ 2 + ($3 - $6) ^ 2;
      if (d < 2500) next;
      if (colour == "green" && $5 > $4 + 40 && $5 > $6 + 20) n++;
      if (colour == "red" && $4 > $5 + 60 && $4 > $6 + 40) n++;
    } END { print n + 0 }'
}

# The fighters drop and start; look a few times before giving up.
green=0 red=0
for _ in $(seq 1 20); do
  shoot "$work/after.png"
  green="$(count_side green left)"
  red="$(count_side red right)"
  if [ "$green" -ge 40 ] && [ "$red" -ge 40 ]; then
    cp "$work/after.png" "${GAMEPLAY_PLACE_SHOT:-/dev/null}" 2>/dev/null || true
    echo "gameplay place ok: $green green pixels on the left, $red red on the right"
    exit 0
  fi
  sleep 0.5
done
echo "fighters not seen on both sides: $green green pixels on the left, $red red on the right"
cp "$work/after.png" /tmp/gameplay_place_failed.png 2>/dev/null || true
cat "$work/log.txt"
exit 1
