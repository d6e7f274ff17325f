#!/usr/bin/env bash
# Sets up a fresh machine, builds Figurine and runs it. Without a display it runs headless.
# Extra arguments go to the program: scripts/run.sh --scene Demo --frames 120
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release figurine
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  [ ${#args[@]} -eq 0 ] && args=(--headless --frames 300)
fi
exec build/release/figurine "${args[@]}"
