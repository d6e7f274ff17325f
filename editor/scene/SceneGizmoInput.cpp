/*
 * Passes a release of pointer button 0 on to SceneGizmo::Click, which decides from the gizmo's
 * current selection what to do.
 */
#include "editor/scene/SceneGizmoInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/scene/SceneGizmo.h"

namespace fig::editor {

FIG_DEFINE_TYPE(SceneGizmoInput, t) { t.Priority(-1).Field("m_sceneGizmo", &SceneGizmoInput::m_sceneGizmo); }

SceneGizmo* SceneGizmoInput::Gizmo() const { return m_sceneGizmo.Get(); }
void SceneGizmoInput::SetGizmo(SceneGizmo* gizmo) { m_sceneGizmo = gizmo; }

void SceneGizmoInput::Awake() {
    // A gizmo that is already set wins over the one on this object.
    if (!m_sceneGizmo) m_sceneGizmo = GetComponent<SceneGizmo>();
    m_editor = IOC::Resolve<IKuv>();
}

void SceneGizmoInput::Update() {
    const IKuv* editor = m_editor.Get();
    const IInput* input = editor ? editor->Input() : nullptr;
    SceneGizmo* gizmo = m_sceneGizmo.Get();
    if (!input || !gizmo || !input->GetPointerUp(0)) return;
    const RuntimeWindow* window = gizmo->Window();
    // A release outside an inactive window still reaches Click, which does nothing without a
    // selection.
    if (window && !gizmo->IsWindowActive() && window->IsPointerOver()) return;
    gizmo->Click();
}

} // namespace fig::editor
