#pragma once
// Transform: position, rotation and scale of a scene object, local (relative to the parent) and
// world, and its place in the hierarchy. Every scene object has exactly one, as its first component.
//
// World values are cached: a change marks the transform and its subtree dirty, and the next world
// read recomputes only the dirty path from the root. Reading an unchanged world value costs a flag
// test.
//
// Left-handed, y up, z forward; angles in degrees. Subclasses (RectTransform) hook into changes
// through OnTransformChanged and OnParentChanged.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

enum class Space { World, Self };

class Transform : public Component {
    FIG_OBJECT(Transform, Component)
public:
    Transform() = default;

    // ---- local placement
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // ---- world placement
    Vector3 Position() const {
        UpdateWorld();
        return m_localToWorld.GetPosition();
    }
    void SetPosition(const Vector3& position);
    const Quaternion& Rotation() const {
        UpdateWorld();
        return m_worldRotation;
    }
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale along the transform's own axes (exact without skew).
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const {
        UpdateWorld();
        return m_localToWorld;
    }
    const Matrix4x4& WorldToLocalMatrix() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    // Turns the transform so that its +z (+y, +x) points along the direction.
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void SetUp(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up, direction)); }
    void SetRight(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::Right, direction)); }

    // Point: full transform. Direction: rotation only. Vector: rotation and scale.
    Vector3 TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 TransformVector(const Vector3& vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }
    Vector3 InverseTransformVector(const Vector3& vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }

    // ---- movement
    // Moves by `translation`, read in this transform's axes (Self) or world axes.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Moves by `translation` read in relativeTo's axes (world axes for null).
    void Translate(const Vector3& translation, const Transform* relativeTo);
    // Rotates by Euler angles about the own (Self) or world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Turns the transform by `angle` about the world axis through `point`, moving it round the point.
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns +z towards the target with +y as near worldUp as possible; nothing if at the target.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up) { LookAt(target.Position(), worldUp); }

    // ---- hierarchy
    Transform* Parent() const { return m_parent; }
    // Re-parents under `parent` (null: the scene's root list), as the last child. With
    // worldPositionStays the world placement is kept, otherwise the local values are. Parenting to
    // itself or a descendant, to an object of another scene, or to or from a dying object throws
    // std::logic_error. Behaviours of the subtree hear OnBeforeTransformParentChanged and
    // OnTransformParentChanged; those of the old and new parent OnTransformChildrenChanged.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const { return int(m_children.size()); }
    // std::out_of_range for an index outside 0..ChildCount()-1.
    Transform* GetChild(int index) const;
    // The children in order. Copy the list before destroying or re-parenting children in a loop.
    const std::vector<Transform*>& Children() const { return m_children; }

    // Order among its siblings (the parent's children, or the scene's roots for a root object).
    int GetSiblingIndex() const;
    // Moves to the index, clamped into the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The descendant at a relative path of child names ("Arm/Hand"), inactive ones included; null
    // if there is none.
    Transform* Find(std::string_view path) const;
    // Whether this is `parent` or one of its descendants.
    bool IsChildOf(const Transform& parent) const;
    Transform* Root() const;

    // ---- change tracking
    // True once anything changed the world placement of this transform (its own values, an
    // ancestor's, or its parent) since SetHasChanged(false). New transforms start changed.
    bool HasChanged() const;
    void SetHasChanged(bool changed);
    // Counts every change of any transform's placement or parent; equal readings mean no transform
    // moved in between. Lets caches of world placements skip checking each transform.
    static uint64_t ChangeCount();

protected:
    // Called after this transform's local values changed.
    virtual void OnTransformChanged() {}
    // Called after the parent changed (the new parent is Parent()).
    virtual void OnParentChanged(Transform* /*oldParent*/) {}

private:
    friend class SceneObject;

    void UpdateWorld() const {
        if (m_worldDirty) RecomputeWorld();
    }
    void RecomputeWorld() const;
    // Marks this transform's world values and those of its subtree out of date.
    void Invalidate();
    void LocalChanged();
    // Calls visit with the list this transform is in: its parent's children or its scene's roots.
    template <class F> decltype(auto) WithSiblings(F&& visit) const;
    void Detach();
    void AttachTo(Transform* parent);
    void ApplyWorldMatrix(const Matrix4x4& world, const Quaternion& worldRotation);
    // Takes over placement and hierarchy links of `other` (used when a RectTransform replaces it).
    void TakeOver(Transform& other);

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;

    mutable Matrix4x4 m_localToWorld = Matrix4x4::Identity;
    mutable Matrix4x4 m_worldToLocal = Matrix4x4::Identity;
    mutable Quaternion m_worldRotation;
    mutable bool m_worldDirty = true;
    mutable bool m_inverseDirty = true;

    uint64_t m_changeStamp = 0;  // stamp of the last own change
    uint64_t m_clearedStamp = 0; // stamp at the last SetHasChanged(false)
    bool m_changedFlag = true;   // set by SetHasChanged(true)
};

} // namespace fig
