#pragma once
// SceneDump: the state of the active scene as JSON, for end-to-end checks and replay comparisons.
// Each object is written on a line of its own, so two dumps compare line by line:
//
//   {
//     "scene": "Sample", "frame": 5, "screen": {"width":540,"height":960},
//     "objects": [
//       {"path":"/Root/Arm","activeSelf":true,"activeInHierarchy":true,"position":[x,y,z],
//        "rotation":[x,y,z,w],"eulerAngles":[x,y,z],"scale":[x,y,z],"components":["Transform"]},
//       ...
//     ]
//   }
//
// Objects are listed in hierarchy order (roots in order, parents before children), inactive ones
// too; position, rotation and scale are world values (scale is the lossy scale), the rotation as the
// transform holds it (a non-unit quaternion stays as it is). Numbers are the shortest decimals that
// read back to the same floats; NaN and the infinities, which JSON lacks, are the strings "NaN",
// "Infinity" and "-Infinity". In a path, a '%' or '/' within a name is written "%25" or "%2F".
//
// What the transforms do not show is added by whoever needs it in a dump: a detail registered for a
// component type writes, for each such component (or one derived), a value under "details" → the
// component's type name, after "components"; objects without one have no "details".
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace fig {

class Component;
class TypeInfo;

class SceneDump {
public:
    using Detail = std::function<nlohmann::ordered_json(const Component&)>;
    // Adds `detail` for components of `type`; a later one for the same type replaces it.
    static void AddDetail(const TypeInfo& type, Detail detail);

    // The dump as indented JSON text.
    static std::string Text();
    // Writes Text() to `path`; false with the reason when it cannot be written.
    static bool Save(const std::filesystem::path& path, std::string& error);
};

} // namespace fig
