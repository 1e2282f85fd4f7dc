#!/usr/bin/env bash
# Opens the render test scene in a real window under Xvfb, takes a screenshot of frame 30
# and checks it: the right size, not blank, and the test card's colours where they belong.
set -euo pipefail

exe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot="$work/shot.png"

export SDL_AUDIODRIVER=dummy
export SDL_RENDER_DRIVER=software

if ! timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$exe" --ads no-fill --scene render-test --size 640x360 --frames 30 --screenshot "$shot" \
    --data-dir "$work/data" --seed 7 >"$work/log.txt" 2>&1; then
  echo "the game did not finish cleanly:"; cat "$work/log.txt"; exit 1
fi
grep -q "screenshot written" "$work/log.txt" || { echo "no screenshot line:"; cat "$work/log.txt"; exit 1; }
test -s "$shot" || { echo "no screenshot file"; exit 1; }

size="$(convert "$shot" -format '%wx%h' info:)"
[ "$size" = "640x360" ] || { echo "screenshot is $size, wanted 640x360"; exit 1; }

colours="$(convert "$shot" -format '%k' info:)"
[ "$colours" -ge 5 ] || { echo "screenshot looks blank ($colours colours)"; exit 1; }

probe() {  # probe X Y WANTED_HEX
  local got
  got="$(convert "$shot" -format "%[hex:p{$1,$2}]" info:)"
  got="${got:0:6}"
  if [ "$got" != "$3" ]; then echo "pixel ($1, $2) is #$got, wanted #$3"; exit 1; fi
}
probe 320 180 3CB4E6   # the card's blue at the screen centre
probe 303 163 F0C030   # its yellow mark, up and to the left
probe 320 20 314D79    # the camera's background above it
echo "render screenshot ok"
