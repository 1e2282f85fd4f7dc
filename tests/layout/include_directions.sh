#!/usr/bin/env bash
# The include check: today's tree passes it, and each kind of wrong include or wrong table
# planted in a copy of the tree fails it with the file and line (or the table's fault).
#   include_directions.sh SOURCE_DIR [...]   (the build passes more; only the first is read)
set -uo pipefail
root=${1:?source folder}
check="$root/tools/check_includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh copy of src/ and the table for each case.
fresh_copy() {
  rm -rf "$work/src" "$work/rules.txt"
  cp -r "$root/src" "$work/src"
  cp "$root/tools/include_rules.txt" "$work/rules.txt"
}

# expect NAME RC TEXT: the check on the copy exits RC and its output holds TEXT.
expect() {
  local name=$1 want_rc=$2 want_text=$3 output rc
  output=$(bash "$check" "$work/src" "$work/rules.txt" 2>&1)
  rc=$?
  if [ "$rc" -ne "$want_rc" ] || ! grep -qF -- "$want_text" <<<"$output"; then
    echo "FAIL $name: wanted exit $want_rc and \"$want_text\", got exit $rc:"
    echo "$output" | head -20
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# The tree as it stands.
fresh_copy
expect "the tree holds to its table" 0 "include directions hold"

# The engine layer including the game, planted on a known line of a platform header.
fresh_copy
header="$work/src/platform/log.h"
echo '#include "sandbox/game_manager.h"' >>"$header"
line=$(wc -l <"$header")
expect "platform including a game folder" 1 "src/platform/log.h:$line: platform may not include sandbox (sandbox/game_manager.h)"

# Core including a subsystem, indented and with a comment after it.
fresh_copy
printf '  #  include "fighter/blance.h"  // wrong way\n' >>"$work/src/core/layers.h"
expect "core including a subsystem" 1 "core may not include fighter"

# A subsystem including one above it.
fresh_copy
printf '#include "platform/log.h"\n#include "fighter/blance.h"\n' >"$work/src/sandbox/planted.cpp"
expect "sandbox including fighter" 1 "src/sandbox/planted.cpp:2: sandbox may not include fighter"

# The same include allowed as a known violation of that one file.
echo "known src/sandbox/planted.cpp: fighter" >>"$work/rules.txt"
expect "a known violation allows its own file" 0 "include directions hold"
printf '#include "fighter/blance.h"\n' >"$work/src/sandbox/other.cpp"
expect "a known violation allows no other file" 1 "src/sandbox/other.cpp:1: sandbox may not include fighter"

# A new folder with no line in the table.
fresh_copy
mkdir -p "$work/src/newfolder"
printf '#include "core/layers.h"\n' >"$work/src/newfolder/thing.cpp"
expect "a folder without a line" 1 "src/newfolder/: no line in"

# A table whose lines run both ways, then the same pair given a reason.
fresh_copy
sed -i 's/^ads: core platform$/ads: sandbox core platform/' "$work/rules.txt"
expect "a table with a cycle" 1 "run in a cycle"
echo "cycle ads sandbox: planted for the test" >>"$work/rules.txt"
expect "a cycle listed with its reason" 0 "include directions hold"

# A table that lets the engine layer include the game.
fresh_copy
sed -i 's/^platform:$/platform: core/' "$work/rules.txt"
expect "a table loosening platform" 1 "platform may include no other folder"

# Library headers and headers beside the file are not folders of src/.
fresh_copy
printf '#include <nlohmann/json.hpp>\n#include "blance.h"\n' >"$work/src/core/planted.cpp"
expect "library and local headers pass" 0 "include directions hold"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
