#!/usr/bin/env bash
# Installs what is missing, builds every test (ASan+UBSan, libFuzzer targets,
# benchmarks compiled but not run) and runs them, then builds and runs the
# tests labelled tsan under ThreadSanitizer.
set -euo pipefail
# Install first: common.sh picks clang and Ninja only when they are there.
bash "$(dirname "$0")/install-deps.sh"
source "$(dirname "$0")/common.sh"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export QT_QPA_PLATFORM=offscreen

# TSan of this clang cannot map its shadow with the kernel's widest address
# randomisation; run the TSan tests without it when we may.
NORAND=()
if setarch "$(uname -m)" -R true 2>/dev/null; then NORAND=(setarch "$(uname -m)" -R); fi

T0=$(date +%s)
A="$ROOT/build/test"
cmake -S "$ROOT" -B "$A" "${GEN[@]}" -DCMAKE_BUILD_TYPE=Debug -DVY_SANITIZE=address \
      -DVY_BUILD_TESTS=ON -DVY_BUILD_BENCH=ON >/dev/null
cmake --build "$A" -j "$JOBS"

T="$ROOT/build/tsan"
cmake -S "$ROOT" -B "$T" "${GEN[@]}" -DCMAKE_BUILD_TYPE=Debug -DVY_SANITIZE=thread \
      -DVY_BUILD_TESTS=ON -DVY_BUILD_BENCH=OFF -DVY_BUILD_FUZZ=OFF >/dev/null
cmake --build "$T" -j "$JOBS" --target tsan_tests
echo "build: $(( $(date +%s) - T0 )) s"

# Many tests wait on sockets and child processes: run more of them than
# there are cores (the suite is checked at -j16 on two cores).
TJOBS=$(( JOBS * 4 < 16 ? JOBS * 4 : 16 ))
rc=0
# JUnit reports: .ci/run reads them for tests that did not run.
(cd "$A" && ctest -j "$TJOBS" --output-on-failure --no-tests=ignore --output-junit "$A/ctest-junit.xml") || rc=1
(cd "$T" && "${NORAND[@]}" ctest -j "$TJOBS" -L tsan --output-on-failure --no-tests=ignore \
   --output-junit "$T/ctest-junit.xml") || rc=1
echo "total: $(( $(date +%s) - T0 )) s"
exit $rc
