/*
 * Keeps the opened state and the active state of the scene object in step, applying the configured
 * field on Awake and destroying the object on Close.
 */
#include "tests/editor/core/launcher/FakeEditorRoot.h"

#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(FakeEditorRoot, t) {
    t.Field("m_isOpened", &FakeEditorRoot::m_isOpened);
}

void FakeEditorRoot::Awake() {
    if (!m_isOpened) SetIsOpened(false);
}

void FakeEditorRoot::SetIsOpened(bool value) {
    if (value == IsOpened()) return;
    GetSceneObject()->SetActive(value);
    FakeKuv::SetIsOpened(value);
}

void FakeEditorRoot::Close() {
    // Closing comes first, so the state change is made before the object is destroyed.
    SetIsOpened(false);
    Destroy(GetSceneObject());
}

} // namespace fig::editor::test
