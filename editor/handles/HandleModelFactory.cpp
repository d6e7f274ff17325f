/*
 * Creates the mesh model that suits a handle's tool, as a sibling object of the handle, and links
 * the two.
 */
#include "editor/handles/HandleModelFactory.h"

#include "editor/graphics/PositionHandleModel.h"
#include "editor/graphics/RotationHandleModel.h"
#include "editor/graphics/ScaleHandleModel.h"
#include "editor/handles/BaseHandle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig::editor::HandleModelFactory {

namespace {

template <class Model> BaseHandleModel* Build(BaseHandle& handle) {
    // Made inactive, so that the parent, window and appearance are set before the model can be
    // activated; SetModel comes last for the same reason.
    SceneObject* object = SceneObject::Create(Model::StaticType().Name(), false);
    object->GetTransform()->SetParent(handle.GetTransform()->Parent(), false);
    auto* model = object->AddComponent<Model>();
    model->SetWindow(handle.Window());
    model->SetAppearance(handle.Appearance.Get());
    handle.SetModel(model);
    return model;
}

} // namespace

BaseHandleModel* Create(BaseHandle& handle) {
    switch (handle.Tool()) {
    case RuntimeTool::Move: return Build<PositionHandleModel>(handle);
    case RuntimeTool::Rotate: return Build<RotationHandleModel>(handle);
    case RuntimeTool::Scale: return Build<ScaleHandleModel>(handle);
    // Other tools get no object at all, so callers have to expect null.
    default: return nullptr;
    }
}

} // namespace fig::editor::HandleModelFactory
