#pragma once
// BaseInputModule: turns input into UI events. The event system on the same object runs Process
// once a frame. The base keeps one PointerEventData per pointer and does hover tracking.
#include "platform/core/Behaviour.h"
#include "platform/ui/PointerEventData.h"

#include <map>

namespace fig {

class EventSystem;

class BaseInputModule : public Behaviour {
    FIG_OBJECT(BaseInputModule, Behaviour)
public:
    virtual void Process() = 0;
    // Whether the pointer hovers a UI object.
    bool IsPointerOverObject(int pointerId) const;

protected:
    BaseInputModule() = default;

    EventSystem* GetEventSystem() const;
    PointerEventData& GetPointerData(int pointerId);
    void RemovePointerData(int pointerId);
    // Moves the pointer to `position`: delta, and the frontmost raycast hit.
    void UpdatePointer(PointerEventData& data, Vector2 position);
    // Sends exit to the objects the pointer left and enter to those it entered: the hovered object
    // and its ancestors, up to the first ancestor shared by the old and the new hovered object.
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);

private:
    std::map<int, PointerEventData> m_pointers;
};

} // namespace fig
