#pragma once
// MaterialFile: the material resources (".mat" files under resources/), JSON objects such as
//
//   {"shader": "Corvix/Mirrane/Billboard", "enableInstancing": true, "renderQueue": 4000,
//    "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Scale": 1}, "textures": {"_MainTex": "Icon"}}
//
// "shader" is required; every other field is optional; textures name Texture2D resources. Parse
// checks the whole file and throws std::runtime_error naming the file and the field; Load makes the
// material from a parsed file, finding the shader and the textures by name (a missing one logs as
// Shader::Find and Resources::Load do).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace fig {

class Material;
class Object;

struct MaterialFile {
    std::string shader;
    bool enableInstancing = false;
    int renderQueue = -1;
    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, std::string>> textures;

    static MaterialFile Parse(std::span<const uint8_t> bytes, std::string_view asset);
    std::unique_ptr<Material> Load() const;
    // The resource loader: Parse, then Load.
    static std::unique_ptr<Object> LoadResource(std::span<const uint8_t> bytes, std::string_view asset);
};

} // namespace fig
