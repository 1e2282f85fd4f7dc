#!/usr/bin/env bash
# Every sandbox map's sky drawn by the software renderer in a real window under Xvfb: the
# gameplay scene opened straight on each map at 1920 x 1080 and at 1280 x 720. The two
# sizes frame the same part of the world, so the arena band (sky, far scenery, no fighters)
# of the large screenshot must match the small one scaled up; a sky that shows another
# picture (the ground's dirt, sand or stone) differs over a large share of it.
set -euo pipefail

exe="$1"
if [ "${MAP_SKIES_INNER:-}" != 1 ]; then
  export MAP_SKIES_INNER=1 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
  exec timeout 170 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
app="com.limbclash.game"
maps=6
# The band below the catalogue and above the bottom controls, as fractions of the height.
band_top=0.32
band_height=0.48
# Share of the band's pixels allowed to differ by more than the fuzz (scaling and pixel
# snapping leave well under 1 %; a wrong sky leaves 7 % or more).
fuzz="12%"
allowed_share=0.01

screenshot() {  # screenshot MAP SIZE FILE
  local data="$work/data$1"
  mkdir -p "$data"
  cat >"$data/prefs.json" <<JSON
{"ints": {"tutorial|player.tutorial|$app": 1, "remove_ads|player.remove_ads|$app": 1, "map_index|player.map|$app": $1},
 "floats": {}, "strings": {}}
JSON
  if ! timeout 60 "$exe" --ads no-fill --scene gameplay --size "$2" --frames 30 --screenshot "$3" --data-dir "$data" --seed 7 \
      >"$work/log.txt" 2>&1; then
    echo "map $1 at $2: the game did not finish cleanly:"; cat "$work/log.txt"; exit 1
  fi
  grep -q "renderer software" "$work/log.txt" || { echo "not the software renderer:"; cat "$work/log.txt"; exit 1; }
  test -s "$3" || { echo "map $1 at $2: no screenshot"; cat "$work/log.txt"; exit 1; }
}

failed=0
for map in $(seq 0 $((maps - 1))); do
  screenshot "$map" 1920x1080 "$work/large.png"
  screenshot "$map" 1280x720 "$work/small.png"
  crop="$(awk -v t="$band_top" -v h="$band_height" 'BEGIN { printf "1920x%d+0+%d", 1080 * h, 1080 * t }')"
  convert "$work/large.png" -crop "$crop" +repage "$work/large_band.png"
  convert "$work/small.png" -resize '1920x1080!' -crop "$crop" +repage "$work/small_band.png"
  differing="$(compare -metric AE -fuzz "$fuzz" "$work/large_band.png" "$work/small_band.png" null: 2>&1 || true)"
  differing="${differing%% *}"
  pixels="$(convert "$work/large_band.png" -format '%[fx:w*h]' info:)"
  share="$(awk -v d="$differing" -v p="$pixels" 'BEGIN { printf "%.4f", d / p }')"
  if awk -v s="$share" -v a="$allowed_share" 'BEGIN { exit !(s > a) }'; then
    echo "map $((map + 1)): $share of the sky band differs from the 1280 x 720 picture"
    cp "$work/large.png" "${MAP_SKIES_SHOTS:-$work}/map$((map + 1))_1920x1080.png" 2>/dev/null || true
    failed=1
  else
    echo "map $((map + 1)): sky ok ($share differs)"
  fi
done
exit "$failed"
