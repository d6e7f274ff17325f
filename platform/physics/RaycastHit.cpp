/*
 * Resolves a hit to a transform at each call, asking the rigidbody before the collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fig {

Transform* RaycastHit::GetTransform() const {
    if (rigidbody) return rigidbody->GetTransform();
    return collider ? collider->GetTransform() : nullptr;
}

} // namespace fig
