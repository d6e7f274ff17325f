#pragma once
// CombineMeshes: one mesh made of the chosen sub-meshes of others, each moved by its own matrix
// (normals by the matrix's inverse transpose, tangents by its rotation part).
//
//   const CombineInstance parts[] = {{&cone, 0, Matrix4x4::Translate(Vector3::Up)},
//                                    {&cone, 0, Matrix4x4::Translate(Vector3::Right)}};
//   CombineMeshes(parts, arrows);
//
// An attribute is kept when any part has it; parts without it get zeros (colours: white, which is
// what shaders see for a mesh without colours). Bone weights and bind poses are not combined.
// With mergeSubMeshes every part lands in sub-mesh 0, which needs all parts to share one topology;
// otherwise each part becomes a sub-mesh of its own, in order. The index format becomes 32-bit when
// the combined vertex count passes 65,535. A part naming a missing mesh or sub-mesh, or parts of
// different topologies merged into one, throw std::invalid_argument and leave the target unchanged.
// The target may be one of the parts.
#include <span>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Mesh.h"

namespace fig {

struct CombineInstance {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Matrix4x4 transform = Matrix4x4::Identity;
};

void CombineMeshes(std::span<const CombineInstance> parts, Mesh& target, bool mergeSubMeshes = true);

} // namespace fig
