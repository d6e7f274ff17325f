#pragma once
// The interfaces UI components implement to receive events, and the helpers that deliver them.
// Execute sends an event to the enabled handlers on one object; ExecuteHierarchy sends it to the
// nearest object on or above the target that has one (events bubble up).
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <vector>

namespace fig {

struct AxisEventData;
struct BaseEventData;
struct PointerEventData;

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Navigation events go to the selected object only.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& data) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& data) = 0;
};
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& data) = 0;
};

namespace ExecuteEvents {

// Handlers on the object that are behaviours active and enabled (or not behaviours at all).
template <class H> std::vector<H*> HandlersOn(const SceneObject& object) {
    std::vector<H*> handlers;
    for (H* handler : object.GetComponents<H>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        if (!behaviour || behaviour->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

template <class H> bool CanHandle(const SceneObject* object) {
    return object && !HandlersOn<H>(*object).empty();
}

// A handler may destroy another one of the list at once, so each is called only while its link
// says it is alive.
template <class H, class F> bool Execute(SceneObject* object, F&& call) {
    if (!object) return false;
    const std::vector<H*> handlers = HandlersOn<H>(*object);
    std::vector<Ref<Object>> alive;
    alive.reserve(handlers.size());
    for (H* handler : handlers)
        alive.emplace_back(dynamic_cast<Object*>(handler));
    for (size_t i = 0; i < handlers.size(); ++i)
        if (alive[i]) call(*handlers[i]);
    return !handlers.empty();
}

// The nearest object on or above `object` with a handler, or null.
template <class H> SceneObject* GetEventHandler(SceneObject* object) {
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        if (CanHandle<H>(t->GetSceneObject())) return t->GetSceneObject();
    return nullptr;
}

// Returns the object that handled the event, or null.
template <class H, class F> SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
    SceneObject* handler = GetEventHandler<H>(object);
    Execute<H>(handler, call);
    return handler;
}

} // namespace ExecuteEvents

} // namespace fig
