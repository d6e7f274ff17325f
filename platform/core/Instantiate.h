#pragma once
// Instantiate: copies of a live scene object with its subtree, of a component's object, or of an
// object template, into a scene (the parent's, else the active one).
//
// Every component and every registered field is copied. Links inside the copied subtree point to
// the matching objects of the copy; links elsewhere stay as they are. The copy's root is named like
// the original with "(Clone)" appended; the objects below keep their names. The copy is built
// inactive with every field set, then takes the original's active flag, so Awake sees the copied
// values. Without worldPositionStays the root keeps the original's local placement under `parent`;
// with it, its world placement. A null original throws std::invalid_argument.
#include <concepts>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

class Component;
class ObjectTemplate;
class SceneObject;
class Transform;

SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// Copies the component's object; returns the copy's matching component.
Component* Instantiate(const Component* original, Transform* parent = nullptr, bool worldPositionStays = false);
Component* Instantiate(const Component* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent = nullptr);

template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return static_cast<T*>(Instantiate(static_cast<const Component*>(original), parent, worldPositionStays));
}
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return static_cast<T*>(Instantiate(static_cast<const Component*>(original), position, rotation, parent));
}

// A copy whose root stays inactive whatever the original's active flag, placed under `parent` as
// by Instantiate without worldPositionStays, so nothing in it wakes before the caller has
// configured its components and activates it. The component form returns the copy's matching
// component.
SceneObject* InstantiateInactive(const SceneObject* original, Transform* parent = nullptr);
Component* InstantiateInactive(const Component* original, Transform* parent = nullptr);
template <class T>
    requires std::derived_from<T, Component>
T* InstantiateInactive(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateInactive(static_cast<const Component*>(original), parent));
}

// Copies of the template's live root (ObjectTemplate::Root). Its placement is read as local under
// `parent` (or as world placement with worldPositionStays).
SceneObject* Instantiate(const ObjectTemplate* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const ObjectTemplate* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
SceneObject* InstantiateInactive(const ObjectTemplate* original, Transform* parent = nullptr);

} // namespace fig
