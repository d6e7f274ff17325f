// A handle with a model: the handle's template model (linked in its "Model" field) is copied into
// the model matching the handle, the model follows the handle's pose at a constant size on screen,
// hovering selects through the model's colliders, and the model is switched and destroyed with its
// handle.
#include <gtest/gtest.h>

#include "editor/graphics/PositionHandleModel.h"
#include "editor/graphics/RotationHandleModel.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/ScaleHandleModel.h"
#include "editor/handles/PositionHandle.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

class HandleModelPathTest : public CameraHandleTest {};

TEST_F(HandleModelPathTest, EachHandleKindGetsItsModel) {
    Transform* target = MakeObject("A", Vector3::Zero);
    auto* position = MakeCameraHandle<PositionHandle>("Position", target, true);
    auto* rotation = MakeCameraHandle<RotationHandle>("Rotation", target, true);
    auto* scale = MakeCameraHandle<ScaleHandle>("Scale", target, true);
    const struct {
        BaseHandle* handle;
        const TypeInfo& type;
    } cases[] = {{position, PositionHandleModel::StaticType()},
                 {rotation, RotationHandleModel::StaticType()},
                 {scale, ScaleHandleModel::StaticType()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.Name());
        BaseHandleModel* model = c.handle->Model.Get();
        ASSERT_NE(model, nullptr);
        // Comparing TypeInfo addresses demands exactly this model class; a model of a class
        // derived from it would fail here.
        EXPECT_EQ(&model->Type(), &c.type);
        EXPECT_EQ(model->Window(), window);
        EXPECT_EQ(model->GetTransform()->Parent(), c.handle->GetTransform()->Parent());
        EXPECT_TRUE(model->GetSceneObject()->ActiveInHierarchy());
    }
    // The uniform flag is set after the model was attached and read back with no frame in between,
    // so the handle has to pass it on at once.
    scale->SetIsUniform(true);
    EXPECT_TRUE(dynamic_cast<ScaleHandleModel*>(scale->Model.Get())->IsUniform());
}

TEST_F(HandleModelPathTest, ModelFollowsTheHandleAndAnswersItsHitTest) {
    Transform* target = MakeObject("A", Vector3(1, 1, 0));
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", target, true);
    Frame();
    auto* model = dynamic_cast<PositionHandleModel*>(handle->Model.Get());
    ASSERT_NE(model, nullptr);
    Frame();
    EXPECT_EQ(model->GetTransform()->Position(), target->Position());
    const float screenScale = RuntimeHandlesComponent::GetScreenScale(target->Position(), *camera);
    EXPECT_NEAR(model->GetTransform()->LocalScale().x, screenScale, 1e-5f);

    // The offset is multiplied by the screen scale because the model is drawn at that scale: a
    // point 0.6 model units out along X lies 0.6 * screenScale away in the world.
    PointAt(target->Position() + Vector3(0.6f * screenScale, 0, 0));
    Frame();
    Frame();
    EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
    EXPECT_EQ(model->SelectedAxis(), RuntimeHandleAxis::X);
    // The highlight is read from the material of the X arrow, so this covers the colour drawn as
    // well as the axis stored.
    EXPECT_EQ(model->GetMaterial(PositionHandleModel::m_xMatIndex).GetColor(),
              Color(handle->Appearance->Colors().SelectionColor));

    // The target is moved directly, without a drag, and one frame has to be enough for the model
    // to catch up.
    target->SetPosition(Vector3(-1, 0, 2));
    Frame();
    EXPECT_EQ(model->GetTransform()->Position(), target->Position());

    // No frame runs between the switch and the check, so the model must follow the handle's
    // enabled state immediately.
    handle->SetEnabled(false);
    EXPECT_FALSE(model->GetSceneObject()->ActiveSelf());
    handle->SetEnabled(true);
    EXPECT_TRUE(model->GetSceneObject()->ActiveSelf());
    // The Ref tests false once its object is destroyed, which a raw pointer could not tell. The
    // frame after Destroy lets the destruction take effect before the link is read.
    const Ref<BaseHandleModel> link(model);
    Destroy(handle->GetSceneObject());
    Frame();
    EXPECT_FALSE(link);
}

} // namespace
} // namespace fig::editor::test
