# Third-party libraries, all from Debian packages (see scripts/setup.sh).
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(simdjson CONFIG REQUIRED) # scene and template files
find_package(FastFloat CONFIG REQUIRED) # header-only; floating-point text without the C locale
find_package(TinyGLTF REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
# Asset archives. Debian's libzip CMake config names its command-line tools, which libzip-dev
# does not install, so it is found through pkg-config.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip) # PkgConfig::LIBZIP
find_package(Bullet REQUIRED) # module mode: Debian's config file has broken relative paths
find_library(BULLET_COLLISION_LIB BulletCollision REQUIRED)
find_library(BULLET_LINEARMATH_LIB LinearMath REQUIRED)
find_package(SDL2 2.26 REQUIRED CONFIG)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(Freetype REQUIRED)
if(FIGURINE_FONTCONFIG)
  find_package(Fontconfig REQUIRED)
endif()
find_package(GTest REQUIRED CONFIG)
if(FIGURINE_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()
