#!/usr/bin/env bash
# A missing or wrong asset folder is one clear line and exit code 2, before anything starts.
#   missing_assets.sh SOURCE_DIR BINARY_DIR EXECUTABLE CMAKE
set -uo pipefail
exe=${3:?executable}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/half/sprites"
failures=0

# expect NAME FOLDER: --assets FOLDER gives exit 2 and a single line naming it.
expect() {
  local name=$1 folder=$2 output rc
  output=$(timeout 60 "$exe" --headless --frames 5 --data-dir "$work/data" --assets "$folder" 2>&1)
  rc=$?
  if [ "$rc" -ne 2 ] || [ "$(wc -l <<<"$output")" -ne 1 ] ||
     ! grep -qxF "[error] no asset folder: --assets $folder is not a folder holding sprites/ and data/" <<<"$output"; then
    echo "FAIL $name: wanted exit 2 and one line, got exit $rc:"; echo "$output" | head -20
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect "a folder that is not there" "$work/nowhere"
expect "an empty folder" "$work/empty"
expect "a folder without data/" "$work/half"
[ "$failures" -eq 0 ] || exit 1
