#pragma once
// IKBone: a bone an IK solver turns, with the rotation it had before the solve and the one the
// solver left on it.
//
// Solvers work on the bone's pose before IK. When nothing wrote the bone since the last solve (no
// animator drives it), Restore puts that pose back, so a partial weight does not pile up frame after
// frame and weight 0 returns the bone to its input. When something else wrote it (the animator, a
// script), that rotation is the new input.
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"

namespace fig {

class Transform;

class IKBone {
public:
    // Forgets the recorded rotations.
    void Bind(Ref<Transform> transform);

    // Restores as described above. Returns the bone, or null when it is unbound or gone.
    Transform* Restore();
    // Sets the bone's world rotation and records the result.
    void Write(const Quaternion& worldRotation);

private:
    Ref<Transform> m_transform;
    Quaternion m_input;
    Quaternion m_written;
    bool m_hasWritten = false;
};

} // namespace fig
