#!/usr/bin/env bash
# Runs a sanitizer build of the game itself headless and fails on any sanitizer report, a
# crash or a bad exit. Usage: scripts/run_game_check.sh BUILD_DIR close|escape
#   close:  start, a few seconds on the title, then a close request (SIGTERM, which SDL
#           turns into a window close)
#   escape: start, then Escape on the title
# The program and its data are copied to a folder of their own, so the run writes nothing
# into the build.
set -uo pipefail
build=${1:?build folder}
how=${2:?close or escape}
[ -x "$build/quillop" ] && [ -d "$build/Files" ] || { echo "no game or data in $build"; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/game" "$dir/reports"
cp "$build/quillop" "$dir/game/"
cp -r "$build/Files" "$dir/game/"
rm -f "$dir/game/Files/Debug.txt" "$dir/game/Files/Setup.ini" "$dir/game/Files/"*/nuscores.* \
  "$dir/game/Files/"*/crash.dat
log="$dir/game/Files/Debug.txt"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=0:log_path=$dir/reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$dir/reports/ubsan"
if [ "$how" = escape ]; then export QV_ESCAPE_AT_FRAME=240; fi

"$dir/game/quillop" >"$dir/out.txt" 2>&1 &
pid=$!
if [ "$how" = close ]; then
  # The log is written through line by line: wait for the title, then stay a few seconds.
  for _ in $(seq 1 600); do
    grep -q "Finished Loading" "$log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  sleep 3
  kill -TERM "$pid" 2>/dev/null
fi
# Whatever happens, the run ends within five minutes.
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "game run ($how): did not end"
  status=1
else
  wait "$pid"
  status=$?
fi

fail=0
if [ "$status" -ne 0 ]; then
  echo "game run ($how): exit status $status"
  fail=1
fi
if [ -n "$(ls -A "$dir/reports")" ]; then
  echo "game run ($how): sanitizer report"
  cat "$dir/reports"/* | head -n 60
  fail=1
fi
if [ "$(tail -n 1 "$log" 2>/dev/null | tr -d '\r')" != "Play again, soon!!" ]; then
  echo "game run ($how): the log does not end with the farewell"
  tail -n 5 "$log" 2>/dev/null
  fail=1
fi
if [ "$fail" -ne 0 ]; then
  tail -n 20 "$dir/out.txt"
  exit 1
fi
echo "game run ($how): clean"
