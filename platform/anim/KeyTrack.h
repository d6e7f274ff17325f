#pragma once
// KeyTrack: the keys of one animated value (a bone's local rotation, position or scale), kept in time
// order. Sampling interpolates linearly between neighbouring keys (rotations by slerp along the
// shorter arc) and holds the first and last values outside the keyed range.
#include <cstddef>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

template <class T> class KeyTrack {
public:
    struct Key {
        float time = 0.0f;
        T value;
    };

    // Inserts the key in time order; a key at the time of an existing one replaces its value.
    // Rotations are stored normalised. Throws std::invalid_argument for a negative or non-finite
    // time, a non-finite value or a zero rotation.
    void AddKey(float time, const T& value);

    bool Empty() const { return m_keys.empty(); }
    size_t Size() const { return m_keys.size(); }
    const std::vector<Key>& Keys() const { return m_keys; }
    // Time of the last key; 0 when empty.
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    // The value at `time`. The track must not be empty.
    T Sample(float time) const;

private:
    std::vector<Key> m_keys;
};

extern template class KeyTrack<Vector3>;
extern template class KeyTrack<Quaternion>;

} // namespace fig
