#!/usr/bin/env bash
# The way into play and back in a real window under Xvfb, with the mouse: a fresh data
# folder (tutorial done, ads off), the app opened at the splash; it reaches the home screen,
# map 2 is chosen and Play pressed, the arena opens, the settings pop-up's Exit leads home
# again. Each screen is checked on a screenshot by a few probe colours of its own.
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

# Where things sit at 1280 x 720 (the 1920 x 1080 layout scaled by 2/3).
tab_sandbox=(420 207)    # the Sandbox tab (orange while chosen), off its caption
play=(560 643)           # the Play button (green), off its caption
ring_map0=(231 334)      # the highlight ring at the left edge of map 0's button
ring_map2=(807 334)      # ... of map 2's button
map2=(928 320)           # map 2's button
battle=(1060 665)        # Battle (orange), off its caption
count_left=(527 679)     # the green count box
settings=(200 679)       # Settings
popup_frame=(384 360)    # the settings pop-up's gold frame
exit_home=(640 447)      # its Exit

# Not blank, and not the home screen yet.
splash_shows() {
  [ "$(convert "$work/shot.png" -format '%k' info:)" -ge 5 ] &&
    ! near "${tab_sandbox[@]}" F69620 && ! near "${play[@]}" 3AA854
}
home_shows() { near "${tab_sandbox[@]}" F69620 && near "${play[@]}" 3AA854 && near "${ring_map0[@]}" FFCC40; }
map2_chosen() { near "${ring_map2[@]}" FFCC40 && ! near "${ring_map0[@]}" FFCC40; }
arena_shows() { near "${battle[@]}" F69620 && near "${count_left[@]}" 3AA854; }
settings_shows() { near "${popup_frame[@]}" ECBE48; }

expect_screen splash splash_shows
wait_scene home
expect_screen home home_shows
click "${map2[@]}"
expect_screen map2 map2_chosen
click "${play[@]}"
wait_scene gameplay
expect_screen arena arena_shows
click "${settings[@]}"
expect_screen settings settings_shows
click "${exit_home[@]}"
wait_scene home 2
expect_screen home_again home_shows
echo "screens flow ok"
