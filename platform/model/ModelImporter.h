#pragma once
// ModelImporter: reads a glTF 2.0 model (.glb, or .gltf with its buffers) into a ModelAsset in
// engine axes (see ModelAxes.h). Models are outside input: every index and accessor is checked, and
// a bad file is refused whole with an error naming the file and the item at fault ("mannequin.glb:
// node 3 names mesh 9, which does not exist"). Textures are not read; materials get the "Standard"
// shader with the file's base colour.
//
// As a resource: after RegisterResourceLoader, Resources::Load<ModelAsset>("models/mannequin") reads
// the asset resources/models/mannequin.glb (or .gltf) through AssetReader, with the buffers and
// images a .gltf names read as assets beside it (never outside the assets); the model is named
// "mannequin" and owned by the resource cache. Its clips, materials and meshes are resources too,
// named after the model: "models/mannequin/POSE1", "models/mannequin/上衣 默认".
#include "platform/model/ModelAsset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fig {

class ModelImporter {
public:
    // The model, named after the file's stem; null with `error` set when the file is refused.
    static std::unique_ptr<ModelAsset> Load(const std::filesystem::path& path, std::string& error);
    // The model in the bytes of `asset` (.glb or .gltf by content), its external files read as
    // assets relative to the asset's folder; null with `error` naming the asset.
    static std::unique_ptr<ModelAsset> LoadAsset(std::span<const uint8_t> bytes, std::string_view asset,
                                                 std::string& error);
    // A .glb held in memory; `fileName` names it in errors and gives the asset's name. Buffers
    // outside the bytes (external files) are refused.
    static std::unique_ptr<ModelAsset> LoadBinary(std::span<const uint8_t> bytes, const std::string& fileName,
                                                  std::string& error);
    // Registers the .glb / .gltf loader for ModelAsset with Resources (once).
    static void RegisterResourceLoader();
};

} // namespace fig
