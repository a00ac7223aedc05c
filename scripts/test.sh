#!/usr/bin/env bash
# Sets everything up and runs every test: the GoogleTest suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a bounded time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1

# Fuzz targets: a clang build of the library with libFuzzer.
if ls "$here"/fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ "$here/scripts/setup.sh" "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_DATA=OFF
  for f in "$here"/build-fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    corpus="$here/build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    seeds="$here/fuzz/corpus/${name#fuzz_}"
    echo "== $name"
    if [ -d "$seeds" ]; then
      "$f" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=0 "$corpus" "$seeds" 2>&1 | tail -n 3
    else
      "$f" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
    fi
  done
fi

cd "$here/build-test"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 600
