#!/usr/bin/env bash
# Sets everything up and runs every test: the game itself headless, each fuzz target for a
# bounded time and in bounded memory, then the GoogleTest suites, all under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
# Whatever the run puts in the temporary folder goes into one of its own, which must be
# empty again at the end (checked last).
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_test_run.XXXXXX")
trap 'rm -rf "$run_tmp"' EXIT
export TMPDIR=$run_tmp

# The sanitized game itself, headless: quit by a close request and by Escape on the title.
# Both run beside the fuzzers; a sanitizer report, a crash or a bad exit fails the run.
game_logs=$(mktemp -d)
game_pids=()
for how in close escape; do
  "$here/scripts/run_game_check.sh" "$here/build-test" "$how" >"$game_logs/$how.txt" 2>&1 &
  game_pids+=($!)
done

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
    # Hostile inputs must not make a loader ask for absurd amounts of memory.
    limits=(-max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=0 -malloc_limit_mb=256 -rss_limit_mb=1024)
    # A finding stops the target and fails the run; its input is kept beside the target.
    limits+=(-artifact_prefix="$here/build-fuzz/")
    echo "== $name"
    if [ -d "$seeds" ]; then
      "$f" "${limits[@]}" "$corpus" "$seeds" 2>&1 | tail -n 3
    else
      "$f" "${limits[@]}" "$corpus" 2>&1 | tail -n 3
    fi
  done
fi

game_failed=0
for i in "${!game_pids[@]}"; do
  wait "${game_pids[$i]}" || game_failed=1
done
cat "$game_logs"/*.txt
rm -rf "$game_logs"

cd "$here/build-test"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 600
[ "$game_failed" -eq 0 ] || { echo "the headless game runs failed"; exit 1; }

# Nothing may be left in the temporary folder.
leftovers=$(ls -A "$run_tmp")
if [ -n "$leftovers" ]; then
  echo "left in the temporary folder:"
  echo "$leftovers"
  exit 1
fi
