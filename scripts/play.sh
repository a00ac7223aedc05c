#!/usr/bin/env bash
# Sets everything up and starts the game (under a virtual display when there is none).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x960x24" "$here/build/quillop"
fi
exec "$here/build/quillop"
