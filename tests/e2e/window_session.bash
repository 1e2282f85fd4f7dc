# Shared steps of the click-through window tests, sourced by them (not a test itself: ctest
# runs only *.sh). A session is a fresh data folder (with the tutorial done and ads off, or
# nothing stored at all), the game started in it under Xvfb with its rectangle log on, its
# window found, and clicks on the buttons the game reports, by name.

# Runs the calling script again inside Xvfb (once), with dummy audio and the software
# renderer (SESSION_RENDERER overrides it), on a screen of ${SESSION_SIZE:-1280x720}.
# usage: session_in_xvfb SECONDS "$0" "$@"
session_in_xvfb() {
  local seconds="$1"
  shift
  if [ "${WINDOW_SESSION_INNER:-}" != 1 ]; then
    export WINDOW_SESSION_INNER=1 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="${SESSION_RENDERER:-software}"
    exec timeout "$seconds" xvfb-run -a -s "-screen 0 ${SESSION_SIZE:-1280x720}x24" bash "$@"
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

# Makes $work with an empty data folder: the game starts as on a new install.
session_prepare_fresh() {
  work="$(mktemp -d)"
  game_pid=""
  trap session_cleanup EXIT
  mkdir -p "$work/data"
}

session_cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# Starts the game with the given extra flags (the window is ${SESSION_SIZE:-1280x720}, the
# simulated ad network answers ${SESSION_ADS:-no-fill}); its log goes to $work/log.txt, with the
# window rectangle of every shown button.
session_start() {
  "$exe" --ads "${SESSION_ADS:-no-fill}" "$@" --size "${SESSION_SIZE:-1280x720}" --frames 0 --seed 7 --data-dir "$work/data" --log-rects \
    >"$work/log.txt" 2>&1 &
  game_pid=$!
}

# Waits (60 s at most) until the game logs that scene NAME is loaded; stops the test when the
# game ends first or the line never comes.
session_wait_scene() {
  for _ in $(seq 1 600); do
    grep -q "scene loaded: $1" "$work/log.txt" && return 0
    kill -0 "$game_pid" 2>/dev/null || { echo "the game stopped early:"; cat "$work/log.txt"; exit 1; }
    sleep 0.1
  done
  echo "no scene load line for $1:"; cat "$work/log.txt"; exit 1
}

# The last rectangle the game logged for NAME: sets rect_x rect_y rect_w rect_h (window
# pixels, upper-left origin) and rect_state (on|off); false when none is logged or the
# last line says it is hidden.
rect_of() {
  local line
  line="$(grep -E "ui rect $1 " "$work/log.txt" | tail -n1 | sed -E "s/.*ui rect $1 //")"
  [ -n "$line" ] && [ "$line" != hidden ] || return 1
  read -r rect_x rect_y rect_w rect_h rect_state <<<"$line"
}

# Waits (10 s at most) until the game logs NAME shown, and usable when the second argument
# is "on"; then sets rect_* as rect_of does.
wait_rect() {
  for _ in $(seq 1 100); do
    if rect_of "$1" && { [ "${2:-}" != on ] || [ "$rect_state" = on ]; }; then return 0; fi
    kill -0 "$game_pid" 2>/dev/null || { echo "the game stopped early"; cat "$work/log.txt"; exit 1; }
    sleep 0.1
  done
  echo "no rectangle logged for $1 ${2:-}"; tail -n 40 "$work/log.txt"; exit 1
}

# A click on the middle of the button NAME, once the game logs it shown and usable.
click_button() {
  wait_rect "$1" on
  click $((rect_x + rect_w / 2)) $((rect_y + rect_h / 2))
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
