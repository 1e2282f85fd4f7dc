# Shared steps of the click-through window tests, sourced by them (not a test itself: ctest
# runs only *.sh). A session is a fresh data folder with the tutorial done and ads off, the
# game started in it under Xvfb at 1280 x 720, its window found, and clicks at window pixels.

# Runs the calling script again inside Xvfb (once), with dummy audio and the software renderer.
# usage: session_in_xvfb SECONDS "$0" "$@"
session_in_xvfb() {
  local seconds="$1"
  shift
  if [ "${WINDOW_SESSION_INNER:-}" != 1 ]; then
    export WINDOW_SESSION_INNER=1 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
    exec timeout "$seconds" xvfb-run -a -s "-screen 0 1280x720x24" bash "$@"
  fi
}

# Makes $work with a data folder whose stored values say the tutorial is done and ads are
# off, and removes it (and stops the game) when the script ends.
session_prepare() {
  work="$(mktemp -d)"
  game_pid=""
  trap session_cleanup EXIT
  mkdir -p "$work/data"
  local app="com.limbclash.game"
  cat >"$work/data/prefs.json" <<JSON
{"ints": {"tutorial|player.tutorial|$app": 1, "remove_ads|player.remove_ads|$app": 1,
          "text_new|player.text_new|$app": 1},
 "floats": {}, "strings": {}}
JSON
}

session_cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# Starts the game with the given extra flags; its log goes to $work/log.txt.
session_start() {
  "$exe" "$@" --size 1280x720 --frames 0 --seed 7 --data-dir "$work/data" >"$work/log.txt" 2>&1 &
  game_pid=$!
}

# Finds the game's window and sets origin_x / origin_y, its corner in screen pixels.
session_find_window() {
  local window=""
  for _ in $(seq 1 100); do
    window="$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no game window"; cat "$work/log.txt"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x="$X" origin_y="$Y"
}

# A click at window pixel (x, y): press, a short hold, release.
click() {
  xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
  xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.2
}
