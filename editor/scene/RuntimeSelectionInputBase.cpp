#include "editor/scene/RuntimeSelectionInputBase.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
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
}

void RuntimeSelectionInputBase::LateUpdate() {
    if (!IsWindowActive()) {
        m_isPointerPressed = false;
        return;
    }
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
    if (MaySelect() && tools && !tools->IsViewing()) OnSelectGO();
}

void RuntimeSelectionInputBase::OnSelectGO() {
    if (RuntimeSelectionComponent* component = m_component.Get()) component->SelectGO(false, false);
}

void RuntimeSelectionInputBase::SelectAll() {
    if (RuntimeSelectionComponent* component = m_component.Get()) component->SelectAll();
}

void RuntimeSelectionInputBase::OnBoxSelection(Object*, const BoxSelectionArgs& e) {
    RuntimeSelectionComponent* component = m_component.Get();
    IRuntimeSelection* selection = component ? component->Selection() : nullptr;
    if (!selection) return;
    std::vector<Ref<Object>> boxed;
    for (const Ref<SceneObject>& object : e.GameObjects)
        if (object && component->CanSelectObject(object.Get())) boxed.emplace_back(object.Get());
    selection->Select(boxed.empty() ? Ref<Object>() : boxed.front(), boxed);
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
    const RuntimeTools* tools = Tools();
    RuntimeSelectionComponent* component = m_component.Get();
    const IRuntimeSelection* selection = component ? component->Selection() : nullptr;
    return tools && !tools->ActiveTool() && selection && selection->Enabled();
}

} // namespace fig::editor
