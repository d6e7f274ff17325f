# Third-party libraries for an Android build (the NDK's toolchain file sets ANDROID). Nothing is
# downloaded: each library comes from a source tree whose path is a cache variable, and is given the
# target name that the desktop build gets from Debian's packages, so the modules link the same way.
# docs/android.md lists the versions and where to put the trees.

set(FIGURINE_SDL2_SOURCE_DIR "" CACHE PATH "SDL2 2.26 source tree (the one SDL's Android project builds)")
set(FIGURINE_FREETYPE_SOURCE_DIR "" CACHE PATH "FreeType source tree")
set(FIGURINE_BULLET_SOURCE_DIR "" CACHE PATH "Bullet source tree (the folder holding src/LinearMath)")
set(FIGURINE_SQLITE_DIR "" CACHE PATH "Folder holding SQLite's amalgamation, sqlite3.c and sqlite3.h")
set(FIGURINE_GLM_DIR "" CACHE PATH "Folder holding glm/glm.hpp")
set(FIGURINE_NLOHMANN_JSON_DIR "" CACHE PATH "Folder holding nlohmann/json.hpp")
set(FIGURINE_STB_DIR "" CACHE PATH "Folder holding stb_image.h and stb_image_write.h")
set(FIGURINE_TINYGLTF_DIR "" CACHE PATH "Folder holding tiny_gltf.h")
set(FIGURINE_SIMDJSON_DIR "" CACHE PATH "Folder holding simdjson's single-header pair, simdjson.h and simdjson.cpp")
set(FIGURINE_FAST_FLOAT_DIR "" CACHE PATH "Folder holding fast_float/fast_float.h")

# fig_android_source(VAR FILE...): stops the configure with a clear message unless every FILE exists
# inside the folder that the cache variable VAR names.
function(fig_android_source var)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${${var}}/${file}")
      message(FATAL_ERROR "Android build: ${var} (\"${${var}}\") has no ${file}; see docs/android.md")
    endif()
  endforeach()
endfunction()

# fig_android_headers(TARGET VAR): a header-only library of the given name over the folder in VAR.
function(fig_android_headers target var)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${${var}}")
endfunction()

# SDL builds as the shared libSDL2.so that SDL's Java activity loads before libmain.so.
fig_android_source(FIGURINE_SDL2_SOURCE_DIR CMakeLists.txt include/SDL.h)
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${FIGURINE_SDL2_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/third_party/SDL2")
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2)
endif()

# OpenGL ES 3.0 and EGL are the NDK's own libraries.
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::GLES PROPERTIES INTERFACE_LINK_LIBRARIES "GLESv3;EGL")

fig_android_source(FIGURINE_GLM_DIR glm/glm.hpp)
fig_android_headers(glm::glm FIGURINE_GLM_DIR)
fig_android_source(FIGURINE_NLOHMANN_JSON_DIR nlohmann/json.hpp)
fig_android_headers(nlohmann_json::nlohmann_json FIGURINE_NLOHMANN_JSON_DIR)
# Floating-point text: the NDK's libc++ has no floating-point std::from_chars.
fig_android_source(FIGURINE_FAST_FLOAT_DIR fast_float/fast_float.h)
fig_android_headers(FastFloat::fast_float FIGURINE_FAST_FLOAT_DIR)
# The render module compiles stb's implementation itself (PngCodec.cpp).
fig_android_source(FIGURINE_STB_DIR stb_image.h stb_image_write.h)
fig_android_headers(PkgConfig::STB FIGURINE_STB_DIR)

# tinygltf's implementation in a library of its own. Images are never decoded by it (the importer
# installs its own image callback), so it needs no stb of its own; every user sees the same switches.
fig_android_source(FIGURINE_TINYGLTF_DIR tiny_gltf.h)
add_library(fig_tinygltf STATIC "${CMAKE_CURRENT_LIST_DIR}/android/TinyGltfImplementation.cpp")
target_include_directories(fig_tinygltf SYSTEM PUBLIC "${FIGURINE_TINYGLTF_DIR}")
target_compile_definitions(fig_tinygltf PUBLIC TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE TINYGLTF_NO_EXTERNAL_IMAGE)
target_link_libraries(fig_tinygltf PRIVATE nlohmann_json::nlohmann_json)
add_library(TinyGLTF::TinyGLTF ALIAS fig_tinygltf)

fig_android_source(FIGURINE_SIMDJSON_DIR simdjson.h simdjson.cpp)
add_library(fig_simdjson STATIC "${FIGURINE_SIMDJSON_DIR}/simdjson.cpp")
target_include_directories(fig_simdjson SYSTEM PUBLIC "${FIGURINE_SIMDJSON_DIR}")
add_library(simdjson::simdjson ALIAS fig_simdjson)

# SQLite from its amalgamation; no extension loading, so no dlopen.
fig_android_source(FIGURINE_SQLITE_DIR sqlite3.c sqlite3.h)
add_library(fig_sqlite3 STATIC "${FIGURINE_SQLITE_DIR}/sqlite3.c")
target_include_directories(fig_sqlite3 SYSTEM PUBLIC "${FIGURINE_SQLITE_DIR}")
target_compile_definitions(fig_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS fig_sqlite3)

# FreeType with its own zlib-free, PNG-free configuration: the app reads plain TrueType/OpenType.
fig_android_source(FIGURINE_FREETYPE_SOURCE_DIR CMakeLists.txt include/ft2build.h)
foreach(feature ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${feature} ON CACHE BOOL "" FORCE)
endforeach()
add_subdirectory("${FIGURINE_FREETYPE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/third_party/freetype" EXCLUDE_FROM_ALL)
if(NOT TARGET Freetype::Freetype)
  add_library(Freetype::Freetype ALIAS freetype)
endif()

# Bullet's collision module and its maths, compiled from its sources (its own build also makes the
# dynamics, demos and tests, none of which the app uses).
fig_android_source(FIGURINE_BULLET_SOURCE_DIR src/LinearMath/btScalar.h src/BulletCollision/btBulletCollisionCommon.h)
set(bullet_src "${FIGURINE_BULLET_SOURCE_DIR}/src")
file(GLOB_RECURSE bullet_linearmath_sources CONFIGURE_DEPENDS "${bullet_src}/LinearMath/*.cpp")
file(GLOB_RECURSE bullet_collision_sources CONFIGURE_DEPENDS "${bullet_src}/BulletCollision/*.cpp")
add_library(fig_bullet_linearmath STATIC ${bullet_linearmath_sources})
target_include_directories(fig_bullet_linearmath SYSTEM PUBLIC "${bullet_src}")
add_library(fig_bullet_collision STATIC ${bullet_collision_sources})
target_link_libraries(fig_bullet_collision PUBLIC fig_bullet_linearmath)
set(BULLET_INCLUDE_DIRS "${bullet_src}")
set(BULLET_COLLISION_LIB fig_bullet_collision)
set(BULLET_LINEARMATH_LIB fig_bullet_linearmath)
