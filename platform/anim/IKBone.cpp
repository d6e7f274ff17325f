/*
 * Restore opens a solve and Write closes it; comparing the bone with the last written rotation
 * tells whether its input must be put back or read afresh.
 */
#include "platform/anim/IKBone.h"

#include "platform/core/Transform.h"

namespace fig {

namespace {

// Exact comparison on purpose: a tolerance would mistake a small animated change for the solver's
// own output.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

void IKBone::Bind(Ref<Transform> transform) {
    m_transform = transform;
    m_hasWritten = false;
}

Transform* IKBone::Restore() {
    Transform* transform = m_transform.Get();
    if (!transform) return nullptr;
    if (m_hasWritten && SameBits(transform->LocalRotation(), m_written)) transform->SetLocalRotation(m_input);
    else m_input = transform->LocalRotation();
    m_hasWritten = false;
    return transform;
}

void IKBone::Write(const Quaternion& worldRotation) {
    Transform* transform = m_transform.Get();
    if (!transform) return;
    transform->SetRotation(worldRotation);
    // Read back in local space, since that is what Restore compares; a moving parent leaves it
    // unchanged.
    m_written = transform->LocalRotation();
    m_hasWritten = true;
}

} // namespace fig
