# Sourced by the other scripts: paths, compiler choice and job count.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
if command -v clang++ >/dev/null 2>&1; then
  export CC=clang CXX=clang++
fi
GEN=()
if command -v ninja >/dev/null 2>&1; then GEN=(-G Ninja); fi
