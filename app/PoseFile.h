#pragma once
// PoseFile: a saved pose of the character as a small JSON file (docs/pose-format.md): each IK
// target's local placement by the target's name, the model's local rotation, the animator state,
// whether the IK weights are on, and the outfit material of each body part.
//
//   std::string error;
//   if (!PoseFile::Load("a.pose.json", pose, error)) ...; // "a.pose.json: targets[1].rotation: ..."
//
// The reader is strict: unknown or missing keys, wrong types, non-finite numbers, rotations that are
// not unit quaternions, empty or repeated names, more than MaxEntries targets or outfits, a file
// larger than MaxFileSize and any version other than Version are refused with the file, the field
// and the line and column. A refused read leaves `out` untouched. The writer refuses a pose the
// reader would refuse, so every file it writes reads back to the same pose.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

struct PoseTarget {
    std::string name;
    Vector3 position;
    Quaternion rotation;

    bool operator==(const PoseTarget&) const = default;
};

struct PoseOutfit {
    std::string part;
    std::optional<std::string> material; // none: the part is shown without a material

    bool operator==(const PoseOutfit&) const = default;
};

struct Pose {
    std::vector<PoseTarget> targets;
    Quaternion modelRotation;
    std::string animatorState; // empty: the animator had no state
    bool ik = false;
    std::vector<PoseOutfit> outfits;

    // Vectors and rotations compare as the engine's approximate equality does.
    bool operator==(const Pose&) const = default;
};

class PoseFile {
public:
    static constexpr const char* Format = "figurine-pose";
    static constexpr int Version = 1;
    static constexpr size_t MaxEntries = 256;
    static constexpr size_t MaxFileSize = 1 << 20;

    // Empty when the pose can be written; otherwise the first field that cannot ("targets[0].name:
    // empty name").
    static std::string Check(const Pose& pose);
    // The file's text; std::invalid_argument with Check's reason when the pose cannot be written.
    static std::string Write(const Pose& pose);
    // Parses `text`; false with `error` ("<fileName>: <field>: <reason> (line L, column C)").
    static bool Read(std::string_view text, std::string_view fileName, Pose& out, std::string& error);

    // Writes through a temporary file beside `path`, so a failed save leaves an older file whole.
    static bool Save(const std::filesystem::path& path, const Pose& pose, std::string& error);
    static bool Load(const std::filesystem::path& path, Pose& out, std::string& error);
};

} // namespace fig
