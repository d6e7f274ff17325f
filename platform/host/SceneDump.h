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
// too; position, rotation and scale are world values (scale is the lossy scale). Numbers are the
// shortest decimals that read back to the same floats.
#include <filesystem>
#include <string>

namespace fig {

class SceneDump {
public:
    // The dump as indented JSON text.
    static std::string Text();
    // Writes Text() to `path`; false with the reason when it cannot be written.
    static bool Save(const std::filesystem::path& path, std::string& error);
};

} // namespace fig
