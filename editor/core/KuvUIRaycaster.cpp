/*
 * Collects UI hits at the editor's pointer from a list of graphic raycasters. Awake links the
 * editor root and makes sure the list has a live first entry, which also supplies the event
 * camera. Each raycast then hands one shared result list to the raycasters in turn.
 */
#include "editor/core/KuvUIRaycaster.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEventData.h"

#include <algorithm>

namespace fig::editor {

FIG_DEFINE_TYPE(KuvUIRaycaster, t) {
    t.Field("m_raycasters", &KuvUIRaycaster::m_raycasters);
}

void KuvUIRaycaster::Awake() {
    m_editor = IOC::Resolve<IKuv>();
    InitRaycasters();
}

void KuvUIRaycaster::OnDestroy() {
    // Set only when InitRaycasters added the component, so a raycaster that was preset or already
    // on the object is not destroyed here.
    Destroy(m_addedRaycaster.Get());
}

void KuvUIRaycaster::InitRaycasters() {
    // Only the front entry is tested: if it is dead or null, the whole list is replaced below,
    // later entries included.
    if (!m_raycasters.empty() && m_raycasters.front()) return;
    GraphicRaycaster* raycaster = GetComponent<GraphicRaycaster>();
    if (!raycaster) {
        raycaster = GetSceneObject()->AddComponent<GraphicRaycaster>();
        raycaster->SetBlockingObjects(BlockingObjects::None);
        m_addedRaycaster = raycaster;
    }
    m_raycasters = {Ref<GraphicRaycaster>(raycaster)};
}

Camera* KuvUIRaycaster::eventCamera() const {
    GraphicRaycaster* first = m_raycasters.empty() ? nullptr : m_raycasters.front().Get();
    return first ? first->EventCamera() : nullptr;
}

void KuvUIRaycaster::Raycast(std::vector<RaycastResult>& results) {
    PointerEventData data;
    Raycast(data, results);
}

void KuvUIRaycaster::Raycast(PointerEventData& pointerEventData, std::vector<RaycastResult>& results) {
    IKuv* editor = m_editor.Get();
    if (!editor) return;
    const Vector3 pointer = editor->Input()->GetPointerXY(0);
    // Overwrites the position the caller passed in; without an editor root the event data stays
    // untouched.
    pointerEventData.position = {pointer.x, pointer.y};
    for (const Ref<GraphicRaycaster>& raycaster : m_raycasters)
        if (raycaster) raycaster->Raycast(pointerEventData.position, results);
}

void KuvUIRaycaster::AddRaycaster(GraphicRaycaster* raycaster) {
    // Duplicates are kept: a raycaster added twice is asked twice per raycast and needs two
    // removals, because RemoveRaycaster erases just the first match.
    m_raycasters.emplace_back(raycaster);
}

void KuvUIRaycaster::RemoveRaycaster(GraphicRaycaster* raycaster) {
    const auto found = std::find(m_raycasters.begin(), m_raycasters.end(), Ref<GraphicRaycaster>(raycaster));
    if (found != m_raycasters.end()) m_raycasters.erase(found);
}

} // namespace fig::editor
