#!/usr/bin/env bash
# Compiles the Android JNI bridge (platform/android/jni/*.cpp) for syntax on the desktop, against the
# JDK's jni.h and SDL's own headers, with the project's warnings as errors. SDL declares its two
# Android calls (SDL_AndroidGetJNIEnv, SDL_AndroidGetActivity) only when building for Android, so
# the same two declarations are put in front of each source; nothing else is stubbed.
set -euo pipefail
cd "$(dirname "$0")/.."

jdk=""
for candidate in /usr/lib/jvm/default-java "${JAVA_HOME:-}" /usr/lib/jvm/*; do
  if [ -n "$candidate" ] && [ -f "$candidate/include/jni.h" ] && [ -f "$candidate/include/linux/jni_md.h" ]; then
    jdk=$candidate
    break
  fi
done
if [ -z "$jdk" ]; then
  echo "check-jni: no JDK with include/jni.h found (install default-jdk-headless)" >&2
  exit 1
fi

declarations=$(mktemp --suffix=.h)
trap 'rm -f "$declarations"' EXIT
cat >"$declarations" <<'DECL'
#include <SDL_stdinc.h>
extern "C" {
extern DECLSPEC void* SDLCALL SDL_AndroidGetJNIEnv(void);
extern DECLSPEC void* SDLCALL SDL_AndroidGetActivity(void);
}
DECL

shopt -s nullglob
sources=(platform/android/jni/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-jni: no sources in platform/android/jni" >&2
  exit 1
fi

read -r -a sdl_flags <<<"$(pkg-config --cflags sdl2)"
for source in "${sources[@]}"; do
  echo "check-jni: $source"
  "${CXX:-g++}" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror \
    -isystem "$jdk/include" -isystem "$jdk/include/linux" "${sdl_flags[@]/#-I/-isystem}" -I. \
    -include "$declarations" "$source"
done
echo "check-jni: ${#sources[@]} file(s) compile"
