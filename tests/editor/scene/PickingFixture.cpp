/*
 * Prepares real rendering for the picking tests and builds the objects they click on. The graphics
 * context is ensured once for the suite, then each test gets a 540 by 960 screen, a matching
 * camera rectangle, a material and two meshes. MakeRenderer places objects that share that one
 * material.
 */
#include "tests/editor/scene/PickingFixture.h"

#include "editor/model/ExposeToEditor.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "tests/support/graphics/OffscreenContext.h"

#include <algorithm>

namespace fig::editor::test {

void PickingTest::SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(fig::test::EnsureOffscreenContext(540, 960, error)) << error;
}

void PickingTest::SetUp() {
    ASSERT_TRUE(GraphicsContext::IsAvailable());
    // Comes before the camera is used below, because the camera belongs to the base fixture.
    SelectionTest::SetUp();
    Screen::SetSize(540, 960);
    camera->SetPixelRect(Rect(0, 0, 540, 960));
    material = std::make_unique<Material>(Shader::Find("Unlit/Color"));
    cube = PrimitiveMesh::Build(PrimitiveShape::Cube);
    quad = PrimitiveMesh::Build(PrimitiveShape::Quad);
}

void PickingTest::TearDown() {
    SelectionTest::TearDown();
    Resources::UnloadAll();
    Screen::Reset();
}

SceneObject* PickingTest::MakeRenderer(const std::string& name, Mesh* mesh, const Vector3& position,
                                       const Vector3& scale, bool exposed) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    // Mesh and material are passed as plain pointers and stay owned by the fixture or the caller,
    // so they must outlive the object.
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material.get());
    if (exposed) object->AddComponent<ExposeToEditor>();
    return object;
}

// The points may project in either order, so the lower and upper corners are sorted per axis
// first. Screen points (100, 300) and (200, 100) give centre (150, 200) and size (100, 200).
Bounds PickingTest::ScreenBoundsOf(const Vector3& a, const Vector3& b) const {
    const Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
    const Vector3 lo(std::min(sa.x, sb.x), std::min(sa.y, sb.y), 0),
        hi(std::max(sa.x, sb.x), std::max(sa.y, sb.y), 0);
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

} // namespace fig::editor::test
