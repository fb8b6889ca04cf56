#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
# Install first: common.sh picks clang and Ninja only when they are there.
bash "$(dirname "$0")/install-deps.sh"
source "$(dirname "$0")/common.sh"

B="$ROOT/build/release"
cmake -S "$ROOT" -B "$B" "${GEN[@]}" -DCMAKE_BUILD_TYPE=Release -DVY_SANITIZE=none \
      -DVY_BUILD_TESTS=OFF -DVY_BUILD_BENCH=OFF >/dev/null
cmake --build "$B" -j "$JOBS"

APP="$B/gui/camtrove"
if [ ! -x "$APP" ]; then
  echo "run.sh: the build finished but $APP is missing" >&2
  exit 1
fi
exec "$APP" "$@"

