/*
 * Keeps enabled systems in a file-wide list whose last entry is current; only that one's Update
 * drives an input module, and disabling it hands the role back to the latest one still enabled.
 * Selection changes go out through ExecuteEvents. Raycasts merge the hits of GraphicRaycaster with
 * those of the extra raycasters, a list shared by all systems, into one order.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/BaseInputModule.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"

#include <algorithm>
#include <utility>

namespace fig {

FIG_DEFINE_TYPE(EventSystem, t) {
    t.Priority(-1000)
        .DisallowMultiple()
        .Property("PixelDragThreshold", &EventSystem::PixelDragThreshold, &EventSystem::SetPixelDragThreshold)
        .Property("SendNavigationEvents", &EventSystem::SendNavigationEvents, &EventSystem::SetSendNavigationEvents);
}

namespace {
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

struct ExtraRaycaster {
    uint64_t id;
    EventSystem::Raycaster raycast;
};
std::vector<ExtraRaycaster>& Extra() {
    static std::vector<ExtraRaycaster> raycasters;
    return raycasters;
}
uint64_t s_nextRaycasterId = 0;
} // namespace

EventSystem* EventSystem::Current() {
    return EnabledSystems().empty() ? nullptr : EnabledSystems().back();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}
void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
}

void EventSystem::Update() {
    if (Current() != this) return;
    if (BaseInputModule* module = CurrentInputModule()) module->Process();
}

BaseInputModule* EventSystem::CurrentInputModule() const {
    for (BaseInputModule* module : GetSceneObject()->GetComponents<BaseInputModule>())
        if (module->IsActiveAndEnabled()) return module;
    return nullptr;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    // The flag stops a handler that selects something from OnDeselect or OnSelect from re-entering
    // here. Selecting the current object again raises no events.
    if (m_selecting || object == m_selected.Get()) return;
    m_selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // During OnDeselect the old object still counts as selected; by OnSelect the new one already
    // does.
    m_selected = Ref<SceneObject>(object);
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    m_selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& pointerData, std::vector<RaycastResult>& results) const {
    const size_t first = results.size();
    GraphicRaycaster::RaycastAll(pointerData.position, results);
    // Iterates over a copy, so a raycaster may add or remove raycasters while it runs.
    const std::vector<ExtraRaycaster> extra = Extra();
    for (const ExtraRaycaster& raycaster : extra)
        raycaster.raycast(pointerData, results);
    // Only hits added by this call are sorted; earlier entries keep their places. Ties stay in the
    // order they were gathered, graphics first.
    std::stable_sort(results.begin() + std::ptrdiff_t(first), results.end(), InFrontOf);
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const BaseInputModule* module = CurrentInputModule();
    return module && module->IsPointerOverObject(pointerId);
}

uint64_t EventSystem::AddRaycaster(Raycaster raycaster) {
    // Ids start at 1 and are not reused after removal.
    Extra().push_back({++s_nextRaycasterId, std::move(raycaster)});
    return s_nextRaycasterId;
}

void EventSystem::RemoveRaycaster(uint64_t id) {
    std::erase_if(Extra(), [id](const ExtraRaycaster& r) { return r.id == id; });
}

} // namespace fig
