// tinygltf's implementation, for builds that compile it from its source tree. It reads JSON with the
// project's nlohmann-json rather than the copy tinygltf ships, so the program holds one JSON library.
#include <nlohmann/json.hpp>

#define TINYGLTF_NO_INCLUDE_JSON
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
