#!/usr/bin/env bash
# The app-open ad in a real window under Xvfb: ads filling and not removed, the splash offers
# the app-open ad at 4 s and its simulated card covers the home screen; the card's close
# button appears when its countdown ends, a click on it takes the card away, and the home
# screen takes the player's presses (Play leads into the arena).
set -euo pipefail

exe="$1"

source "$(dirname "$0")/window_session.bash"
session_in_xvfb 90 "$0" "$exe"
session_prepare_fresh
app="com.limbclash.game"
cat >"$work/data/prefs.json" <<JSON
{"ints": {"tutorial|player.tutorial|$app": 1, "text_new|player.text_new|$app": 1},
 "floats": {}, "strings": {}}
JSON
SESSION_ADS=fill session_start

fail() { echo "$1"; cp "$work/shot.png" /tmp/app_open_ad_failed.png 2>/dev/null || true; tail -n 60 "$work/log.txt"; exit 1; }

wait_line() {
  for _ in $(seq 1 300); do
    grep -q "$1" "$work/log.txt" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game stopped early"
    sleep 0.1
  done
  fail "no log line: $1"
}

# Whether window pixel (x, y) of a fresh shot is within 40 of colour RRGGBB.
near() {
  import -window root "$work/shot.png"
  local hex
  hex="$(convert "$work/shot.png" -format "%[hex:p{$((origin_x + $1)),$((origin_y + $2))}]" info:)"
  local r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
  local wr=$((16#${3:0:2})) wg=$((16#${3:2:2})) wb=$((16#${3:4:2}))
  [ $(( (r - wr) * (r - wr) + (g - wg) * (g - wg) + (b - wb) * (b - wb) )) -le 1600 ]
}

wait_line "scene loaded: splash"
session_find_window
wait_line "ads: app-open shown"
wait_line "scene loaded: home"
wait_rect AdClose on
# Left of the close button lies the card's yellow "SIMULATED AD" band.
band_x=$((rect_x - rect_w / 2)) band_y=$((rect_y + rect_h / 2))
near "$band_x" "$band_y" FFC438 || fail "the app-open card is not on screen"
echo "card: ok"
cp "$work/shot.png" "${APP_OPEN_SHOTS:-$work}/card.png" 2>/dev/null || true
click_button AdClose
wait_line "ads: app-open closed"
near "$band_x" "$band_y" FFC438 && fail "the card is still on screen after its close"
echo "closed: ok"
click_button BtnPlay
wait_line "scene loaded: gameplay"
echo "home: ok"
