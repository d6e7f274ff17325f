#pragma once
// PrimitiveMesh: gives the object's MeshFilter a built-in shape, so that scene files can place
// simple geometry without a model. The shapes, all centred on the object's origin:
//   Sphere  radius 0.5, 24 segments round and 16 up
//   Cube    1 on each side
//   Plane   10 by 10 in the XZ plane, facing +y
//   Quad    1 by 1 in the XY plane, facing -z
// Each has normals and UVs (0..1 across every face). The mesh is made when the component wakes and
// belongs to it.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace fig {

enum class PrimitiveShape : uint8_t { Sphere = 0, Cube = 3, Plane = 4, Quad = 5 };

class PrimitiveMesh final : public Behaviour {
    FIG_OBJECT(PrimitiveMesh, Behaviour)
public:
    PrimitiveShape Shape() const { return m_shape; }
    // Another value throws std::invalid_argument.
    void SetShape(PrimitiveShape shape);
    Mesh* GetMesh() const { return m_mesh.get(); }

    static std::unique_ptr<Mesh> Build(PrimitiveShape shape);

    void Awake() override { Rebuild(); }

private:
    // Builds the shape and puts it in the MeshFilter.
    void Rebuild();


    PrimitiveShape m_shape = PrimitiveShape::Cube;
    std::unique_ptr<Mesh> m_mesh;
};

} // namespace fig
