#!/usr/bin/env bash
# A new player's first battle in a real window under Xvfb: an empty data folder, the app
# opened at the splash, Play on the home screen, then every hint of the tutorial followed
# with the mouse by clicking where its arrow points (the hint's direction and its arrow's
# rectangle as the game logs them), until the first win panel shows and the tutorial is
# stored as done. The window is ${TUTORIAL_SIZE:-1280x720}.
set -euo pipefail

exe="$1"

export SESSION_SIZE="${TUTORIAL_SIZE:-1280x720}"
source "$(dirname "$0")/window_session.bash"
session_in_xvfb 170 "$0" "$exe"
session_prepare_fresh
session_start

fail() { echo "$1"; import -window root /tmp/tutorial_window_failed.png 2>/dev/null || true; tail -n 60 "$work/log.txt"; exit 1; }

wait_log() {  # wait_log PATTERN [SECONDS]
  for _ in $(seq 1 $((${2:-30} * 10))); do
    grep -qE "$1" "$work/log.txt" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game stopped early"
    sleep 0.1
  done
  fail "never logged: $1"
}

wait_log "scene loaded: home"
session_find_window
click_button BtnPlay
wait_log "scene loaded: gameplay"

# Clicks where hint NAME's arrow points: beyond its tip, in the direction it points, by most
# of the tip's length (the tip's box ends a little short of what it points at).
follow_hint() {
  local name="$1" line facing
  wait_log "tutorial hint $name points" 10
  sleep 0.3  # the hint settles (a page it points into scrolls its button into view)
  line="$(grep -E "tutorial hint $name points" "$work/log.txt" | tail -n1)"
  facing="$(sed -E 's/.* points ([a-z]+) .*/\1/' <<<"$line")"
  wait_rect "$name.Tip"
  local beyond=$((rect_h * 7 / 10)) x=$((rect_x + rect_w / 2)) y=$((rect_y + rect_h / 2))
  case "$facing" in
    down) y=$((rect_y + rect_h + beyond)) ;;
    up) y=$((rect_y - beyond)) ;;
    left) x=$((rect_x - beyond)) ;;
    right) x=$((rect_x + rect_w + beyond)) ;;
  esac
  echo "$name: ${line#*tutorial hint $name }, click at $x $y"
  click "$x" "$y"
}

for hint in Hint1 Hint2 Hint3 Hint4a Hint4b Hint4c Hint5a Hint5b Hint5c Hint6; do follow_hint "$hint"; done

# The battle runs to its end: the win panel shows, the tutorial ends and is stored.
wait_log "ui rect Panel(Green|Red)Win [0-9]" 120
wait_log "tutorial hint Hand points down at BtnReset" 5
sleep 0.5
for _ in $(seq 1 50); do
  grep -qE '"tutorial\|player.tutorial\|[^"]*": *1' "$work/data/prefs.json" 2>/dev/null && break
  sleep 0.1
done
grep -qE '"tutorial\|player.tutorial\|[^"]*": *1' "$work/data/prefs.json" || fail "the tutorial is not stored as done"
import -window root "$work/win.png"
cp "$work/win.png" "${TUTORIAL_WINDOW_SHOT:-/dev/null}" 2>/dev/null || true
echo "tutorial window ok"
