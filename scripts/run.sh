#!/usr/bin/env bash
# Sets up a fresh machine, builds Figurine and runs it. With a display it opens the app in a window.
# Without one it plays the demo (assets/demo/Demo.jsonl) headless and prints the screenshots it
# wrote. Extra arguments go to the program instead: scripts/run.sh --scene Demo --frames 120
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release figurine
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  if [ ${#args[@]} -eq 0 ]; then
    shots="$PWD/build/demo"
    mkdir -p "$shots"
    # Frame and name of each screenshot: the menu, the main screen, the selected target with its
    # position handle, after the drag, after the turn, after the undo, after the redo.
    moments=(2:1-menu 9:2-main 19:3-editing 26:4-dragged 39:5-turned 42:6-undone 45:7-redone)
    args=(--headless --fixed-dt 0.02 --input assets/demo/Demo.jsonl)
    for m in "${moments[@]}"; do args+=(--screenshot "${m%%:*}:$shots/${m#*:}.png"); done
    build/release/figurine "${args[@]}"
    for m in "${moments[@]}"; do echo "$shots/${m#*:}.png"; done
    exit 0
  fi
fi
exec build/release/figurine "${args[@]}"
