/*
 * Turns pointer button 0 and finished box drags into calls on the selection component found on the
 * same object. LateUpdate notes a press over the window, waits for its release and passes it
 * through SelectGO, which checks the tool state, to the virtual OnSelectGO, where derived inputs
 * decide how to select. Start must have run first, since the helpers read the component and editor
 * links it fills; a missing link makes them answer null or false.
 */
#include "editor/scene/RuntimeSelectionInputBase.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/BoxSelection.h"
#include "editor/scene/IRuntimeSceneComponent.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeSelectionInputBase, t) {
    t.Priority(-60);
}

void RuntimeSelectionInputBase::Start() {
    m_component = GetComponent<RuntimeSelectionComponent>();
    m_editor = IOC::Resolve<IKuv>();
    RuntimeSelectionComponent* component = m_component.Get();
    if (BoxSelection* box = component ? component->BoxSelection() : nullptr) {
        m_subscribedBox = box;
        m_boxSelectionToken = box->Selection().Add(this, &RuntimeSelectionInputBase::OnBoxSelection);
    }
}

void RuntimeSelectionInputBase::OnDestroy() {
    // The box itself was remembered, so the token goes back to the event that issued it even if
    // the component now reports another box.
    if (BoxSelection* box = m_subscribedBox.Get()) box->Selection().Remove(m_boxSelectionToken);
    m_subscribedBox = nullptr;
}

void RuntimeSelectionInputBase::LateUpdate() {
    if (!IsWindowActive()) {
        // Forget the press, or a button pressed before the window became inactive would count as a
        // click on a release after it is active again.
        m_isPointerPressed = false;
        return;
    }
    // Only the press needs the pointer over the window. It is noted first, so a press and release
    // within one frame still make a click.
    if (IsPointerOverWindow()) BeginSelectAction();
    if (SelectAction()) SelectGO();
}

void RuntimeSelectionInputBase::BeginSelectAction() {
    const IInput* input = Input();
    if (input && input->GetPointerDown(0)) m_isPointerPressed = true;
}

bool RuntimeSelectionInputBase::SelectAction() {
    const IInput* input = Input();
    if (!m_isPointerPressed || !input || !input->GetPointerUp(0)) return false;
    m_isPointerPressed = false;
    return true;
}

void RuntimeSelectionInputBase::SelectGO() {
    const RuntimeTools* tools = Tools();
    // SelectAction has already used up the press, so a click refused here is dropped, not retried
    // next frame.
    if (MaySelect() && tools && !tools->IsViewing()) OnSelectGO();
}

void RuntimeSelectionInputBase::OnSelectGO() {
    if (RuntimeSelectionComponent* component = m_component.Get()) component->SelectGO(false, false);
}

void RuntimeSelectionInputBase::SelectAll() {
    if (RuntimeSelectionComponent* component = m_component.Get()) component->SelectAll();
}

void RuntimeSelectionInputBase::OnBoxSelection(Object*, const BoxSelectionArgs& e) {
    if (RuntimeSelectionComponent* component = m_component.Get()) component->BoxSelect(e.GameObjects, false);
}

IInput* RuntimeSelectionInputBase::Input() const {
    IKuv* kuv = Editor();
    return kuv ? kuv->Input() : nullptr;
}

RuntimeTools* RuntimeSelectionInputBase::Tools() const {
    IKuv* kuv = Editor();
    return kuv ? kuv->Tools() : nullptr;
}

RuntimeWindow* RuntimeSelectionInputBase::Window() const {
    RuntimeSelectionComponent* component = m_component.Get();
    return component ? component->Window() : nullptr;
}

bool RuntimeSelectionInputBase::IsWindowActive() const {
    IKuv* kuv = Editor();
    RuntimeWindow* window = Window();
    // Without the null test on window, no active window and no component window would compare
    // equal and count as active.
    return kuv && window && kuv->ActiveWindow() == window;
}

bool RuntimeSelectionInputBase::IsPointerOverWindow() const {
    RuntimeWindow* window = Window();
    return window && window->IsPointerOver();
}

IRuntimeSceneComponent* RuntimeSelectionInputBase::SceneComponent() const {
    return dynamic_cast<IRuntimeSceneComponent*>(m_component.Get());
}

bool RuntimeSelectionInputBase::MaySelect() const {
    RuntimeSelectionComponent* component = m_component.Get();
    const IRuntimeSelection* selection = component ? component->Selection() : nullptr;
    return IsPointerFree() && selection && selection->Enabled();
}

bool RuntimeSelectionInputBase::IsPointerFree() const {
    const RuntimeTools* tools = Tools();
    if (!tools) return false;
    const Ref<Object> active = tools->ActiveTool();
    RuntimeSelectionComponent* component = m_component.Get();
    return !active || (component && component->BoxSelection() && active == Ref<Object>(component->BoxSelection()));
}

} // namespace fig::editor
