#pragma once
// EventSystem: the hub of UI input. The one enabled most recently is Current(); every frame it runs
// the first enabled input module on its object (Update priority -1000: before ordinary behaviours,
// so that what the module raises is seen by their Update in the same frame). It keeps the selected
// object and raycasts for its module: over every GraphicRaycaster and the raycasters added with
// AddRaycaster (the editor's, say), front to back. With SendNavigationEvents off its module sends no
// move, submit or cancel events (the selected object still gets its update event).
#include "platform/core/Behaviour.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/ui/RaycastResult.h"

#include <cstdint>
#include <vector>

namespace fig {

class BaseInputModule;
class SceneObject;
struct PointerEventData;

class EventSystem final : public Behaviour {
    FIG_OBJECT(EventSystem, Behaviour)
public:
    using Raycaster = Delegate<void(const PointerEventData&, std::vector<RaycastResult>&)>;

    EventSystem() = default;

    static EventSystem* Current();

    SceneObject* CurrentSelectedObject() const { return m_selected.Get(); }
    // Deselects the previous object (IDeselectHandler) and selects `object` (ISelectHandler). Calls
    // made while a selection change runs are ignored.
    void SetSelectedObject(SceneObject* object);
    // Pixels a pointer must move from where it went down before a drag begins.
    int PixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels; }
    bool SendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { m_sendNavigationEvents = send; }

    void RaycastAll(const PointerEventData& pointerData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (a finger id, or PointerEventData::MousePointerId) is over a UI object.
    bool IsPointerOverObject(int pointerId = -1) const;
    BaseInputModule* CurrentInputModule() const;

    // Registers another raycaster; returns the id for RemoveRaycaster.
    static uint64_t AddRaycaster(Raycaster raycaster);
    static void RemoveRaycaster(uint64_t id);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<SceneObject> m_selected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
    bool m_sendNavigationEvents = true;
};

} // namespace fig
