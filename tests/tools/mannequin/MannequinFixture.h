/*
 * Builds the model's bytes and parses them once, on first use, in function-local statics that the
 * tests share by const reference. Figure() itself asks for GeneratedGlb(), so callers need no
 * set-up order. The helpers look up nodes and names for that one figure.
 */
#pragma once
// The generated mannequin, built once per test run and read back through the independent glTF reader.
#include "tools/mannequin/Mannequin.h"
#include "tools/mannequin/preview/GltfFigure.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace fig::mannequin::test {

inline const std::vector<unsigned char>& GeneratedGlb() {
    static const std::vector<unsigned char> bytes = BuildMannequinGlb();
    return bytes;
}

inline const GltfFigure& Figure() {
    static const GltfFigure figure = GltfFigure::FromGlb(GeneratedGlb());
    return figure;
}

// Returns the first node with exactly this name, or -1 when there is none; check for -1 before
// casting to size_t.
inline int NodeIndex(const std::string& name) {
    const auto& nodes = Figure().Model().nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

inline glm::vec3 Position(const glm::mat4& m) {
    return glm::vec3(m[3]);
}

// The order matters: tests compare the skin's joints and each pose's rotation channels with this
// list element by element.
inline const std::vector<std::string>& BoneNames() {
    static const std::vector<std::string> names{
        "Hips",          "Spine",         "Chest",         "Neck",         "Head",
        "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm",  "LeftHand",     "RightShoulder",
        "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg", "LeftLowerLeg",
        "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot"};
    return names;
}

inline const std::vector<std::string>& PartNames() {
    static const std::vector<std::string> names{"发型", "头部", "上衣", "下装", "鞋子", "手部"};
    return names;
}

} // namespace fig::mannequin::test
