#pragma once
// Rigidbody: groups the colliders of its object and of its descendants into one body, as a raycast
// reports it (RaycastHit::rigidbody). There is no simulation: a body never moves by itself, and
// isKinematic is kept only for the code that sets and reads it.
#include "platform/core/Component.h"

namespace fig {

class Rigidbody final : public Component {
    FIG_OBJECT(Rigidbody, Component)
public:
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic) { m_isKinematic = isKinematic; }

private:
    bool m_isKinematic = false;
};

} // namespace fig
