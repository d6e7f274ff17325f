#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/*.png, 540 x 960) with the program itself: it
# plays the demo headless and keeps the menu, the main screen and the editing mode after the drag.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release figurine
out=docs/screenshots
mkdir -p "$out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release/figurine --headless --size 540x960 \
  --fixed-dt 0.02 --input assets/demo/Demo.jsonl --frames 26 \
  --screenshot "2:$out/menu.png" --screenshot "9:$out/main.png" --screenshot "26:$out/editing.png"
ls "$out"/*.png
