#!/usr/bin/env bash
# Pans and zooms the arena in a real window under Xvfb, as a player does with the mouse: the
# wheel over the arena's middle zooms in (the arena band of the screen changes), the wheel
# the other way gives the start framing back (the band matches the first picture again), a
# left drag pans the zoomed arena, and a Ragdoll tapped on the zoomed arena shows up under
# the pointer. The buttons are found where the game logs them.
set -euo pipefail

exe="$1"

source "$(dirname "$0")/window_session.bash"
session_in_xvfb 150 "$0" "$exe"
session_prepare
session_start --scene gameplay

session_wait_scene gameplay

session_find_window
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --pid "$game_pid" | head -n1)")"
win_w="$WIDTH" win_h="$HEIGHT"
wait_rect BtnBattle on  # the interface is up

# The arena band between the catalogue and the bottom row, as a crop of a window picture.
band="$((win_w))x$((win_h * 36 / 100))+$origin_x+$((origin_y + win_h * 40 / 100))"
shoot() { sleep 0.6; import -window root "$work/$1.png"; }
# Pixels of the band that differ between two pictures.
differ() {
  convert "$work/$1.png" -crop "$band" +repage "$work/a.png"
  convert "$work/$2.png" -crop "$band" +repage "$work/b.png"
  compare -metric AE -fuzz 8% "$work/a.png" "$work/b.png" null: 2>&1 | sed -E 's/[^0-9.].*//' || true
}
wheel() {  # notches (positive: away from the player, zooms in) at the arena's middle
  xdotool mousemove $((origin_x + win_w / 2)) $((origin_y + win_h * 55 / 100))
  local button=4 n="$1"
  if [ "$n" -lt 0 ]; then button=5; n=$((-n)); fi
  for _ in $(seq 1 "$n"); do xdotool click "$button"; sleep 0.3; done
}
band_pixels=$((win_w * win_h * 36 / 100))

shoot start
wheel 1
shoot zoomed
changed="$(differ start zoomed)"
[ "${changed%.*}" -gt $((band_pixels / 10)) ] || { echo "the wheel did not zoom: $changed of $band_pixels pixels changed"; exit 1; }

wheel -2
shoot back
left="$(differ start back)"
[ "${left%.*}" -lt $((band_pixels / 100)) ] || { echo "zoomed out, the start framing did not come back: $left pixels differ"; exit 1; }

wheel 1
shoot zoomed_again
x0=$((origin_x + win_w / 2)) y0=$((origin_y + win_h * 55 / 100))
xdotool mousemove "$x0" "$y0"
xdotool mousedown 1
for i in $(seq 1 10); do xdotool mousemove $((x0 + i * win_w / 50)) "$y0"; sleep 0.05; done
xdotool mouseup 1
shoot dragged
moved="$(differ zoomed_again dragged)"
[ "${moved%.*}" -gt $((band_pixels / 20)) ] || { echo "the drag did not pan: $moved pixels changed"; exit 1; }

# A Ragdoll tapped at 40 % of the width on the zoomed arena stands in that column.
click_button Ragdoll_Xam
sleep 1.5
click $((win_w * 40 / 100)) $((win_h * 55 / 100))
shoot placed
# Green pixels that changed, in a column of a tenth of the width around the tap, and elsewhere.
count_green() {  # x0 width
  local crop="$2x$((win_h * 36 / 100))+$((origin_x + $1))+$((origin_y + win_h * 40 / 100))"
  paste -d' ' \
    <(convert "$work/dragged.png" -crop "$crop" +repage -depth 8 txt:- | tail -n +2 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/') \
    <(convert "$work/placed.png" -crop "$crop" +repage -depth 8 txt:- | tail -n +2 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/') |
    awk '{ d = ($1 - $4) ^ 2 + ($2 - $5) ^ 2 + ($3 - $6) ^ 2;
           if (d >= 2500 && $5 > $4 + 40 && $5 > $6 + 20) n++ } END { print n + 0 }'
}
near="$(count_green $((win_w * 35 / 100)) $((win_w / 10)))"
far="$(count_green $((win_w * 70 / 100)) $((win_w / 10)))"
if [ "$near" -ge 200 ] && [ "$far" -lt 20 ]; then
  echo "arena camera ok: zoom changed $changed pixels, back to start $left, pan $moved; Ragdoll under the pointer ($near green pixels there, $far elsewhere)"
  exit 0
fi
echo "the Ragdoll is not under the pointer: $near green pixels at the tap, $far elsewhere"
cp "$work/placed.png" /tmp/arena_camera_failed.png 2>/dev/null || true
exit 1
