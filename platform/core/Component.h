#pragma once
// Component: a part attached to one scene object (its transform, renderers, colliders, scripts, ...).
// The scene object owns its components; a component never outlives it. The GetComponent family
// forwards to the object, so `GetComponent<Camera>()` reads the same from a component as from its
// object. Lifecycle callbacks belong to Behaviour.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

class SceneObject;
class Transform;

class Component : public Object {
    FIG_OBJECT(Component, Object)
public:
    SceneObject* GetSceneObject() const { return m_sceneObject; }
    Transform* GetTransform() const;

    // The object's tag test (see SceneObject::CompareTag).
    bool CompareTag(std::string_view tag) const;

    // Same as on the scene object (see SceneObject.h for the rules).
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // The component's name is its object's name.
    void SetName(std::string name) override;

    // Position in the global order of AddComponent calls: components of equal update priority run
    // in this order.
    uint64_t AddOrder() const { return m_addOrder; }

    // True while DestroyImmediate ends this component.
    bool IsBeingDestroyed() const { return m_beingDestroyed; }

protected:
    Component() = default;

private:
    friend class SceneObject;

    SceneObject* m_sceneObject = nullptr;
    uint64_t m_addOrder = 0;
    bool m_beingDestroyed = false;
};

} // namespace fig

#include "platform/core/SceneObject.h" // definitions of the GetComponent family
