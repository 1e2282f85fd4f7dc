#!/usr/bin/env bash
# The way into a campaign level in a real window under Xvfb, with the mouse: a fresh data
# folder (tutorial done, ads off), the home screen, the Campaign tab, the level 1 button,
# Play. The arena opens and the level's Right line-up stands: red fighters on the right
# half of the arena (pixels of the Right side's colour there, far more than on the left
# half). Clicks go where the game logs its buttons' rectangles.
set -euo pipefail

exe="$1"

source "$(dirname "$0")/window_session.bash"
session_in_xvfb 120 "$0" "$exe"
session_prepare
session_start --scene home
session_wait_scene home
session_find_window

eval "$(xdotool getwindowgeometry --shell "$(xdotool search --pid "$game_pid" | head -n1)")"
win_w="$WIDTH" win_h="$HEIGHT"

click_button BtnCampaign
click_button BtnLevel1
click_button BtnPlay
session_wait_scene gameplay
wait_rect BtnBattle on  # the arena's own interface is up

# Pixels of the Right side's red in the arena band of one half (left|right) of the last shot.
count_red() {
  local x0=0
  [ "$1" = right ] && x0=$((win_w / 2))
  convert "$work/shot.png" -crop "$((win_w / 2))x$((win_h * 50 / 100))+$x0+$((win_h * 30 / 100))" +repage \
    -depth 8 txt:- | tail -n +2 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/' |
    awk '$1 > $2 + 60 && $1 > $3 + 40 { n++ } END { print n + 0 }'
}

right=0 left=0
for _ in $(seq 1 20); do
  import -window root "$work/shot.png"
  right="$(count_red right)"
  left="$(count_red left)"
  if [ "$right" -ge 300 ] && [ "$right" -ge $((left * 4 + 100)) ]; then
    cp "$work/shot.png" "${CAMPAIGN_LEVEL_SHOT:-/dev/null}" 2>/dev/null || true
    echo "campaign level ok: $right red pixels on the right half, $left on the left"
    exit 0
  fi
  sleep 0.5
done
echo "no line-up seen: $right red pixels on the right half, $left on the left"
cp "$work/shot.png" /tmp/campaign_level_failed.png 2>/dev/null || true
cat "$work/log.txt"
exit 1
