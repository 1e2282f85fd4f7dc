#!/usr/bin/env bash
# The way into play and back in a real window under Xvfb, with the mouse: a fresh data
# folder (tutorial done, ads off), the app opened at the splash; it reaches the home screen,
# map 2 is chosen and Play pressed, the arena opens, the settings pop-up's Exit leads home
# again. Each screen is checked on a screenshot by a few probe colours of its own; clicks and
# probes go where the game logs its buttons' rectangles.
set -euo pipefail

exe="$1"

source "$(dirname "$0")/window_session.bash"
session_in_xvfb 90 "$0" "$exe"
session_prepare
session_start

fail() { echo "$1"; cp "$work/shot.png" /tmp/screens_flow_failed.png 2>/dev/null || true; cat "$work/log.txt"; exit 1; }

# Waits until the log holds `count` lines "scene loaded: NAME" (30 s at most).
wait_scene() {
  local name="$1" count="${2:-1}"
  for _ in $(seq 1 300); do
    [ "$(grep -c "scene loaded: $name\$" "$work/log.txt" || true)" -ge "$count" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game stopped early"
    sleep 0.1
  done
  fail "scene $name not loaded ($count)"
}

wait_scene splash
session_find_window

# Whether window pixel (x, y) of the last shot is within 40 of colour RRGGBB.
near() {
  local hex
  hex="$(convert "$work/shot.png" -format "%[hex:p{$((origin_x + $1)),$((origin_y + $2))}]" info:)"
  local r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
  local wr=$((16#${3:0:2})) wg=$((16#${3:2:2})) wb=$((16#${3:4:2}))
  local d=$(( (r - wr) * (r - wr) + (g - wg) * (g - wg) + (b - wb) * (b - wb) ))
  [ "$d" -le 1600 ]
}

# Shoots the screen until `check` (a function name) holds, 6 s at most.
expect_screen() {
  local what="$1" check="$2"
  for _ in $(seq 1 30); do
    import -window root "$work/shot.png"
    if "$check"; then echo "$what: ok"; cp "$work/shot.png" "${SCREENS_FLOW_SHOTS:-$work}/$what.png" 2>/dev/null || true; return 0; fi
    sleep 0.2
  done
  fail "$what: the screen does not show it"
}

# Window pixel `dx`, `dy` from the upper-left corner of the button NAME as the game last
# logged it (empty when it is not shown): "x y".
at() { rect_of "$1" && echo "$((rect_x + $2)) $((rect_y + $3))"; }
# Whether the button NAME shows colour RRGGBB `dx`, `dy` into its rectangle (off its caption).
shows() {
  local point
  point="$(at "$1" "$2" "$3")" || return 1
  # shellcheck disable=SC2086
  near $point "$4"
}

# Not blank, and not the home screen yet.
splash_shows() {
  [ "$(convert "$work/shot.png" -format '%k' info:)" -ge 5 ] && ! rect_of BtnPlay
}
# The Sandbox tab orange while chosen, Play green, the highlight ring left of the chosen map.
home_shows() { shows BtnSandbox 17 32 F69620 && shows BtnPlay 60 43 3AA854 && shows BtnMap0 -4 66 FFCC40; }
map2_chosen() { shows BtnMap2 -4 66 FFCC40 && ! shows BtnMap0 -4 66 FFCC40; }
# Battle orange and the green side's Clear, both off their captions.
arena_shows() { shows BtnBattle 12 12 F69620 && shows BtnXoaL 8 8 226836; }
# The settings pop-up: its red Exit button.
settings_shows() { shows BtnExit 16 16 D64038; }

expect_screen splash splash_shows
wait_scene home
expect_screen home home_shows
click_button BtnMap2
expect_screen map2 map2_chosen
click_button BtnPlay
wait_scene gameplay
expect_screen arena arena_shows
click_button BtnSetting
expect_screen settings settings_shows
click_button BtnExit
wait_scene home 2
expect_screen home_again home_shows
echo "screens flow ok"
