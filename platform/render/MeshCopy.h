#pragma once
// CopyMesh: makes `target` hold the same data as `source`: vertices and every attribute, bone
// weights, bind poses, index format, sub-meshes with their topologies and the bounds. The target
// keeps its own name and flags. Copying a mesh onto itself does nothing.
#include "platform/render/Mesh.h"

namespace fig {

void CopyMesh(const Mesh& source, Mesh& target);

} // namespace fig
