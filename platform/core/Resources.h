#pragma once
// Resources: assets found by name under resources/ of the assets (text, object templates; textures,
// sprites, audio and models once their module registers a loader), read through AssetReader. What is loaded stays cached, keyed by
// (name, type), and is owned here until UnloadAll().
//
//   Ref<ObjectTemplate> controls = Resources::Load<ObjectTemplate>("Ulm_MobileSceneControls");
//
// A name is a path relative to the resources folder without extension ("Shaders/Grid"). A missing
// resource returns null and logs a warning naming it; a broken one returns null and logs an error.
//
// A resource may hold named parts (a model's clips, materials and meshes): where no asset has the
// name, "models/mannequin/POSE1" is the part "POSE1" of the resource "models/mannequin", found
// through the part finder its type registered. Parts are owned by their resource.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetReader.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

class Resources {
public:
    // Makes the resource from the bytes of its asset, named `asset` ("resources/Ulm_Eye.png", for
    // errors and for assets it refers to); throws std::exception naming the asset when they are bad.
    using Loader = std::function<std::unique_ptr<Object>(std::span<const uint8_t> bytes, std::string_view asset)>;

    // Assets of `type` are found as resources/<name><extension> for each extension (".png"), tried
    // in order, and are read whole when they are at most `maxBytes` long. Loaders are tried in the
    // order they were registered.
    static void RegisterLoader(const TypeInfo& type, std::vector<std::string> extensions, Loader loader,
                               size_t maxBytes = AssetReader::DefaultMaxBytes);

    // The part named `part` of `container` whose type is `type` or derives from it, or null.
    using PartFinder = std::function<Object*(const Object& container, std::string_view part, const TypeInfo& type)>;
    // Resources of `containerType` (or derived) offer their parts through `find`.
    static void RegisterParts(const TypeInfo& containerType, PartFinder find);

    // The cached resource of that name whose type is `type` or derives from it, else the first
    // loader for such a type whose asset the index lists (AssetReader).
    static Ref<Object> Load(std::string_view name, const TypeInfo& type);
    template <class T> static Ref<T> Load(std::string_view name) {
        return Ref<T>(static_cast<T*>(Load(name, T::StaticType()).Get()));
    }

    // The name a cached resource was loaded under, or empty when the object is not one.
    static std::string NameOf(const Object& object);

    // A relative path inside the asset folders: no leading '/', no '.' or '..' part, no backslash.
    static bool IsValidName(std::string_view name);

    static void UnloadAll();
    static size_t LoadedCount();

    // The assets folder: FIGURINE_ASSETS when set, else the first "assets" folder found from the
    // working directory upwards, then from the executable's folder upwards. SetAssetRoot overrides
    // all of them; an empty path goes back to the search. Setting it makes AssetReader open the
    // folders again.
    static const std::filesystem::path& AssetRoot();
    static void SetAssetRoot(std::filesystem::path root);
};

} // namespace fig
