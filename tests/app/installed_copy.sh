#!/usr/bin/env bash
# The installed game runs from any working directory: `cmake --install` into a fresh prefix,
# start the installed copy headless from another folder, then move the whole prefix and
# start it again. Each run must use the installed assets and load every picture.
#   installed_copy.sh SOURCE_DIR BINARY_DIR EXECUTABLE CMAKE
set -euo pipefail
build=${2:?build folder}
cmake=${4:?cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.txt" 2>&1 ||
  { echo "cmake --install failed:"; cat "$work/install.txt"; exit 1; }

# run PREFIX: the installed copy under PREFIX, started from an empty folder, a few frames
# into the arena (its scene loads the most pictures).
run() {
  local prefix=$1 elsewhere="$work/elsewhere" log="$work/log.txt"
  mkdir -p "$elsewhere"
  if ! (cd "$elsewhere" && timeout 120 "$prefix/bin/limbclash" --headless --frames 10 --scene gameplay \
        --seed 7 --data-dir "$work/data" >"$log" 2>&1); then
    echo "the installed copy under $prefix did not finish cleanly:"; cat "$log"; exit 1
  fi
  grep -qxF "[info] assets: $prefix/share/limbclash/assets" "$log" ||
    { echo "the installed copy did not use its installed assets:"; cat "$log"; exit 1; }
  grep -qF "scene loaded: gameplay" "$log" || { echo "no arena:"; cat "$log"; exit 1; }
  if grep -qF "showing a placeholder" "$log"; then
    echo "pictures missing from the installed copy:"; grep -F "showing a placeholder" "$log"; exit 1
  fi
  echo "ok   the installed copy under $prefix runs from $elsewhere"
}

run "$work/prefix"
mv "$work/prefix" "$work/moved"
run "$work/moved"
