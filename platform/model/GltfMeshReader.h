#pragma once
// GltfMeshReader: one glTF mesh as an engine mesh, in engine axes. Each primitive becomes a
// sub-mesh (triangles only); positions and normals are mirrored in x and each triangle's order is
// reversed, since the engine's front faces run clockwise. UVs get the engine's bottom-up v. A mesh
// read for a skin carries the skin's bone weights and bind poses. Every value read is checked:
// a bad primitive throws ModelError naming the mesh, the primitive and the attribute.
#include "platform/math/Matrix4x4.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <span>

namespace tinygltf {
class Model;
}

namespace fig {

class GltfMeshReader {
public:
    // `bindPoses` has one entry per joint of the skin the mesh is drawn with, or none for a rigid mesh.
    static std::unique_ptr<Mesh> Read(const tinygltf::Model& model, int mesh,
                                      std::span<const Matrix4x4> bindPoses);
};

} // namespace fig
