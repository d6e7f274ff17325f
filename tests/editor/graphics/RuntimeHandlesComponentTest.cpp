// The shared component's lifecycle: one instance found or made under the editor root, meshes and
// materials rebuilt when the scale or the Z direction changes, everything released when destroyed.
#include "editor/graphics/RuntimeHandlesComponent.h"

#include <gtest/gtest.h>

#include "editor/core/IOC.h"
#include "platform/core/Destroy.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/editor/graphics/HandleRenderFixture.h"
#include "tests/support/editor/InertKuv.h"

namespace fig::editor::test {
namespace {

class RootedKuv : public InertKuv {
public:
    Transform* Root() const override { return root; }
    Transform* root = nullptr;
};

using RuntimeHandlesComponentTest = HandleRenderTest;

TEST_F(RuntimeHandlesComponentTest, InitializeIfRequiredSharesOneInstance) {
    Ref<RuntimeHandlesComponent> first, second;
    RuntimeHandlesComponent::InitializeIfRequired(first);
    EXPECT_EQ(first.Get(), handles) << "the one in the scene is found";
    RuntimeHandlesComponent::InitializeIfRequired(second);
    EXPECT_EQ(second.Get(), handles);

    DestroyImmediate(handles->GetSceneObject());
    EXPECT_FALSE(first);
    EXPECT_FALSE(RuntimeHandlesComponent::Instance()) << "a destroyed instance is forgotten";

    RootedKuv kuv;
    kuv.root = SceneObject::Create("Editor")->GetTransform();
    IOC::Register<IKuv>(&kuv);
    RuntimeHandlesComponent::InitializeIfRequired(first);
    IOC::Unregister<IKuv>(&kuv);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSceneObject()->Name(), "RuntimeHandlesComponent");
    EXPECT_EQ(first->GetTransform()->Parent(), kuv.root);
    EXPECT_TRUE(first->Meshes().Arrows) << "awake with its meshes built";
    handles = nullptr;
}

TEST_F(RuntimeHandlesComponentTest, RebuildsWhenScaleOrZDirectionChanges) {
    const Mesh* before = handles->Meshes().ArrowZ.get();
    handles->Update();
    EXPECT_EQ(handles->Meshes().ArrowZ.get(), before) << "nothing changed, nothing rebuilt";

    handles->SetInvertZAxis(true);
    handles->Update();
    const Mesh& arrow = *handles->Meshes().ArrowZ;
    EXPECT_LT(arrow.GetBounds().center.z, -0.5f);
    EXPECT_EQ(handles->Forward(), Vector3::Back);

    handles->SetHandleScale(2);
    handles->Update();
    EXPECT_EQ(handles->Materials().m_linesMaterial->GetFloat("_Scale"), 2.0f);
    EXPECT_EQ(handles->SelectionMargin(), 2.0f) << "the margin follows the scale";
}

TEST_F(RuntimeHandlesComponentTest, MaterialsHaveTheirShadersStatesAndLabels) {
    const RuntimeHandlesMaterials& m = handles->Materials();
    const Material* all[] = {m.m_shapesMaterialZTest.get(),     m.m_shapesMaterialZTest2.get(),
                             m.m_shapesMaterialZTest3.get(),    m.m_shapesMaterialZTest4.get(),
                             m.m_shapesMaterialZTestOffset.get(), m.m_linesMaterial.get(),
                             m.m_linesClipMaterial.get(),       m.m_linesClipUsingClipPlaneMaterial.get(),
                             m.m_linesBillboardMaterial.get(),  m.m_xMaterial.get(),
                             m.m_yMaterial.get(),               m.m_zMaterial.get(),
                             m.m_unlitColorMaterial.get()};
    for (const Material* material : all) {
        ASSERT_TRUE(material->GetShader());
        SCOPED_TRACE(material->GetShader()->Name());
        EXPECT_TRUE(material->GetShader()->IsSupported());
    }
    EXPECT_EQ(m.m_shapesMaterialZTestOffset->PassState(0).offsetFactor, -1.0f);
    EXPECT_EQ(m.m_shapesMaterialZTest2->GetColor().a, 0.0f);
    ASSERT_TRUE(m.m_xMaterial->MainTexture());
    EXPECT_EQ(m.m_xMaterial->MainTexture()->Width(), 32);
    EXPECT_TRUE(m.m_yMaterial->EnableInstancing());
    EXPECT_FALSE(m.m_zMaterial->EnableInstancing());
}

} // namespace
} // namespace fig::editor::test
