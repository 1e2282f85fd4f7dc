#!/usr/bin/env bash
# Holds the #include lines of src/ to the folder directions of tools/include_rules.txt.
#
#   tools/check_includes.sh [SRC_DIR [RULES_FILE]]     (defaults: src/ and include_rules.txt)
#
# Prints one line per include that runs against the table ("src/core/a.cpp:12: core may not
# include fighter (...)"), per folder of SRC_DIR without a line in the table, and per cycle
# the table's own lines would allow; exits 1 when it printed any, else 0. Known violations
# that no longer occur are printed as notes (remove their lines), without failing.
# Plain bash and awk: the check needs nothing the build does not already have.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=${1:-$here/../src}
rules=${2:-$here/include_rules.txt}
rules_name=${2:-tools/include_rules.txt}  # as the messages name it
if [ ! -d "$src" ] || [ ! -f "$rules" ]; then
  echo "check_includes: no source folder $src or no table $rules" >&2
  exit 2
fi

folders=$(find "$src" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')
mapfile -t files < <(cd "$src" && find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
  -o -name '*.cc' -o -name '*.inl' \) | sed 's|^\./||' | sort)

# "FILE:LINE:#include ..." for every include line of every source file.
include_lines() {
  if [ ${#files[@]} -gt 0 ]; then
    (cd "$src" && grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${files[@]}" || true)
  fi
}

include_lines | awk -v folderList="$folders" -v rulesName="$rules_name" '
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
function fail(message) { print message; failed = 1 }

# The words after "HEAD:" of a table line; returns their count in `words`.
function after_colon(line, words) { return split(substr(line, index(line, ":") + 1), words, " ") }

function read_rule(line, lineNo,    head, n, i, words, parts) {
  if (index(line, ":") == 0) { fail(rulesName ":" lineNo ": no colon in \"" line "\""); return }
  head = trim(substr(line, 1, index(line, ":") - 1))
  n = split(head, parts, " ")
  if (parts[1] == "cycle") {
    if (n != 3 || trim(substr(line, index(line, ":") + 1)) == "") {
      fail(rulesName ":" lineNo ": a cycle line reads \"cycle A B: reason\"")
      return
    }
    cycle[parts[2], parts[3]] = 1
    cycle[parts[3], parts[2]] = 1
    return
  }
  if (parts[1] == "known") {
    if (n != 2) { fail(rulesName ":" lineNo ": a known line reads \"known src/FOLDER/FILE: FOLDER ...\""); return }
    n = after_colon(line, words)
    for (i = 1; i <= n; i++) { known[parts[2], words[i]] = 1; knownCount++ }
    return
  }
  if (n != 1) { fail(rulesName ":" lineNo ": a folder line reads \"FOLDER: FOLDER ...\""); return }
  hasRule[head] = 1
  ruleOrder[++ruleCount] = head
  n = after_colon(line, words)
  for (i = 1; i <= n; i++) {
    if (words[i] == "*") everything[head] = 1
    else if (words[i] != head) allowed[head, words[i]] = 1
  }
}

# Depth-first search over the allowed directions; prints the first cycle it meets.
function visit(node,    i, n, next_, list, j, path) {
  color[node] = 1
  stack[++depth] = node
  n = split(adjacent[node], list, " ")
  for (i = 1; i <= n; i++) {
    next_ = list[i]
    if (color[next_] == 1) {
      path = ""
      for (j = 1; j <= depth; j++) if (stack[j] == next_) break
      for (; j <= depth; j++) path = path stack[j] " -> "
      fail(rulesName ": the allowed directions run in a cycle: " path next_ \
           " (make one of them one way, or list the pair as \"cycle A B: reason\")")
      return 1
    }
    if (color[next_] == 0 && visit(next_)) return 1
  }
  color[node] = 2
  depth--
  return 0
}

function check_table(    i, j, a, b, n, names) {
  # The engine layer knows nothing of the game, and core stands on the engine alone: the
  # table may not loosen either.
  for (i = 1; i <= ruleCount; i++) {
    b = ruleOrder[i]
    if (everything["platform"] || (("platform", b) in allowed))
      fail(rulesName ": platform may include no other folder (it lists " (everything["platform"] ? "*" : b) ")")
    if (b != "platform" && (everything["core"] || (("core", b) in allowed)))
      fail(rulesName ": core may include platform only (it lists " (everything["core"] ? "*" : b) ")")
  }
  n = split(folderList, names, " ")
  for (i = 1; i <= n; i++)
    if (!(names[i] in hasRule)) fail("src/" names[i] "/: no line in " rulesName " (every folder of src/ needs one)")
  for (i = 1; i <= ruleCount; i++) {
    a = ruleOrder[i]
    for (j = 1; j <= ruleCount; j++) {
      b = ruleOrder[j]
      if (a == b || ((a, b) in cycle)) continue
      if (everything[a] || ((a, b) in allowed)) adjacent[a] = adjacent[a] " " b
    }
  }
  for (i = 1; i <= ruleCount; i++) if (color[ruleOrder[i]] == 0 && visit(ruleOrder[i])) break
}

function check_include(record,    file, rest, lineNo, text, target, from, to, slash) {
  file = substr(record, 1, index(record, ":") - 1)
  rest = substr(record, index(record, ":") + 1)
  lineNo = substr(rest, 1, index(rest, ":") - 1)
  text = substr(rest, index(rest, ":") + 1)
  if (!match(text, /["<][^">]+[">]/)) return
  target = substr(text, RSTART + 1, RLENGTH - 2)
  while (sub(/^\.\.?\//, "", target)) {}
  slash = index(target, "/")
  if (slash == 0) return  # a header beside the file, or a library header
  to = substr(target, 1, slash - 1)
  if (!(to in isFolder) && !(to in hasRule)) return  # a library (nlohmann/, spdlog/, CLI/)
  from = substr(file, 1, index(file, "/") - 1)
  if (from != "" && !(from in hasRule)) return  # the folder itself is reported, once
  checked++
  if (from == "" || from == to || everything[from] || ((from, to) in allowed)) return
  if (("src/" file, to) in known) { knownSeen["src/" file, to] = 1; return }
  fail("src/" file ":" lineNo ": " from " may not include " to " (" target "); see " rulesName)
}

BEGIN {
  n = split(folderList, names, " ")
  for (i = 1; i <= n; i++) isFolder[names[i]] = 1
}
FILENAME != "-" {
  line = trim($0)
  if (line != "" && substr(line, 1, 1) != "#") read_rule(line, FNR)
  next
}
{ check_include($0) }
END {
  check_table()
  for (key in known) {
    if (key in knownSeen) continue
    split(key, parts, SUBSEP)
    print "note: " parts[1] " no longer includes " parts[2] ": remove it from the known violations of " rulesName
  }
  if (!failed) print "include directions hold: " checked " includes of src/ folders checked, " (knownCount + 0) " known violations allowed"
  exit failed
}
' "$rules" -
