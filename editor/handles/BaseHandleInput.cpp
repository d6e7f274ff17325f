/*
 * Polls pointer, touch and key state each frame and turns it into drag and unit-snapping calls on
 * one handle. The three action tests read through a shared editor link, which OnEnable or Start
 * takes from the handle. Until that link is set each test answers false, so no drag begins or ends
 * here.
 */
#include "editor/handles/BaseHandleInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/ITouchInput.h"
#include "editor/handles/BaseHandle.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/Destroy.h"

namespace fig::editor {

FIG_DEFINE_TYPE(BaseHandleInput, t) {
    t.Priority(-60).Field("m_handle", &BaseHandleInput::m_handle);
}

void BaseHandleInput::SetHandle(BaseHandle* handle) {
    m_handle = handle;
}

void BaseHandleInput::OnEnable() {
    if (!m_handle) m_handle = GetComponent<BaseHandle>();
    BaseHandle* handle = m_handle.Get();
    if (!handle) return;
    m_editor = handle->Editor();
    if (BeginDragAction()) handle->BeginDrag();
}

void BaseHandleInput::Start() {
    // Covers a handle assigned after OnEnable ran, when there was nothing to take the editor from.
    if (!m_editor.Get())
        if (BaseHandle* handle = m_handle.Get()) m_editor = handle->Editor();
}

void BaseHandleInput::Update() {
    BaseHandle* handle = m_handle.Get();
    if (!handle) {
        Destroy(this);
        return;
    }
    if (!handle->IsActiveAndEnabled()) return;
    // Beginning or ending a drag raises events whose listeners may destroy the handle, so this
    // reference is tested again before the raw pointer is used below.
    const Ref<BaseHandle> alive(handle);
    if (BeginDragAction()) handle->BeginDrag();
    else if (EndDragAction()) handle->EndDrag();
    if (alive && handle->IsDragging()) handle->SetUnitSnapping(UnitSnappingAction());
}

int BaseHandleInput::TouchCount() const {
    IKuv* kuv = Editor();
    const ITouchInput* touch = kuv ? kuv->TouchInput() : nullptr;
    return touch ? touch->TouchCount() : 0;
}

bool BaseHandleInput::BeginDragAction() const {
    IKuv* kuv = Editor();
    const IInput* input = kuv ? kuv->Input() : nullptr;
    return input && input->GetPointerDown(0) && TouchCount() < 2;
}

bool BaseHandleInput::EndDragAction() const {
    IKuv* kuv = Editor();
    const IInput* input = kuv ? kuv->Input() : nullptr;
    // With no editor the touch count is 0, so both halves are false.
    return (input && input->GetPointerUp(0)) || TouchCount() > 1;
}

bool BaseHandleInput::UnitSnappingAction() const {
    IKuv* kuv = Editor();
    const IInput* input = kuv ? kuv->Input() : nullptr;
    const RuntimeTools* tools = kuv ? kuv->Tools() : nullptr;
    return (input && input->GetKey(KeyCode::LeftShift)) || (tools && tools->UnitSnapping());
}

} // namespace fig::editor
