/*
 * Polls the keyboard each frame and turns key states into calls on the position handle and the
 * shared tools. Update runs the base input first, then passes its guards, and only then asks the
 * key queries, which are virtual so that a subclass can bind other input. No state is kept here:
 * the mode lives in the handle and the snapping flag in the tools.
 */
#include "editor/handles/PositionHandleInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/handles/PositionHandle.h"
#include "editor/model/RuntimeTools.h"

namespace fig::editor {

FIG_DEFINE_TYPE(PositionHandleInput, t) {
    t.Priority(-65)
        .Field("VertexSnappingKey", &PositionHandleInput::VertexSnappingKey)
        .Field("VertexSnappingToggleKey", &PositionHandleInput::VertexSnappingToggleKey)
        .Field("SnapToGroundKey", &PositionHandleInput::SnapToGroundKey);
}

editor::PositionHandle* PositionHandleInput::PositionHandle() const {
    return dynamic_cast<editor::PositionHandle*>(Handle());
}

void PositionHandleInput::Update() {
    BaseHandleInput::Update();
    editor::PositionHandle* handle = PositionHandle();
    IKuv* kuv = Editor();
    RuntimeTools* tools = kuv ? kuv->Tools() : nullptr;
    if (!handle || !handle->IsActiveAndEnabled() || !tools || tools->IsViewing()) return;
    RuntimeWindow* window = handle->Window();
    if (!handle->IsWindowActive() || !window || !window->IsPointerOver()) return;
    // Written every frame rather than on key edges, so releasing the key turns grounding off
    // without a separate key-up case.
    handle->SetSnapToGround(SnapToGroundAction());
    if (BeginVertexSnappingAction()) {
        handle->SetIsInVertexSnappingMode(true);
        // The toggle key counts only in the frame the snapping key goes down; pressing it later
        // flips nothing.
        if (VertexSnappingToggleAction()) tools->SetIsSnapping(!tools->IsSnapping());
    } else if (EndVertexSnappingAction()) {
        handle->SetIsInVertexSnappingMode(false);
    }
}

bool PositionHandleInput::BeginVertexSnappingAction() const {
    const IInput* input = Editor() ? Editor()->Input() : nullptr;
    return input && input->GetKeyDown(VertexSnappingKey);
}

bool PositionHandleInput::EndVertexSnappingAction() const {
    const IInput* input = Editor() ? Editor()->Input() : nullptr;
    return input && input->GetKeyUp(VertexSnappingKey);
}

bool PositionHandleInput::VertexSnappingToggleAction() const {
    const IInput* input = Editor() ? Editor()->Input() : nullptr;
    return input && input->GetKey(VertexSnappingToggleKey);
}

bool PositionHandleInput::SnapToGroundAction() const {
    const IInput* input = Editor() ? Editor()->Input() : nullptr;
    // With the default None this is false before the input is asked.
    return input && SnapToGroundKey != KeyCode::None && input->GetKey(SnapToGroundKey);
}

} // namespace fig::editor
