/*
 * Places scene objects in a tree and converts between local and world placement. The local values
 * are what is stored; world matrix, rotation and inverse are caches rebuilt on demand. Setters,
 * local or world, reduce to local values and end in one LocalChanged call, which stamps the
 * change, marks the subtree dirty and runs the subclass hook. Hierarchy edits go through
 * WithSiblings, which picks the list from m_parent, so the moment m_parent is assigned matters. A
 * change counter shared by all transforms supplies the stamps that HasChanged compares.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace fig {

// The setters are registered rather than the raw members, so a write through the type system also
// normalises rotations and invalidates the caches.
FIG_DEFINE_TYPE(Transform, builder) {
    builder.DisallowMultiple()
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

namespace {

// One counter for all transforms, so that stamps of different transforms can be compared. It is
// incremented before use, which leaves 0 to mean "no change yet".
uint64_t s_changeCounter = 0;

// Scale of a matrix along the axes of `rotation` (its rotation part).
Vector3 ScaleAlong(const Matrix4x4& m, const Quaternion& rotation) {
    // Each column is a rotated unit axis times its scale, so the dot product with that axis gives
    // the scale with its sign: axis (0,0,1) and column (0,0,-2) give -2. Any part of a column off
    // its axis, as skew produces, is dropped.
    const Vector3 c0(m[0], m[1], m[2]), c1(m[4], m[5], m[6]), c2(m[8], m[9], m[10]);
    return {Vector3::Dot(rotation * Vector3::Right, c0), Vector3::Dot(rotation * Vector3::Up, c1),
            Vector3::Dot(rotation * Vector3::Forward, c2)};
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// World cache

void Transform::RecomputeWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (m_parent) {
        // Recurses up to the nearest clean ancestor. Updating the parent first also keeps a clean
        // transform from sitting below a dirty one, which the early return in Invalidate relies
        // on.
        m_parent->UpdateWorld();
        // The parent's matrix goes on the left, so local placement applies first: under an
        // unrotated parent at (10,0,0) with scale 2, a child at local (1,0,0) lands at (12,0,0).
        m_localToWorld = m_parent->m_localToWorld * local;
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
    }
    m_worldDirty = false;
    // The inverse is left until WorldToLocalMatrix asks for it, so reads of position or rotation
    // don't pay for it.
    m_inverseDirty = true;
}

// A dirty transform's subtree is always dirty too, so marking can stop at the first dirty node.
void Transform::Invalidate() {
    if (m_worldDirty) return;
    m_worldDirty = true;
    for (Transform* child : m_children) child->Invalidate();
}

// There is no comparison with the old value, so setting an equal one still counts as a change. The
// hook runs last, when world reads inside it already give the new placement.
void Transform::LocalChanged() {
    m_changeStamp = ++s_changeCounter;
    Invalidate();
    OnTransformChanged();
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    if (m_inverseDirty) {
        m_worldToLocal = m_localToWorld.Inverse();
        m_inverseDirty = false;
    }
    return m_worldToLocal;
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return ScaleAlong(m_localToWorld, m_worldRotation);
}

// ---------------------------------------------------------------------------------------------------
// Setters

void Transform::SetLocalPosition(const Vector3& position) {
    m_localPosition = position;
    LocalChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_localRotation = rotation.Normalized();
    LocalChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_localScale = scale;
    LocalChanged();
}

// Writes both values before the single LocalChanged, so there is one stamp and one hook call, and
// the hook doesn't see half an update.
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    m_localPosition = position;
    m_localRotation = rotation.Normalized();
    LocalChanged();
}

void Transform::SetPosition(const Vector3& position) {
    m_localPosition = m_parent ? m_parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position;
    LocalChanged();
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = world for local. With the parent turned 30 degrees about y and 90
    // wanted about the same axis, local becomes 60.
    m_localRotation = (m_parent ? Quaternion::Inverse(m_parent->Rotation()) * rotation : rotation).Normalized();
    LocalChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (m_parent) {
        m_localPosition = m_parent->WorldToLocalMatrix().MultiplyPoint3x4(position);
        m_localRotation = (Quaternion::Inverse(m_parent->Rotation()) * rotation).Normalized();
    } else {
        m_localPosition = position;
        m_localRotation = rotation.Normalized();
    }
    LocalChanged();
}

// ---------------------------------------------------------------------------------------------------
// Movement

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(Position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    // Order decides the axes: a turn on the right acts in the transform's own axes, one on the
    // left in world axes.
    if (relativeTo == Space::Self) SetLocalRotation(m_localRotation * turn);
    else SetRotation(turn * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) SetLocalRotation(m_localRotation * turn);
    else SetRotation(turn * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point and the orientation by the same amount. With the point at
    // (1,0,0), the position at (3,0,0) and 180 degrees about y, the offset (2,0,0) becomes
    // (-2,0,0) and the transform ends at (-1,0,0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - Position();
    // A zero vector gives no direction to look in, so the rotation stays and no change is stamped.
    if (direction == Vector3::Zero) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// ---------------------------------------------------------------------------------------------------
// Hierarchy

template <class F> decltype(auto) Transform::WithSiblings(F&& visit) const {
    // The parent is reached through a non-const pointer, so visitors can edit the list although
    // this method is const.
    if (m_parent) return visit(m_parent->m_children);
    return visit(GetSceneObject()->GetScene()->m_roots);
}

namespace {
// Subtrees are freed last child first and scenes cleared first root first, so the one leaving is
// looked for at the back, then from the front: both stay constant time.
template <class List> auto FindSibling(List& siblings, const Transform* t) {
    if (!siblings.empty() && siblings.back() == t) return siblings.end() - 1;
    return std::find(siblings.begin(), siblings.end(), t);
}
} // namespace

void Transform::Detach() {
    // Must run before m_parent is cleared, since m_parent selects the list. The transform has to
    // be in that list, because erase needs a real element.
    WithSiblings([this](auto& siblings) { siblings.erase(FindSibling(siblings, this)); });
    m_parent = nullptr;
}

void Transform::AttachTo(Transform* parent) {
    // Set first, so that WithSiblings picks the new list. Stamping and invalidating are left to
    // the caller.
    m_parent = parent;
    WithSiblings([this](auto& siblings) { siblings.push_back(this); });
}

// Derives local values that reproduce a world placement under the current m_parent, so SetParent
// calls it after AttachTo. It writes the members directly, and the caller stamps and invalidates.
void Transform::ApplyWorldMatrix(const Matrix4x4& world, const Quaternion& worldRotation) {
    if (!m_parent) {
        m_localPosition = world.GetPosition();
        m_localRotation = worldRotation.Normalized();
        m_localScale = ScaleAlong(world, m_localRotation);
        return;
    }
    const Matrix4x4 local = m_parent->WorldToLocalMatrix() * world;
    m_localPosition = local.GetPosition();
    m_localRotation = (Quaternion::Inverse(m_parent->Rotation()) * worldRotation).Normalized();
    m_localScale = ScaleAlong(local, m_localRotation);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    SceneObject& self = *GetSceneObject();
    const auto check = [&] {
        // IsChildOf is also true for the transform itself, so this one test covers both
        // self-parenting and cycles.
        if (parent && parent->IsChildOf(*this))
            throw std::logic_error("Cannot make '" + self.Name() + "' a child of itself or of one of its descendants");
        if (self.IsBeingDestroyed() || (parent && parent->GetSceneObject()->IsBeingDestroyed()))
            throw std::logic_error("Cannot change the parent of '" + self.Name() + "' while it or its new parent is being destroyed");
        if (parent && parent->GetSceneObject()->GetScene() != self.GetScene())
            throw std::logic_error("Cannot make '" + self.Name() + "' a child of an object in another scene");
    };
    check();
    const auto notifySubtree = [&](const char* hookName, void (Behaviour::*hook)()) {
        for (const Ref<SceneObject>& object : self.Subtree())
            if (object) object->NotifyBehaviours(hookName, hook);
    };
    // The callbacks below can destroy either transform or already make this move, so both are held
    // as Refs and tested again before the raw pointers are used.
    const Ref<Transform> alive(this), aliveParent(parent);
    notifySubtree("OnBeforeTransformParentChanged", &Behaviour::OnBeforeTransformParentChanged);
    if (!alive || (parent && !aliveParent) || parent == m_parent) return;
    check(); // the callbacks may have changed the hierarchy

    // Copied while still attached to the old parent; after Detach the same reads could be computed
    // from the new place in the tree.
    const Matrix4x4 world = LocalToWorldMatrix();
    const Quaternion worldRotation = Rotation();
    Transform* oldParent = m_parent;
    Detach();
    AttachTo(parent);
    if (worldPositionStays) ApplyWorldMatrix(world, worldRotation);
    m_changeStamp = ++s_changeCounter;
    Invalidate();
    OnParentChanged(oldParent);

    const Ref<Transform> oldParentRef(oldParent);
    self.RefreshActiveInHierarchy();
    // Refreshing the active state may end this transform's life too, and the next step walks its
    // subtree.
    if (!alive) return;
    notifySubtree("OnTransformParentChanged", &Behaviour::OnTransformParentChanged);
    // Either Ref is null when that side of the move was the scene's root list, and is then
    // skipped.
    for (const Ref<Transform>& changed : {oldParentRef, aliveParent})
        if (changed) changed->GetSceneObject()->NotifyBehaviours("OnTransformChildrenChanged",
                                                                &Behaviour::OnTransformChildrenChanged);
}

Transform* Transform::GetChild(int index) const {
    // Tested as a signed int before the cast, since -1 would turn into a huge size_t.
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child out of bounds");
    return m_children[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    return WithSiblings([this](const auto& siblings) {
        return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    });
}

void Transform::SetSiblingIndex(int index) {
    const int current = GetSiblingIndex();
    WithSiblings([&](auto& siblings) {
        // The list holds at least this transform, so the upper bound is 0 or more, as std::clamp
        // requires.
        index = std::clamp(index, 0, int(siblings.size()) - 1);
        if (index == current) return;
        // The index is the final position, counted after removal: moving A to 2 in A B C D leaves
        // B C D, then gives B C A D.
        siblings.erase(siblings.begin() + current);
        siblings.insert(siblings.begin() + index, this);
    });
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(WithSiblings([](const auto& siblings) { return int(siblings.size()); }) - 1);
}

// Walks one name at a time: "Arm/Hand" yields "Arm", then "Hand". The first child with a matching
// name is followed, without going back to try a later namesake.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty names, so "/Arm//Hand" acts like "Arm/Hand". A path of slashes alone stays
        // at the start, and the last line turns that into null.
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : node->m_children)
            if (child->GetSceneObject()->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &parent) return true;
    return false;
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}

void Transform::TakeOver(Transform& other) {
    m_localPosition = other.m_localPosition;
    m_localRotation = other.m_localRotation;
    m_localScale = other.m_localScale;
    m_parent = other.m_parent;
    // Goes through other's links, so it must come before they are cleared. Overwriting the slot
    // keeps the sibling index.
    other.WithSiblings([&](auto& siblings) { *FindSibling(siblings, &other) = this; });
    m_children = std::move(other.m_children);
    other.m_children.clear();
    other.m_parent = nullptr;
    for (Transform* child : m_children) child->m_parent = this;
    m_changeStamp = ++s_changeCounter;
    m_changedFlag = true;
    m_worldDirty = false; // the taken-over children may be clean: mark the whole subtree
    Invalidate();
}

// ---------------------------------------------------------------------------------------------------
// Change tracking

uint64_t Transform::ChangeCount() { return s_changeCounter; }

bool Transform::HasChanged() const {
    if (m_changedFlag) return true;
    // Changes stamp only the transform they are made on, so ancestors are checked too. If this was
    // cleared at count 7 and a grandparent then moves with stamp 8, the result is true.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t->m_changeStamp > m_clearedStamp) return true;
    return false;
}

void Transform::SetHasChanged(bool changed) {
    m_changedFlag = changed;
    // Moves only this transform's mark; its children and ancestors keep their own.
    if (!changed) m_clearedStamp = s_changeCounter;
}

} // namespace fig
