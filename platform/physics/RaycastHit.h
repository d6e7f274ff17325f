#pragma once
// RaycastHit: where a physics ray met a collider.
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fig {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal; // unit, out of the surface that was hit
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the collider's attached rigidbody at the time of the hit, if any

    // The rigidbody's transform if there is one, else the collider's; null once they are gone.
    Transform* GetTransform() const;
};

} // namespace fig
