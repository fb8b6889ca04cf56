#!/usr/bin/env bash
# A long run of one libFuzzer target as ctest runs it briefly: the same
# program, options, environment (sanitizer options, leak suppressions) and
# corpus folders, only longer, so that it reports only real findings.
#
#   scripts/fuzz.sh <target> [seconds (600)] [build folder (build/test)]
#
# New inputs go to the target's corpus folder in the build tree; findings to
# the current folder, as libFuzzer writes them.
set -euo pipefail
source "$(dirname "$0")/common.sh"
if [ $# -lt 1 ]; then
  sed -n '2,9p' "$0"
  exit 2
fi
target=$1
seconds=${2:-600}
build=${3:-$ROOT/build/test}
[ -d "$build" ] || { echo "no build folder $build" >&2; exit 2; }

# ctest knows the registration: its command line and its environment.
json=$(cd "$build" && ctest --show-only=json-v1 -R "^${target}\$")
mapfile -d '' run < <(python3 - "$seconds" "$json" "$build" "$target" <<'PY'
import json
import os
import sys

seconds, listing, build = sys.argv[1], json.loads(sys.argv[2]), os.path.realpath(sys.argv[3])
target = sys.argv[4]
# The listing also holds the set-up test that makes the corpus folder.
tests = [t for t in listing.get("tests", []) if t.get("name") == target]
if len(tests) != 1 or "fuzz" not in next((p["value"] for p in tests[0].get("properties", [])
                                          if p["name"] == "LABELS"), []):
    sys.exit("no fuzz target %s in this build" % target)
test = tests[0]
env = []
for prop in test.get("properties", []):
    if prop["name"] == "ENVIRONMENT":
        env += prop["value"]
command = []
for arg in test["command"]:
    if arg.startswith("-runs="):
        continue
    if arg.startswith("-max_total_time="):
        arg = "-max_total_time=" + seconds
    # The corpus folder in the build tree, made by ctest's set-up test.
    elif not arg.startswith("-") and os.path.realpath(arg).startswith(build + "/") and arg.endswith("_corpus"):
        os.makedirs(arg, exist_ok=True)
    command.append(arg)
for part in ["env"] + env + command:
    sys.stdout.write(part + "\0")
PY
)
[ ${#run[@]} -gt 1 ] || exit 2
echo "${run[*]}"
exec "${run[@]}"
