#!/usr/bin/env bash
# Configures the Android branch of the build (cmake/AndroidDependencies.cmake and every if(ANDROID))
# with the host's compiler and stand-in source trees made of empty files, and checks what it
# generates: libmain.so, no desktop program, no tests, benchmarks or tools. It proves the build files
# hold together without an NDK; it compiles nothing, so it says nothing about the code on Android.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stub() { # stub FILE...: empty files under the work folder
  for file in "$@"; do
    mkdir -p "$(dirname "$work/$file")"
    : >"$work/$file"
  done
}
stub sdl/include/SDL.h freetype/include/ft2build.h \
  bullet/src/LinearMath/btScalar.h bullet/src/LinearMath/btScalar.cpp \
  bullet/src/BulletCollision/btBulletCollisionCommon.h bullet/src/BulletCollision/btCollisionWorld.cpp \
  sqlite/sqlite3.c sqlite/sqlite3.h glm/glm/glm.hpp json/nlohmann/json.hpp \
  stb/stb_image.h stb/stb_image_write.h tinygltf/tiny_gltf.h simdjson/simdjson.h simdjson/simdjson.cpp \
  fast_float/fast_float/fast_float.h
echo 'add_library(SDL2 INTERFACE)' >"$work/sdl/CMakeLists.txt"
echo 'add_library(freetype INTERFACE)' >"$work/freetype/CMakeLists.txt"

cmake -S . -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=tests/android/StubToolchain.cmake \
  -DFIGURINE_SDL2_SOURCE_DIR="$work/sdl" -DFIGURINE_FREETYPE_SOURCE_DIR="$work/freetype" \
  -DFIGURINE_BULLET_SOURCE_DIR="$work/bullet" -DFIGURINE_SQLITE_DIR="$work/sqlite" \
  -DFIGURINE_GLM_DIR="$work/glm" -DFIGURINE_NLOHMANN_JSON_DIR="$work/json" -DFIGURINE_STB_DIR="$work/stb" \
  -DFIGURINE_TINYGLTF_DIR="$work/tinygltf" -DFIGURINE_SIMDJSON_DIR="$work/simdjson" \
  -DFIGURINE_FAST_FLOAT_DIR="$work/fast_float" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  echo "android configure check: the Android branch does not configure" >&2
  exit 1
}

targets=$(ninja -C "$work/build" -t targets all)
fail() {
  echo "android configure check: $1" >&2
  exit 1
}
grep -q '^libmain\.so:' <<<"$targets" || fail "no libmain.so"
! grep -q '^figurine:' <<<"$targets" || fail "the desktop program is built"
! grep -qE '^(test|bench|fuzz)_[a-z_]+:' <<<"$targets" || fail "tests, benchmarks or fuzz targets are built"
! grep -q '^make_mannequin:' <<<"$targets" || fail "the asset tools are built"
grep -q '^FIGURINE_FONTCONFIG:BOOL=OFF$' "$work/build/CMakeCache.txt" || fail "fontconfig is on"
echo "android configure check: libmain.so configured, desktop-only targets off"
