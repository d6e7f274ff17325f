/*
 * Keeps a record per pointer and turns changes of the hovered object into exit and enter events.
 * GetPointerData creates or finds the record, and UpdatePointer stores the new position and front
 * hit in it without sending anything. HandlePointerExitAndEnter then compares the object it is
 * given with the record's pointerEnter, sends the events along the parent links and updates the
 * record.
 */
#include "platform/ui/BaseInputModule.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"

#include <vector>

namespace fig {

FIG_DEFINE_TYPE(BaseInputModule, t) {}

namespace {
// An object counts as below itself; a null object is below nothing.
bool IsAtOrBelow(const SceneObject* object, const SceneObject* ancestor) {
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        if (t->GetSceneObject() == ancestor) return true;
    return false;
}

// The nearest object on or above `a` that is also on or above `b`.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (Transform* t = a ? a->GetTransform() : nullptr; t; t = t->Parent())
        if (IsAtOrBelow(b, t->GetSceneObject())) return t->GetSceneObject();
    return nullptr;
}

// `object` and its ancestors, up to but not including `stop`.
std::vector<SceneObject*> ChainUpTo(SceneObject* object, const SceneObject* stop) {
    // Ordered from the object outwards, so a child gets its event before its parent. A null stop
    // takes in the whole line of ancestors.
    std::vector<SceneObject*> chain;
    for (Transform* t = object ? object->GetTransform() : nullptr; t && t->GetSceneObject() != stop; t = t->Parent())
        chain.push_back(t->GetSceneObject());
    return chain;
}
} // namespace

EventSystem* BaseInputModule::GetEventSystem() const {
    return GetComponent<EventSystem>();
}

bool BaseInputModule::IsPointerOverObject(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.pointerEnter;
}

PointerEventData& BaseInputModule::GetPointerData(int pointerId) {
    // References into a std::map stay valid while other pointers come and go, until this one is
    // removed.
    auto [it, added] = m_pointers.try_emplace(pointerId);
    if (added) it->second.pointerId = pointerId;
    return it->second;
}

void BaseInputModule::RemovePointerData(int pointerId) {
    m_pointers.erase(pointerId);
}

void BaseInputModule::UpdatePointer(PointerEventData& data, Vector2 position) {
    // Must be computed before the old position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    std::vector<RaycastResult> results;
    if (const EventSystem* system = GetEventSystem()) system->RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // Going from one child of a panel to its sibling, the root is the panel: one child gets exit,
    // the other enter, the panel nothing.
    SceneObject* root = CommonRoot(old, newEnter);
    for (SceneObject* object : ChainUpTo(old, root))
        ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Set between the loops, so exit handlers still see the old object and enter handlers the new
    // one.
    data.pointerEnter = Ref<SceneObject>(newEnter);
    for (SceneObject* object : ChainUpTo(newEnter, root))
        ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

} // namespace fig
