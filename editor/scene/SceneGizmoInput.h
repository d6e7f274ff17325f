#pragma once
// SceneGizmoInput: clicks the scene gizmo when the primary pointer button is released, except when
// the release is over the gizmo's scene window while that window is inactive (the release then
// activates the window). It runs before the gizmo's own per-frame step, so it acts on the part the
// gizmo found under the pointer in the previous frame.
//
// Lifecycle:
//   Awake   takes the gizmo on this object when none is set, and the editor root.
//   Update  reads the editor's input in force; nothing without an editor, an input or a gizmo.
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class IKuv;
class SceneGizmo;

class SceneGizmoInput : public Behaviour {
    FIG_OBJECT(SceneGizmoInput, Behaviour)
public:
    SceneGizmoInput() = default;

    SceneGizmo* Gizmo() const;
    void SetGizmo(SceneGizmo* gizmo);

    void Awake() override;
    void Update() override;

private:
    Ref<SceneGizmo> m_sceneGizmo;
    ServiceLink<IKuv> m_editor;
};

} // namespace fig::editor
