#!/usr/bin/env bash
# Sets up a fresh machine, checks that the Android bridge compiles and the Android build files
# configure, builds the optimised and the sanitizer builds, runs the whole test suite on both, then
# runs each fuzz target briefly. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== android: JNI bridge and build files"
bash scripts/check-jni.sh
bash tests/android/configure-check.sh

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1

for preset in release asan; do
  echo "== build: $preset"
  bash scripts/build.sh "$preset"
  echo "== test: $preset"
  ctest --preset "$preset"
done

echo "== fuzz (brief runs)"
bash scripts/build.sh fuzz
bash scripts/fuzz.sh 20
